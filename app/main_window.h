// main_window.h - the main window: one full-screen sheet with the button
// bar, the object tree, the system view above the result window and the
// status line, and the loop that dispatches its command codes.
#pragma once

// Runs the main sheet once; returns when the layout must be computed anew
// (re-layout flag set); ends the program on "Ende".
void Run_Main_Window();
// The quit dialog: -1 cancelled, 0 end without saving, 1 save first.
int Confirm_Quit();
void Show_Global_Help();
// Dispatches one command code of the main sheet; answers 1 when the sheet
// run must end.
int Dispatch_Main_Command(int code);
