// worker_mode.h - the state of a worker process (a child forked to work
// ahead of the program on a copy of its data), the number of workers a pool
// may take, and the one fault hook the tests put into a worker.  A worker
// shares the program's open files and its window connection, so it must
// write to none of them: the message list, the error list and the message
// boxes hold back what a worker would show and count it instead, and the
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

// Processors this process may use: those of its affinity mask, fewer when
// a CPU quota of its control group (cgroup v2 cpu.max, v1 cfs quota and
// period, the tightest along the group's path) allows fewer; at least 1.
int Usable_Processors();
// The processors a quota allows, from the text of a cgroup v2 cpu.max
// ("max 100000", "150000 100000") or from v1 quota and period (quota -1:
// none); 0 for no limit.  Rounded down, at least 1 under a limit.
int Quota_Processors_V2(const char* cpu_max);
int Quota_Processors_V1(long quota_us, long period_us);

// Processes a pool of workers may take: set by Set_Worker_Processes
// (0 = do everything in the program itself), else by the setting
// BREL_WORKERS (one digit, 0 to 7), else one less than the usable
// processors (the program works on the one left, beside its workers), at
// most 7, counted under the affinity mask of the moment.  A pool takes
// fewer where its work is too small to pay for them (Workers_For).
int Worker_Processes();
void Set_Worker_Processes(int count);
// Back to the default above (and no fault).
void Reset_Worker_Processes();
// Whether BREL_WORKERS set the count (a pool then takes what it says,
// whatever the size of its work).
bool Worker_Count_Is_Set();
// The value of BREL_WORKERS when it is set but not taken (null otherwise),
// and the line that tells so.
const char* Rejected_Worker_Setting();
const char* Rejected_Worker_Setting_Text();

// The workers a pool takes for `work` units of work, where `pays` is the
// least work at which one worker gains more than the fork costs (measured
// for each pool) and each further worker needs as much again: none below
// it, at most Worker_Processes() (or exactly that many when the count is set).
int Workers_For(double work, double pays);

// The fault hook of the tests.  A test arms one fault for workers of one
// kind; a worker of that kind calls Worker_Fault_Point at each piece of work
// it takes, which costs one load of a flag that is false in a normal run.
enum class Worker_Kind { kCollectives = 1, kMemberChecks = 2 };
enum class Worker_Fault { kNone = 0, kDie, kStop, kHang, kThrow, kSkew };
// The first worker (worker 0) of pools of `kind` meets `fault` at its
// `piece`-th piece of work (counting from 1); kDie leaves at once, kStop
// stops the process (SIGSTOP), kHang stays in a loop for good, kThrow throws, kSkew makes
// Worker_Fault_Point answer true (the caller then works on data a little
// off), from that piece on.
void Arm_Worker_Fault(Worker_Kind kind, Worker_Fault fault, int piece);
void Disarm_Worker_Fault();
extern bool g_worker_fault_armed;
bool Worker_Fault_Hit(Worker_Kind kind, int worker);
inline bool Worker_Fault_Point(Worker_Kind kind, int worker)
{
    return __builtin_expect(g_worker_fault_armed, false) && Worker_Fault_Hit(kind, worker);
}
