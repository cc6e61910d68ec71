// worker_mode.cpp - the worker-process state, the processors the program
// may use and the size of a pool, and the tests' fault hook.
#include "platform/process/worker_mode.h"

#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

bool g_worker = false;
int g_held = 0;
int g_count = -1;  // -1: the default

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

// ---- the processors ---------------------------------------------------------

int Quota_Processors_V2(const char* cpu_max)
{
    if (!cpu_max) return 0;
    char quota[32] = {0};
    long period = 0;
    if (std::sscanf(cpu_max, "%31s %ld", quota, &period) < 1 || std::strcmp(quota, "max") == 0) return 0;
    char* end = nullptr;
    const long q = std::strtol(quota, &end, 10);
    if (end == quota || *end) return 0;
    if (period <= 0) period = 100000;
    return Quota_Processors_V1(q, period);
}

int Quota_Processors_V1(long quota_us, long period_us)
{
    if (quota_us <= 0 || period_us <= 0) return 0;
    return int(std::max<long>(1, quota_us / period_us));
}

namespace {

std::string read_text(const std::string& path)
{
    std::string out;
    if (FILE* f = std::fopen(path.c_str(), "re")) {
        char b[512];
        const size_t n = std::fread(b, 1, sizeof b - 1, f);
        out.assign(b, n);
        std::fclose(f);
    }
    return out;
}

// The tightest limit of the group and its parents up to the mount's root,
// read by `one` from a group's folder (0: none there).
template <class Read>
int tightest(const std::string& mount, std::string group, Read one)
{
    int best = 0;
    for (;;) {
        const int n = one(mount + group);
        if (n > 0 && (best == 0 || n < best)) best = n;
        if (group.empty() || group == "/") break;
        const size_t cut = group.rfind('/');
        group = cut == std::string::npos || cut == 0 ? std::string() : group.substr(0, cut);
    }
    return best;
}

int quota_processors()
{
    const std::string groups = read_text("/proc/self/cgroup");
    int best = 0;
    auto take = [&](int n) {
        if (n > 0 && (best == 0 || n < best)) best = n;
    };
    size_t at = 0;
    while (at < groups.size()) {
        size_t end = groups.find('\n', at);
        if (end == std::string::npos) end = groups.size();
        const std::string line = groups.substr(at, end - at);
        at = end + 1;
        const size_t c1 = line.find(':'), c2 = c1 == std::string::npos ? c1 : line.find(':', c1 + 1);
        if (c2 == std::string::npos) continue;
        const std::string controllers = line.substr(c1 + 1, c2 - c1 - 1);
        const std::string path = line.substr(c2 + 1);
        if (controllers.empty()) {
            take(tightest("/sys/fs/cgroup", path, [](const std::string& dir) {
                return Quota_Processors_V2(read_text(dir + "/cpu.max").c_str());
            }));
            continue;
        }
        // v1: the cpu controller, alone or with cpuacct.
        bool cpu = false;
        for (size_t p = 0; p <= controllers.size();) {
            size_t q = controllers.find(',', p);
            if (q == std::string::npos) q = controllers.size();
            cpu = cpu || controllers.compare(p, q - p, "cpu") == 0;
            p = q + 1;
        }
        if (!cpu) continue;
        for (const char* mount : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct", "/sys/fs/cgroup/cpuacct,cpu"})
            take(tightest(mount, path, [](const std::string& dir) {
                const std::string q = read_text(dir + "/cpu.cfs_quota_us"), p = read_text(dir + "/cpu.cfs_period_us");
                if (q.empty() || p.empty()) return 0;
                return Quota_Processors_V1(std::strtol(q.c_str(), nullptr, 10), std::strtol(p.c_str(), nullptr, 10));
            }));
    }
    return best;
}

}  // namespace

namespace {

// The processors of the affinity mask under a quota (0: none).
int usable_under(int quota)
{
    int n = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) n = CPU_COUNT(&set);
    if (n <= 0) n = int(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    if (quota > 0) n = std::min(n, quota);
    return std::max(n, 1);
}

}  // namespace

int Usable_Processors() { return usable_under(quota_processors()); }

// ---- the count --------------------------------------------------------------

namespace {

constexpr int kMostWorkers = 7;

// The setting BREL_WORKERS: a single digit 0 to 7 sets the number of
// workers for the program run (0: none).  -1: not set; -2: set, not taken.
int setting()
{
    const char* v = std::getenv("BREL_WORKERS");
    if (!v) return -1;
    if (v[0] < '0' || v[0] > '0' + kMostWorkers || v[1] != 0) return -2;
    return v[0] - '0';
}

struct Default {
    int set;    // the setting, as above
    int quota;  // the processors the control group's quota allows (0: no limit)
};

const Default& default_count()
{
    // The setting and the quota once for a program run; the affinity mask
    // each time, so that a calculation started after it changed (taskset
    // -p, or a benchmark pinning itself) counts the processors it has.
    static const Default d{setting(), quota_processors()};
    return d;
}

// The count without a setting: a worker for every usable processor but the
// one the program itself works on (it solves a share of the pool's work
// while the workers solve theirs).
int default_workers() { return std::min(usable_under(default_count().quota) - 1, kMostWorkers); }

}  // namespace

int Worker_Processes()
{
    if (g_count >= 0) return g_count;
    const Default& d = default_count();
    return d.set >= 0 ? d.set : default_workers();
}

bool Worker_Count_Is_Set() { return g_count >= 0 || default_count().set >= 0; }

const char* Rejected_Worker_Setting() { return default_count().set == -2 ? std::getenv("BREL_WORKERS") : nullptr; }

const char* Rejected_Worker_Setting_Text()
{
    static std::string text;
    const char* v = Rejected_Worker_Setting();
    if (!v) return nullptr;
    std::string shown;
    for (const char* p = v; *p && shown.size() < 40; ++p) shown += (*p >= 32 && *p < 127) ? *p : '?';
    text = "BREL_WORKERS=" + shown + " gilt nicht (erlaubt ist eine Zahl von 0 bis 7); die Berechnung arbeitet mit bis zu " +
           std::to_string(default_workers()) +
           " Hilfsprozessen, so vielen wie die Prozessoren und der Umfang der Arbeit erlauben";
    return text.c_str();
}

void Set_Worker_Processes(int count) { g_count = count < 0 ? 0 : count; }

int Workers_For(double work, double pays)
{
    const int most = Worker_Processes();
    if (most <= 0 || Worker_Count_Is_Set()) return most;
    if (!(pays > 0.0)) return most;
    if (work < pays) return 0;
    return int(std::min<double>(most, work / pays));
}

// ---- the fault hook ---------------------------------------------------------

bool g_worker_fault_armed = false;

namespace {

struct Armed {
    Worker_Kind kind = Worker_Kind::kCollectives;
    Worker_Fault fault = Worker_Fault::kNone;
    int piece = 0;
    int seen = 0;  // pieces met so far (in this process)
} g_fault;

}  // namespace

void Arm_Worker_Fault(Worker_Kind kind, Worker_Fault fault, int piece)
{
    g_fault = Armed{kind, fault, std::max(piece, 1), 0};
    g_worker_fault_armed = fault != Worker_Fault::kNone;
}

void Disarm_Worker_Fault()
{
    g_fault = Armed{};
    g_worker_fault_armed = false;
}

bool Worker_Fault_Hit(Worker_Kind kind, int worker)
{
    if (!g_worker || kind != g_fault.kind || worker != 0) return false;
    const int seen = ++g_fault.seen;
    if (seen < g_fault.piece) return false;
    if (g_fault.fault == Worker_Fault::kSkew) return true;
    if (seen > g_fault.piece) return false;
    switch (g_fault.fault) {
    case Worker_Fault::kDie: _exit(3);
    case Worker_Fault::kStop: raise(SIGSTOP); return false;
    case Worker_Fault::kHang:
        for (;;) pause();
    case Worker_Fault::kThrow: throw std::runtime_error("a worker's fault for the tests");
    default: return false;
    }
}

void Reset_Worker_Processes()
{
    g_count = -1;
    Disarm_Worker_Fault();
}
