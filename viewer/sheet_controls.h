// sheet_controls.h - small pieces shared by the viewer's property sheets: a
// check box whose label presses it, and the message for a level distance
// that is not positive.
#pragma once

// A check box at (x, y) with its label connected (clicking the text presses it).
int Add_Labelled_Check_Box(int x, int y, int activity, int code, int* flag, const char* label);
// "Der Differenzwert muß größer als 0 sein."
void Show_Difference_Value_Error();
