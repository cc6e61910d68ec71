// print_options.h - the sheet "Darstellungsoptionen (Drucker)": the print
// selection of the output list on the selection page, with a copy button to
// store or load a selection under a name; OK takes the edited states over,
// cancel restores those of the opening.
#pragma once

// Runs the sheet; answers 1.
int Edit_Print_Display_Options();

// The main window's "drucken": starts the result viewer, or brings the
// running one to the front, which does the printing.  Answers 0: the main
// window prints nothing itself.
int Show_Print_Choice();
