// print_options.cpp - the printer's display options: the print selection on
// the selection page of the display-options sheet; and what "drucken" does.
#include "app/outlist/print_options.h"

#include "app/outlist/display_options.h"
#include "viewer/qxbproc.h"

int Edit_Print_Display_Options() { return Run_Display_Options_Sheet(0); }

int Show_Print_Choice()
{
    Start_Result_Viewer();
    return 0;
}
