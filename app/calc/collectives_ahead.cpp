// collectives_ahead.cpp - worker processes that solve the second-order load
// collectives ahead of the driver's walk.
#include "app/calc/collectives_ahead.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
#include "platform/process/worker_pool.h"
#include "platform/ui_runtime/transcript.h"

namespace {

enum State : int { kPending = 0, kDone = 1, kDriver = 2 };

// A worker that has not finished a collective in this time is taken for
// hung whatever the others do (one that is stopped, or slow against the
// pace of the others, is ended much sooner: Worker_Pool::Holds_Up).
constexpr double kHungSeconds = 10.0;
// How long one wait on an entry sleeps before it looks at the worker.
constexpr long kPollNanoseconds = 5'000'000;
// The work (collectives times result points of the member block) at which
// one worker gains more than its fork costs; measured on the bundled
// examples (which lose with workers) and the 25-span benchmark component
// (which gains).
constexpr double kWorkThatPays = 60000.0;

// The memory all processes see: a state per entry, the workers' own pages
// and the time of their band solves, and the support rows of every entry.
struct Shared {
    std::atomic<int>* state;
    long* private_kib;
    double* band_seconds;
    double* support_rows;
};

Collectives_Ahead_Figures g_figures{};

}  // namespace

struct Collectives_Ahead {
    std::vector<Ahead_Entry> entries;
    ResultBlock* member = nullptr;
    ResultBlock* support = nullptr;
    size_t support_plane = 0;  // doubles of one entry's support rows
    size_t dealt = 0;          // the workers the entries were dealt to
    // The shares the entries were dealt into: one for each worker and the
    // driver's own (the last), so that the driver solves while it waits.
    size_t shares = 1;
    Shared shared{};
    Worker_Pool pool;
    int taken = 0;
};

