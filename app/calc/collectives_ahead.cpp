// collectives_ahead.cpp - worker processes that solve the second-order load
// collectives ahead of the driver's walk.
#include "app/calc/collectives_ahead.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "app/calc/calc_driver.h"
#include "app/calc/lk_result_feed.h"
#include "brelcalc/clcbrel.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/store/blockspill.h"
#include "platform/process/worker_mode.h"
#include "platform/ui_runtime/transcript.h"

namespace {

enum State : int { kPending = 0, kDone = 1, kDriver = 2 };

// A worker that has not answered the entry waited for in this time is
// taken for hung: the driver ends it and solves its collectives itself.
constexpr double kHungSeconds = 60.0;
// How long one wait on an entry sleeps before it looks at the worker.
constexpr long kPollNanoseconds = 20'000'000;

// The memory all processes see: a state per entry, the workers' own pages
// and the support rows of every entry.
struct Shared {
    std::atomic<int>* state;
    long* private_kib;
    double* support_rows;
    void* base;
    size_t bytes;
};

Collectives_Ahead_Figures g_figures{};

}  // namespace

struct Collectives_Ahead {
    std::vector<Ahead_Entry> entries;
    ResultBlock* member = nullptr;
    ResultBlock* support = nullptr;
    size_t support_plane = 0;  // doubles of one entry's support rows
    Shared shared{};
    std::vector<pid_t> workers;  // -1 once reaped
    int taken = 0;
};

