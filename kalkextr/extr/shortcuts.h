// The check run's shortcuts: records of a level emptied and used again by
// the next one, values of a section record kept for all its points and
// collectives.  On by default; switched off, every level and point is
// worked out afresh, the reference the shortcuts are held against (their
// results are the same to the bit).
#pragma once

void Set_Check_Run_Shortcuts(int on);
int Check_Run_Shortcuts();
