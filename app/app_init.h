// app_init.h - the application's settings handed to every module before the
// component input file is read, and the backup of the export file that is
// put back when the program ends without saving.
#pragma once

// Once, from the start-up; answers 0.
int Init_Application();
// Exit handler: an export file written after the last save is dropped and
// the one of the start (or of the last save) comes back.
void Restore_Export_Backup();
