// display_options.h - the sheet "Darstellungsoptionen (Bildschirm)" behind
// the main window's result-type button: the screen selection (which result
// panels the result window shows) and the scale factors of the drawings
// (the sheet "Skalierungen" on a local copy, written back on OK).
#pragma once

// Runs the sheet; its result carries no meaning for the caller.
int Edit_Screen_Display_Options();
