// startup.h - the program's start: command line, work-file prefix, UI
// runtime, palette, the environment's directories, the application state
// and the component input file; and the window's resize and close handlers.
#pragma once

// Exit status of the program.
int Program_Start(int argc, char** argv);

void On_Window_Resize(int width, int height);
// 0x8000 lets the window close, 0 keeps it.
int On_Close_Request();

// 0 when the private data path, DATA, EXEC and TEMP are all known; 1 after
// the failure message.
int Check_Environment_Paths();
// Environment check, initial shell state, application settings; 1 when the
// environment check failed (the program then ends with status 1).
int Init_Application_State();
// 1 when the component input file (or the program's default input) was read.
int Load_Input_File();

// The directories found by Check_Environment_Paths (null before).
struct EnvironmentPaths {
    const char* private_data;
    const char* data;
    const char* exec;
    const char* temp;
};
const EnvironmentPaths& Environment_Paths();
