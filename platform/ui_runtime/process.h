// Processes of the environment's separate programs.  A program is started
// from its path with an argument vector and never through a shell, so no
// argument can change what runs.
#pragma once

// Starts the program (path with '\' or '/'; argv as the program gets it,
// argv[0] included, null-terminated; null argv passes the path alone).
// mode 0 waits until the program has ended; 1 and 2 return at once.
// Answers the process ID (> 0), or -1 when the program cannot be started.
// Standard streams are flushed first.  Written to the transcript.
int KWXSpawnv(int mode, const char* path, const char* const* argv);
// After a start that failed (a handle <= 0): when the program at path is
// not there (neither as named nor with ".exe" or ".EXE"), a box under the
// title says so, as the help does for its missing files.
void KWXReport_Missing_Program(const char* title, const char* path);
// The same with the program's standard output and error output written to
// the file at output_path (created or emptied).
int KWXSpawnv_To_File(int mode, const char* path, const char* const* argv, const char* output_path);
// 5 while the process runs, 1 once it has ended, 0 for an unknown handle.
int CheckKWXProcess(int handle, int flags);
// The exit status of an ended process, -1 while it runs or when unknown.
int KWXProcessExitStatus(int handle);
// Brings the process's window to the front (noted in the transcript).
void ShowKWXProcessWindow(int handle, int mode);
// Ends the process (SIGTERM, then waits for it; SIGKILL half a second after
// a signal that ends this program); nonzero when it was running.
int TerminateKWXProcess(int handle, int code);
// Nonzero while a window with this title exists.  Windows of the separate
// programs are not visible here: a started program that still runs (modes
// 1 and 2) stands for its window, so callers that wait for it see it.
int FindKWXWindow(const char* title, int length);
