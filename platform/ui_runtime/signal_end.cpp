// signal_end.cpp - notes SIGTERM, SIGHUP and SIGINT and ends the program
// at the next look (see signal_end.h).
#include "platform/ui_runtime/signal_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/input_read.h"
#include "platform/ui_runtime/events_internal.h"
#include "platform/ui_runtime/transcript.h"

namespace {

volatile sig_atomic_t g_signal = 0;
int g_pipe[2] = {-1, -1};
bool g_installed = false;
bool g_ending = false;
void (*g_before_end)(int) = nullptr;

// Async-signal-safe: a store and a write.
void On_Signal(int signal)
{
    const int saved = errno;
    if (g_signal == 0) g_signal = signal;
    if (g_pipe[1] >= 0) {
        const char byte = 1;
        (void)!::write(g_pipe[1], &byte, 1);
    }
    errno = saved;
}

void Set_Handler(int flags)
{
    struct sigaction sa {};
    sa.sa_handler = On_Signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    for (int s : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(s, &sa, nullptr);
}

}  // namespace

void KWXUI_Install_Signal_End(void (*before_end)(int))
{
    g_before_end = before_end;
    if (g_installed) return;
    g_installed = true;
    Set_Input_Read_Signal_Check(KWXUI_Signal_Arrived);
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
    // Until the start is done a read that waits (a file on a mount that
    // does not answer) ends with EINTR, so that the signal is acted on.
    Set_Handler(0);
    // A write into a pipe whose reader has gone (the transcript, the
    // standard output) fails with EPIPE instead of ending the program.
    ::signal(SIGPIPE, SIG_IGN);
}

void KWXUI_Signal_Restarts_Calls()
{
    if (g_installed) Set_Handler(SA_RESTART);
}

int KWXUI_Signal_Arrived() { return g_signal; }

int KWXUI_Signal_Fd() { return g_pipe[0]; }

const char* KWXUI_Signal_Name(int signal)
{
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGINT: return "SIGINT";
    default: break;
    }
    static char text[32];
    std::snprintf(text, sizeof text, "signal %d", signal);
    return text;
}

void KWXUI_End_On_Signal()
{
    const int signal = g_signal;
    // The clean-up may draw or wait itself: it runs once.
    if (signal == 0 || g_ending) return;
    g_ending = true;
    const char* name = KWXUI_Signal_Name(signal);
    Transcript_Printf("signal", "%s", name);
    if (g_before_end) g_before_end(signal);
    std::fprintf(stderr, "%s: Signal %s erhalten, Programm beendet\n", program_invocation_short_name, name);
    std::fflush(stderr);
    kwxui::End_Program(128 + signal);
}
