// worker_mode.cpp - the worker-process state and the size of a pool.
#include "platform/process/worker_mode.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {

bool g_worker = false;
int g_held = 0;
int g_count = -1;     // -1: the default
int g_lifetime = -1;  // -1: a worker lives out its work

}  // namespace

void Enter_Worker_Mode()
{
    g_worker = true;
    g_held = 0;
}

int In_Worker_Mode() { return g_worker ? 1 : 0; }

void Note_Worker_Output() { ++g_held; }

int Worker_Output_Count() { return g_held; }

void Reset_Worker_Output_Count() { g_held = 0; }

namespace {

// The setting BREL_WORKERS: a single digit 0 to 7 sets the number of
// workers for the program run (0: none); anything else is not taken.
int setting()
{
    const char* v = std::getenv("BREL_WORKERS");
    if (!v || v[0] < '0' || v[0] > '7' || v[1] != 0) return -1;
    return v[0] - '0';
}

}  // namespace

int Worker_Processes()
{
    if (g_count >= 0) return g_count;
    // Reading the processors online costs a file read each time: once is
    // enough for a program run.
    static const int online = [] {
        const int set = setting();
        if (set >= 0) return set + 1;
        return int(std::min<long>(sysconf(_SC_NPROCESSORS_ONLN), 8));
    }();
    return online > 1 ? online - 1 : 0;
}

void Set_Worker_Processes(int count) { g_count = count < 0 ? 0 : count; }

void Reset_Worker_Processes()
{
    g_count = -1;
    g_lifetime = -1;
}

void Set_Worker_Lifetime(int pieces) { g_lifetime = pieces < 0 ? -1 : pieces; }

int Worker_Lifetime() { return g_lifetime; }
