// qxbproc.h - the separate result viewer program "QXB.EXE" of the program
// directory: started for the current component (its work-file prefix is the
// one argument), brought to the front when it already runs, and ended before
// a calculation and at program exit.  An existing work file "SYST.QXB" marks
// the viewer files as current; when it is missing they are written first.
#pragma once

#include <cstdint>

// The handle of a newly started viewer (what the process start answered,
// 0 or below when the program could not be started); 0 when a running
// viewer was brought to the front or the viewer files cannot be written.
int32_t Start_Result_Viewer();
// Ends a running viewer after telling the user why; 1 when one was ended.
int32_t Stop_Result_Viewer_For_Calculation();
// Ends a running viewer without a message.
int32_t Stop_Result_Viewer();
// The handle while the viewer runs, else 0.
int32_t Result_Viewer_Process();
// Brings a running viewer's window to the front; 1 when it runs.
int32_t Show_Result_Viewer();