namespace {

long futex(std::atomic<int>* word, int op, int value, const timespec* timeout)
{
    static_assert(sizeof(std::atomic<int>) == sizeof(int), "a futex word is an int");
    return syscall(SYS_futex, reinterpret_cast<int*>(word), op, value, timeout, nullptr, 0);
}

size_t shared_bytes(size_t count, size_t workers, size_t support_plane, size_t* states, size_t* kib)
{
    *states = (count * sizeof(std::atomic<int>) + 63) / 64 * 64;
    *kib = (workers * (sizeof(long) + sizeof(double)) + 63) / 64 * 64;
    return *states + *kib + count * support_plane * sizeof(double);
}

// The parts of the pool's region (the same in the program and in every
// worker, which has only its copy of the driver's record as it was at the
// fork).
Shared shared_of(void* region, size_t count, size_t workers, size_t support_plane)
{
    size_t states = 0, kib = 0;
    shared_bytes(count, workers, support_plane, &states, &kib);
    auto* p = static_cast<unsigned char*>(region);
    Shared sh;
    sh.state = reinterpret_cast<std::atomic<int>*>(p);
    sh.private_kib = reinterpret_cast<long*>(p + states);
    sh.band_seconds = reinterpret_cast<double*>(p + states + workers * sizeof(long));
    sh.support_rows = reinterpret_cast<double*>(p + states + kib);
    return sh;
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
// been shown or printed while solving it.
int solve_in_worker(const Collectives_Ahead& a, const Shared& sh, size_t i, int* messaged)
{
    const Ahead_Entry& e = a.entries[i];
    *messaged = 0;
    Reset_Worker_Output_Count();
    const long printed = Worker_Pool_Printed();
    if (!ClcBrel_Solve_Lastkollektiv(e.collective)) return 0;
    Adjust_Point_Results();
    if (*messaged || Worker_Output_Count() || Worker_Pool_Printed() != printed) return 0;
    Bind_Member_Result_Matrix(e.collective);
    Bind_Support_Result_Matrix(e.collective);
    // The member rows go through the block's file; written in place
    // instead, the worker's view of the slot is let go.
    const int road = Member_Rows_Into_Slot(a.member, e.column);
    const int ok = road != 0 && Support_Rows_Into(0, a.support->n_point, sh.support_rows + i * a.support_plane,
                                                  a.support->row_stride);
    Bind_Member_Result_Matrix(nullptr);
    Bind_Support_Result_Matrix(nullptr);
    if (road == MEMBER_SLOT_MEMORY) let_go(member_plane(a, e.column), size_t(a.member->case_stride));
    return ok;
}

// The one batch of the pool: of the walk's entries dealt in turn into the
// workers' shares and the driver's, worker k solves those of share k (not
// the last entry).  What it leaves pending (it died, threw, was ended) the
// driver solves.
void work(void* region, int k, uint32_t, void* user)
{
    const Collectives_Ahead& a = *static_cast<const Collectives_Ahead*>(user);
    const Shared sh = shared_of(region, a.entries.size(), a.dealt, a.support_plane);
    int messaged = 0;
    ClcBrel_Capture_Messages(&messaged);
    // The band solves' clock (when it is on) came with the fork: this
    // worker's part is what it adds.
    const double band_before = ClcBrel_Band_Solve_Seconds();
    const size_t last = a.entries.size() - 1;  // solved by the driver
    for (size_t i = size_t(k); i < last; i += a.shares) {
        std::atomic<int>& s = sh.state[i];
        if (s.load(std::memory_order_relaxed) != kPending) continue;
        Worker_Fault_Point(Worker_Kind::kCollectives, k);
        const int ok = solve_in_worker(a, sh, i, &messaged);
        s.store(ok ? kDone : kDriver, std::memory_order_release);
        futex(&s, FUTEX_WAKE, 1, nullptr);
        Worker_Pool_Advance();
    }
    sh.private_kib[k] = own_pages_kib();
    sh.band_seconds[k] += ClcBrel_Band_Solve_Seconds() - band_before;
}

int wait_for(Collectives_Ahead& a, size_t i)
{
    std::atomic<int>& s = a.shared.state[i];
    const int k = int(i % a.shares);
    for (;;) {
        const int v = s.load(std::memory_order_acquire);
        if (v != kPending) return v;
        // Gone, stopped or hung: the driver takes its share over.
        const bool gone = !a.pool.Alive(k);
        if (!gone && a.pool.Holds_Up(k, kHungSeconds)) a.pool.End_Worker(k);
        if (gone || !a.pool.Alive(k)) {
            // The worker may have answered just before it ended.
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
    const double size = double(count) * double(std::max(1, member->n_point));
    const size_t workers = size_t(std::min(Workers_For(size, kWorkThatPays), count - 1));
    if (workers == 0) return nullptr;
    auto* a = new (std::nothrow) Collectives_Ahead;
    if (!a) return nullptr;
    a->entries.assign(entries, entries + count);
    a->member = member;
    a->support = support;
    a->support_plane = size_t(support->case_stride);
    a->dealt = workers;
    a->shares = workers + 1;
    size_t states = 0, kib = 0;
    const size_t bytes = shared_bytes(size_t(count), workers, a->support_plane, &states, &kib);
    // The states, written before the fork: a slot that two entries share is
    // written in the walk's order, so those entries stay with the driver.
    std::vector<int> initial(size_t(count), kPending);
    std::unordered_map<int, int> uses;
    for (const Ahead_Entry& e : a->entries) ++uses[e.column];
    for (int i = 0; i < count; ++i) {
        const Ahead_Entry& e = a->entries[size_t(i)];
        if (!e.collective || e.column < 0 || e.column >= member->n_case || e.column >= support->n_case ||
            uses[e.column] > 1)
            initial[size_t(i)] = kDriver;
    }
    // What a worker would write of the program's buffers it never writes;
    // the program's own stays where it was.
    std::fflush(nullptr);
    // The region is mapped and zeroed (kPending) before the fork; the
    // entries the driver keeps are marked before the workers start on them.
    const int forked = a->pool.Start(int(workers), bytes, nullptr, work, a);
    (void)states;
    (void)kib;
    if (forked <= 0) {
        delete a;
        return nullptr;
    }
    a->shared = shared_of(a->pool.Region(), size_t(count), workers, a->support_plane);
    for (size_t i = 0; i < size_t(count); ++i) {
        // The driver's share, and the entries of workers never forked.
        if (i % a->shares >= size_t(forked)) initial[i] = kDriver;
        if (initial[i] != kPending) a->shared.state[i].store(initial[i], std::memory_order_relaxed);
    }
    a->pool.Begin_Batch();
    g_figures.workers = forked;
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
    // A worker that has answered all its entries has written its figures
    // (or does so in a moment); one that is still solving is not needed
    // any more.
    long most = 0, all = 0;
    double band = 0.0;
    const int n = a->pool.Size();
    for (int k = 0; k < n; ++k) {
        bool answered = true;
        for (size_t i = size_t(k); i + 1 < a->entries.size() && answered; i += a->shares)
            answered = a->shared.state[i].load(std::memory_order_acquire) != kPending;
        if (answered)
            a->pool.Wait_Worker(k, 1.0);
        const long own = a->shared.private_kib[k];
        most = std::max(most, own);
        all += own;
        band += a->shared.band_seconds[k];
    }
    a->pool.End();
    g_figures.taken = a->taken;
    g_figures.worker_private_kib = most;
    g_figures.workers_private_kib = all;
    g_figures.workers_band_seconds = band;
    g_figures.program_kib = resident_kib();
    Transcript_Printf("workers", "collectives: %d of %d from %d workers", a->taken, int(a->entries.size()),
                      g_figures.workers);
    delete a;
}

Collectives_Ahead_Figures Last_Collectives_Ahead_Figures() { return g_figures; }
