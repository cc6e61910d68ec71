// signal_end.h - the end of the program on SIGTERM, SIGHUP and SIGINT.
//
// The handler only notes the signal (a flag and a byte into a pipe); the
// runtime looks at the note wherever it waits or takes input: the message
// loop, every sheet and message box (they all take their events through the
// event queue), the keyboard polls of a working program part, a script run
// and KWXSleep.  What is under way between two such looks (a file being
// saved) is finished first.  Then no question is asked: the program's
// clean-up hook runs, a line naming the signal goes to standard error, and
// the program ends the way the runtime ends it (exit handler, at-exit
// clean-up) with the status 128 + the signal's number.
#pragma once

// Installs the handler for the three signals (once; later calls only set
// the hook).  The hook is called once, before the end, with the signal.
void KWXUI_Install_Signal_End(void (*before_end)(int signal));
// A read or write that waits when a signal arrives ends with EINTR after
// the handler until this is called; from then on it goes on (the
// program's start reads its files interrupted, its session restarted).
void KWXUI_Signal_Restarts_Calls();
// The signal that arrived, 0 when none.
int KWXUI_Signal_Arrived();
// A descriptor that becomes readable when a signal arrived (for poll), -1
// before the handler is installed.
int KWXUI_Signal_Fd();
// Ends the program when a signal arrived; returns otherwise.
void KWXUI_End_On_Signal();
// The signal's name ("SIGTERM"), or "signal N".
const char* KWXUI_Signal_Name(int signal);
