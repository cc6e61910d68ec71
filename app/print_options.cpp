// print_options.cpp - the printer's display options: the print selection on
// the selection page of the display-options sheet.
#include "app/print_options.h"

#include "app/display_options.h"

int Edit_Print_Display_Options() { return Run_Display_Options_Sheet(0); }
