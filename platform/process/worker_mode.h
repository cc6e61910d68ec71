// worker_mode.h - the state of a worker process: a child forked to work
// ahead of the program on a copy of its data.  A worker shares the
// program's open files and its window connection, so it must write to
// none of them: the message list, the error list and the message boxes
// hold back what a worker would show and count it instead, and the
// program does that piece of work again itself, where the message then
// appears in its place.
#pragma once

// Marks the calling process as a worker (for good: a worker never becomes
// the program again) and clears its count of held-back output.
void Enter_Worker_Mode();
int In_Worker_Mode();
// Called by an output that was held back in a worker.
void Note_Worker_Output();
// What was held back since Enter_Worker_Mode or the last reset.
int Worker_Output_Count();
void Reset_Worker_Output_Count();

// Processes a pool of workers may take: set by Set_Worker_Processes
// (0 = do everything in the program itself), else by the setting
// BREL_WORKERS (one digit, 0 to 7), else one less than the processors
// online, at most 7.
int Worker_Processes();
void Set_Worker_Processes(int count);
// Back to the default above (and workers that live out their work).
void Reset_Worker_Processes();
// For tests: a worker leaves, as if it had died, after taking that many
// pieces of work (Worker_Lifetime() then says so); negative: never.
void Set_Worker_Lifetime(int pieces);
int Worker_Lifetime();