namespace {

long futex(std::atomic<int>* word, int op, int value, const timespec* timeout)
{
    static_assert(sizeof(std::atomic<int>) == sizeof(int), "a futex word is an int");
    return syscall(SYS_futex, reinterpret_cast<int*>(word), op, value, timeout, nullptr, 0);
}

bool make_shared(Collectives_Ahead& a, size_t count, size_t workers)
{
    const size_t states = (count * sizeof(std::atomic<int>) + 63) / 64 * 64;
    const size_t kib = (workers * sizeof(long) + 63) / 64 * 64;
    const size_t rows = count * a.support_plane * sizeof(double);
    const size_t bytes = states + kib + rows;
    void* base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return false;
    auto* p = static_cast<unsigned char*>(base);
    a.shared.base = base;
    a.shared.bytes = bytes;
    a.shared.state = reinterpret_cast<std::atomic<int>*>(p);
    for (size_t i = 0; i < count; ++i) new (&a.shared.state[i]) std::atomic<int>(kPending);
    a.shared.private_kib = reinterpret_cast<long*>(p + states);
    a.shared.support_rows = reinterpret_cast<double*>(p + states + kib);
    return true;
}

double* member_plane(const Collectives_Ahead& a, int column)
{
    return a.member->values + size_t(column) * size_t(a.member->case_stride);
}

// Lets the worker's own view of a member slot go once it is written; the
// rows stay in the block's file, and a page shared with the next slot only
// leaves this worker's page table.
void let_go(const double* plane, size_t doubles)
{
    const long page = sysconf(_SC_PAGESIZE);
    const uintptr_t p = page > 0 ? uintptr_t(page) : 4096u;
    const uintptr_t from = reinterpret_cast<uintptr_t>(plane) / p * p;
    const uintptr_t to = (reinterpret_cast<uintptr_t>(plane + doubles) + p - 1) / p * p;
    madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

long own_pages_kib()
{
    const int fd = open("/proc/self/smaps_rollup", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[4096];
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0) return 0;
    text[n] = 0;
    long kib = 0;
    for (const char* key : {"Private_Clean:", "Private_Dirty:"})
        if (const char* at = std::strstr(text, key)) kib += std::strtol(at + std::strlen(key), nullptr, 10);
    return kib;
}

long resident_kib()
{
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    const long page = sysconf(_SC_PAGESIZE);
    return n == 2 && page > 0 ? resident * (page / 1024) : 0;
}

// One entry in a worker: 1 when its rows are written and nothing would have
// been shown while solving it.
int solve_in_worker(const Collectives_Ahead& a, size_t i, int* messaged)
{
    const Ahead_Entry& e = a.entries[i];
    *messaged = 0;
    Reset_Worker_Output_Count();
    if (!ClcBrel_Solve_Lastkollektiv(e.collective)) return 0;
    Adjust_Point_Results();
    if (*messaged || Worker_Output_Count()) return 0;
    Bind_Member_Result_Matrix(e.collective);
    Bind_Support_Result_Matrix(e.collective);
    double* plane = member_plane(a, e.column);
    const int ok = Member_Rows_Into(a.member->n_point, plane, a.member->row_stride) &&
                   Support_Rows_Into(0, a.support->n_point, a.shared.support_rows + i * a.support_plane,
                                     a.support->row_stride);
    Bind_Member_Result_Matrix(nullptr);
    Bind_Support_Result_Matrix(nullptr);
    let_go(plane, size_t(a.member->case_stride));
    return ok;
}

[[noreturn]] void run_worker(const Collectives_Ahead& a, size_t k, size_t workers)
{
    Enter_Worker_Mode();
    int messaged = 0;
    ClcBrel_Capture_Messages(&messaged);
    const size_t last = a.entries.size() - 1;  // solved by the driver
    int pieces = 0;
    try {
        for (size_t i = k; i < last; i += workers) {
            std::atomic<int>& s = a.shared.state[i];
            if (s.load(std::memory_order_relaxed) != kPending) continue;
            if (Worker_Lifetime() >= 0 && pieces++ >= Worker_Lifetime()) _exit(3);
            const int ok = solve_in_worker(a, i, &messaged);
            s.store(ok ? kDone : kDriver, std::memory_order_release);
            futex(&s, FUTEX_WAKE, 1, nullptr);
        }
    } catch (...) {
        // A fatal message: what is left stays pending, and the driver
        // solves it when it finds this worker gone.
        a.shared.private_kib[k] = own_pages_kib();
        _exit(2);
    }
    a.shared.private_kib[k] = own_pages_kib();
    _exit(0);
}

// 1 while worker k runs; reaps it when it has ended.
bool worker_alive(Collectives_Ahead& a, size_t k)
{
    if (a.workers[k] < 0) return false;
    int status = 0;
    const pid_t r = waitpid(a.workers[k], &status, WNOHANG);
    if (r == 0) return true;
    a.workers[k] = -1;
    return false;
}

void end_worker(Collectives_Ahead& a, size_t k)
{
    if (a.workers[k] < 0) return;
    kill(a.workers[k], SIGKILL);
    int status = 0;
    while (waitpid(a.workers[k], &status, 0) < 0 && errno == EINTR) {
    }
    a.workers[k] = -1;
}

double seconds_now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

int wait_for(Collectives_Ahead& a, size_t i)
{
    std::atomic<int>& s = a.shared.state[i];
    const size_t k = i % a.workers.size();
    const double start = seconds_now();
    for (;;) {
        const int v = s.load(std::memory_order_acquire);
        if (v != kPending) return v;
        if (!worker_alive(a, k)) {
            // The worker may have answered just before it ended.
            const int w = s.load(std::memory_order_acquire);
            return w == kPending ? int(kDriver) : w;
        }
        if (seconds_now() - start > kHungSeconds) {
            end_worker(a, k);
            const int w = s.load(std::memory_order_acquire);
            return w == kPending ? int(kDriver) : w;
        }
        const timespec poll{0, kPollNanoseconds};
        futex(&s, FUTEX_WAIT, kPending, &poll);
    }
}

}  // namespace

Collectives_Ahead* Start_Collectives_Ahead(const Ahead_Entry* entries, int count, ResultBlock* member,
                                           ResultBlock* support)
{
    g_figures = {};
    if (!entries || count < 2 || !member || !support || !member->values || !support->values) return nullptr;
    if (member->n_comp != MEMBER_FEED_VALUES || support->n_comp != SUPPORT_FEED_VALUES) return nullptr;
    // Only a slot in a shared file mapping is seen by the driver when a
    // worker writes it.
    if (!Is_Spill_Region(member->buffer)) return nullptr;
    const size_t workers = size_t(std::min(Worker_Processes(), count - 1));
    if (workers == 0) return nullptr;
    auto* a = new (std::nothrow) Collectives_Ahead;
    if (!a) return nullptr;
    a->entries.assign(entries, entries + count);
    a->member = member;
    a->support = support;
    a->support_plane = size_t(support->case_stride);
    if (!make_shared(*a, size_t(count), workers)) {
        delete a;
        return nullptr;
    }
    // A slot that two entries share is written in the walk's order: those
    // entries stay with the driver.
    std::unordered_map<int, int> uses;
    for (const Ahead_Entry& e : a->entries) ++uses[e.column];
    for (int i = 0; i < count; ++i) {
        const Ahead_Entry& e = a->entries[size_t(i)];
        if (!e.collective || e.column < 0 || e.column >= member->n_case || e.column >= support->n_case ||
            uses[e.column] > 1)
            a->shared.state[i].store(kDriver, std::memory_order_relaxed);
    }
    // What a worker would write of the program's buffers it never writes;
    // the program's own stays where it was.
    std::fflush(nullptr);
    for (size_t k = 0; k < workers; ++k) {
        const pid_t pid = fork();
        if (pid == 0) run_worker(*a, k, workers);
        if (pid < 0) break;
        a->workers.push_back(pid);
    }
    if (a->workers.empty()) {
        End_Collectives_Ahead(a);
        return nullptr;
    }
    // Fewer workers than planned: the entries of those never started are
    // the driver's.
    for (size_t i = 0; i + 1 < size_t(count); ++i)
        if (i % workers >= a->workers.size()) a->shared.state[i].store(kDriver, std::memory_order_relaxed);
    if (a->workers.size() < workers) {
        // The entries were dealt for `workers`; keep that dealing.
        a->workers.resize(workers, -1);
    }
    g_figures.workers = int(a->workers.size());
    return a;
}

int Take_Collective_Ahead(Collectives_Ahead* a, int i, const Lastkollektiv* collective)
{
    if (!a || i < 0 || size_t(i) + 1 >= a->entries.size()) return 0;
    const Ahead_Entry& e = a->entries[size_t(i)];
    if (e.collective != collective) return 0;
    if (wait_for(*a, size_t(i)) != kDone) return 0;
    const double* rows = a->shared.support_rows + size_t(i) * a->support_plane;
    std::memcpy(a->support->values + size_t(e.column) * a->support_plane, rows, a->support_plane * sizeof(double));
    ++a->taken;
    return 1;
}

void End_Collectives_Ahead(Collectives_Ahead* a)
{
    if (!a) return;
    long most = 0, all = 0;
    const size_t n = a->workers.size();
    for (size_t k = 0; k < n; ++k) {
        // A worker that has answered all its entries is about to leave and
        // is waited for; one that is still solving is not needed any more.
        bool answered = true;
        for (size_t i = k; i + 1 < a->entries.size() && answered; i += n)
            answered = a->shared.state[i].load(std::memory_order_acquire) != kPending;
        if (answered && a->workers[k] >= 0) {
            int status = 0;
            while (waitpid(a->workers[k], &status, 0) < 0 && errno == EINTR) {
            }
            a->workers[k] = -1;
        } else if (worker_alive(*a, k)) {
            end_worker(*a, k);
        }
        const long own = a->shared.private_kib ? a->shared.private_kib[k] : 0L;
        most = std::max(most, own);
        all += own;
    }
    g_figures.taken = a->taken;
    g_figures.worker_private_kib = most;
    g_figures.workers_private_kib = all;
    g_figures.program_kib = resident_kib();
    Transcript_Printf("workers", "collectives: %d of %d from %d workers", a->taken, int(a->entries.size()),
                      g_figures.workers);
    if (a->shared.base) munmap(a->shared.base, a->shared.bytes);
    delete a;
}

Collectives_Ahead_Figures Last_Collectives_Ahead_Figures() { return g_figures; }
