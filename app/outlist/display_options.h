// display_options.h - the sheet "Darstellungsoptionen (Bildschirm)" behind
// the main window's result-type button: the screen selection (which result
// panels the result window shows) and the scale factors of the drawings
// (the sheet "Skalierungen" on a local copy, written back on OK).
#pragma once

// Runs the sheet; its result carries no meaning for the caller.
int Edit_Screen_Display_Options();

// The sheet behind both display options: screen = 1 for the screen
// selection with the scale factors, 0 for the print selection.
int Run_Display_Options_Sheet(int screen);
