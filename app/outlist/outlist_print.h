// The main window's output-list commands: the preview on the screen
// ("VIEW.JOX"), the list file for printing (prefix + "-.JOX") and its print.
#pragma once

// Writes the list into the work file through a temporary file renamed over
// it when complete; 1 on success.  A failure leaves the previous list as it
// was and is reported in a message box.
int Write_Output_List_Workfile(const char* name, int preview);
void Preview_Output_List();
int Write_Output_List_File();
// Writes prefix + "-.JOX" and hands it to the printer; 1 when printed.
int Print_Output_List();
