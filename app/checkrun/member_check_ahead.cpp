// member_check_ahead.cpp - the member checks of a collective worked out
// ahead: the shared batch (one entry per point: what the parent hands over,
// what the worker was given, its answer), the ring of the check's next
// collectives (the workers' units of points, their own value rows, one
// answer per entry), the worker's share, the parent's claim of the points
// it reaches first and its wait for the others, and the pool's life over
// one check.
#include "app/checkrun/member_check_ahead.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/checkrun/member_check_run.h"
#include "kalkextr/extr/appextr.h"
#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/lmstress_sweep.h"
#include "kalkextr/profil/profdata.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/stabnw/membsel.h"
#include "platform/process/worker_pool.h"
#include "platform/process/worker_mode.h"
#include "platform/ui_runtime/transcript.h"

namespace {

using Clock = std::chrono::steady_clock;

// Fewer points than this in a collective are checked serially: the fork
// of the workers would cost more than they save.
constexpr int kDefaultMinPoints = 48;
constexpr double kDefaultLimit = 10.0;  // seconds a worker may take for one collective
// The work (points times the collectives the workers may work on) at which
// one worker gains more than its fork and its share of the parent's claims
// cost; measured on the bundled examples (which lose with workers) and the
// 25-span benchmark component.
constexpr double kWorkThatPays = 150000.0;
constexpr int kNameBytes = 64;
constexpr int kTriples = 32;  // records a worker keeps; beyond, the parent checks
// How long the parent waits for a point a worker has in hand before it
// checks the point itself.
constexpr int kWaitMicroseconds = 10;
// The workers work on the check's collectives in the engine's order up to
// this many ahead of the row pass, in units of this many points.
constexpr int kRing = 12;
constexpr int kUnitPoints = 32;

// Entry states: the batch in the high word, in the low word the state and,
// for a claim or an answer, the worker (bits 8 and up).
enum : uint32_t { kFree = 0, kParent = 1, kClaimed = 2, kDone = 3, kDeclined = 4, kNoCheck = 5 };

constexpr uint64_t state_of(uint32_t batch, uint32_t kind, int worker = 0)
{
    return (uint64_t(batch) << 32) | kind | (uint32_t(worker) << 8);
}
constexpr uint32_t batch_of(uint64_t s) { return uint32_t(s >> 32); }
constexpr uint32_t kind_of(uint64_t s) { return uint32_t(s) & 0xFF; }
constexpr int worker_of(uint64_t s) { return int((uint32_t(s) >> 8) & 0xFFFF); }

struct Header {
    alignas(64) uint32_t next;  // the next entry to claim
    alignas(64) uint32_t batch;  // the batch the entries hold
    int count;
    Nachweisdaten* nwdata;
};

// What the parent hands over for one point.
struct alignas(64) Entry {
    uint64_t state;
    int point;
    int situation_flags;
    double forces[8];
};

// The records behind a call's three pointers, as a worker had them.  Each
// worker keeps a list of those it has met (written once, never changed
// while the pool lives); its answers name one by its place in the list, so
// that the parent compares the records once per list place, not per point.
struct alignas(64) Triple {
    CalcSection section;
    CalcSectionValues values;
    char name[kNameBytes];
};

// A worker's answer for one entry (each worker has its own row of them):
// what it was given, and what the check gave.
struct alignas(64) Answer {
    MemberCheckCall call;
    int triple;  // place in the worker's list
    MemberCheckResults r;
    int flags;
};

constexpr size_t kHeaderBytes = (sizeof(Header) + 63) / 64 * 64;

// The collectives worked out ahead: the workers form a collective's value
// rows themselves (their copy of the check as it was at the fork) and put
// the answers into the ring place of the collective.  The parent lets them
// work on the collectives before `limit` and reads collective j's place
// only while it is at j; a place's entry is given to a later collective
// only when no worker has it in hand.
struct RingHeader {
    alignas(64) uint32_t next;  // the next unit to claim
    alignas(64) uint32_t limit;  // collectives before this one may be worked on
    Nachweis* check;  // null: no ring
    Nachweisdaten* nwdata;
    int index;  // the point set
    int first, end;  // the collectives of the ring
    int count;  // entries per collective
    int n_pnt, n_lf;
};

constexpr size_t kRingHeaderBytes = (sizeof(RingHeader) + 63) / 64 * 64;

// The state's high word: the collective's index plus one.
struct alignas(64) RingEntry {
    uint64_t state;
    Answer answer;
};

std::atomic_ref<uint32_t> word(uint32_t& w) { return std::atomic_ref<uint32_t>(w); }
std::atomic_ref<uint64_t> word(uint64_t& w) { return std::atomic_ref<uint64_t>(w); }

struct Layout {
    Header* header;
    Entry* entries;
    Answer* answers;  // capacity per worker
    Triple* triples;  // kTriples per worker
    RingHeader* ring;
    RingEntry* ring_entries;  // capacity per ring place
    int capacity;
    RingEntry& ring_entry(int collective, int k) const
    {
        return ring_entries[size_t(collective % kRing) * size_t(capacity) + size_t(k)];
    }
    Answer& answer(int worker, int entry) const { return answers[size_t(worker) * size_t(capacity) + size_t(entry)]; }
    Triple& triple(int worker, int k) const { return triples[size_t(worker) * kTriples + size_t(k)]; }
};

size_t region_bytes(int capacity, int workers)
{
    return kHeaderBytes + size_t(capacity) * sizeof(Entry) + size_t(capacity) * size_t(workers) * sizeof(Answer) +
           size_t(workers) * kTriples * sizeof(Triple) + kRingHeaderBytes +
           size_t(kRing) * size_t(capacity) * sizeof(RingEntry);
}

Layout layout_of(void* region, int capacity, int workers)
{
    char* p = static_cast<char*>(region);
    Layout l;
    l.header = reinterpret_cast<Header*>(p);
    l.entries = reinterpret_cast<Entry*>(p + kHeaderBytes);
    l.answers = reinterpret_cast<Answer*>(p + kHeaderBytes + size_t(capacity) * sizeof(Entry));
    l.triples = reinterpret_cast<Triple*>(reinterpret_cast<char*>(l.answers) +
                                          size_t(capacity) * size_t(workers) * sizeof(Answer));
    l.ring = reinterpret_cast<RingHeader*>(reinterpret_cast<char*>(l.triples) +
                                           size_t(workers) * kTriples * sizeof(Triple));
    l.ring_entries = reinterpret_cast<RingEntry*>(reinterpret_cast<char*>(l.ring) + kRingHeaderBytes);
    l.capacity = capacity;
    return l;
}

// The settings the kernel reads besides its arguments, as they were when
// the workers were forked: the workers are forked again when one changes.
struct Settings {
    Nachweisdaten* nwdata = nullptr;
    int shortcuts = 0, steel_options = 0, axis_type = 0, value_options = 0, database = 0, sweep = 0;
    double en1999_c = 0.0;
    FILE* section_file = nullptr;
    int first_point = 0;
    bool operator==(const Settings&) const = default;
};

Settings current_settings(Nachweisdaten* nwdata)
{
    Settings s;
    s.nwdata = nwdata;
    s.shortcuts = Check_Run_Shortcuts();
    s.steel_options = Get_Steel_Check_Options();
    s.axis_type = Get_Linienmodell_Axis_Type();
    s.value_options = Get_Linienmodell_Value_Options();
    s.database = Is_Profil_Database_Enabled();
    s.sweep = Linienmodell_Sweep_Width();
    s.en1999_c = Get_EN1999_C();
    s.section_file = Member_Section_File();
    s.first_point = Extr_Run_Context()->points.first;
    return s;
}

// ---- the parent's side ----------------------------------------------------------
struct Ahead {
    Worker_Pool pool;
    Settings settings;
    int capacity = 0;
    Nachweisdaten* failed_for = nullptr;  // a check whose workers could not be had
    std::vector<int> slot;                // entry of every point of the batch, or -1
    const Lastkollektiv* lk = nullptr;    // collective of the batch; null: none
    int workers = -1, min_points = kDefaultMinPoints;
    double limit = kDefaultLimit;  // seconds a worker may take for one collective
    long answers = 0;
    long answers_at_start = 0;  // `answers` when the pool was started
    uint32_t batch = 0;
    int batches = 0;  // of the pool
    int laid_out_for = 0;  // the workers the region is laid out for (forked or not)
    // The parent's copies of the workers' records it has read (per worker
    // and list place), and whether it has.
    std::vector<Triple> known;
    std::vector<char> have;
    // The collective the row pass is at, when its answers are in the ring
    // (-1: none), and every ring entry's point and every point's entry.
    int ring_at = -1;
    std::vector<int> ring_points, ring_slot;
    // The collective of the check that begins next, as the engine told.
    const Nachweis* note_check = nullptr;
    const Lastkollektiv* note_lk = nullptr;
    int note_index = 0, note_at = -1;

    Layout layout() const { return layout_of(pool.Region(), capacity, laid_out_for); }
};

Ahead g;

// ---- the worker's side ----------------------------------------------------------
FILE* g_worker_section_file = nullptr;

int worker_start(int, void*)
{
    // No check text goes anywhere from here.
    Extr_Run_Context()->detail.current = nullptr;
    // The working file of the imported sections, opened again, so that its
    // position is this process's own.
    if (FILE* f = Member_Section_File()) {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", fileno(f));
        g_worker_section_file = std::fopen(path, "r");
        if (!g_worker_section_file) return 0;
    }
    return 1;
}

bool keep_name(const char* name, char* out)
{
    std::memset(out, 0, kNameBytes);
    if (!name) return true;
    const size_t n = strnlen(name, kNameBytes);
    if (n >= size_t(kNameBytes)) return false;
    std::memcpy(out, name, n);
    return true;
}

int g_worker_capacity = 0, g_worker_workers = 0;
int g_triples_used = 0, g_last_triple = -1;

// The place of the call's records in this worker's list (-1: the list is
// full).
int triple_of(const Layout& l, int w, const MemberCheckCall& call)
{
    Triple t;
    std::memset(&t, 0, sizeof t);
    t.section = *call.section;
    t.values = *call.values;
    if (!keep_name(call.name, t.name)) return -1;
    if (g_last_triple >= 0 && std::memcmp(&t, &l.triple(w, g_last_triple), sizeof t) == 0) return g_last_triple;
    for (int k = 0; k < g_triples_used; ++k)
        if (std::memcmp(&t, &l.triple(w, k), sizeof t) == 0) return g_last_triple = k;
    if (g_triples_used >= kTriples) return -1;
    std::memcpy(&l.triple(w, g_triples_used), &t, sizeof t);
    return g_last_triple = g_triples_used++;
}

uint32_t answer(Nachweisdaten* nwdata, const Entry& e, const Layout& l, int w, Answer& a)
{
    const long printed = Worker_Pool_Printed();
    const int held = Worker_Output_Count();
    MemberCheckCall call{};
    if (!Member_Check_Call_Of(nwdata, e.point, e.forces, e.situation_flags, &call)) return kNoCheck;
    if (!call.section || !call.values) return kDeclined;
    const int triple = triple_of(l, w, call);
    if (triple < 0) return kDeclined;
    a.triple = triple;
    MemberCheckResults r{};
    const int flags = Member_Check_Compute(call, g_worker_section_file, &r);
    // What the check printed, or a message it gave, would have gone to the
    // parent's output: the parent checks such a point itself.
    if (Worker_Pool_Printed() != printed || Worker_Output_Count() != held) return kDeclined;
    a.call = call;
    a.r = r;
    a.flags = flags;
    return kDone;
}

// A worker's share of a batch: the entries no one has taken, from the
// front.  An entry is written over by the parent for its next batch only
// when the parent has done with it; a worker that is late (its batch is
// over) finds the entry no longer as it claimed it and drops its answer.
void worker_work(void* region, int w, uint32_t, void*)
{
    const Layout l = layout_of(region, g_worker_capacity, g_worker_workers);
    Header* h = l.header;
    const uint32_t b = word(h->batch).load(std::memory_order_acquire);
    const uint32_t n = uint32_t(h->count);
    if (n == 0) return;
    for (;;) {
        if (word(h->batch).load(std::memory_order_relaxed) != b) return;
        const uint32_t i = word(h->next).fetch_add(1);
        if (i >= n) return;
        Entry& e = l.entries[i];
        uint64_t expected = state_of(b, kFree);
        const uint64_t claim = state_of(b, kClaimed, w);
        if (!word(e.state).compare_exchange_strong(expected, claim)) continue;
        Worker_Fault_Point(Worker_Kind::kMemberChecks, w);
        uint32_t kind = kDeclined;
        try {
            kind = answer(h->nwdata, e, l, w, l.answer(w, int(i)));
        } catch (...) {
            // The check's own state may be half-made: this worker stops.
            _exit(4);
        }
        expected = claim;
        word(e.state).compare_exchange_strong(expected, state_of(b, kind, w), std::memory_order_release);
    }
}



// The value rows of the collective this worker formed last.
std::vector<double> g_rows;
int g_rows_of = -1;
bool g_rows_ok = false;

bool form_rows(const RingHeader* h, int j)
{
    if (g_rows_of == j) return g_rows_ok;
    g_rows_of = j;
    g_rows_ok = false;
    Lastkollektiv* lk = Get_Lastkollektiv(h->check, j);
    if (!lk || h->n_pnt <= 0 || h->n_lf <= 0) return false;
    g_rows.assign(size_t(h->n_pnt) * size_t(h->n_lf), 0.0);
    ResultMatrix rows{g_rows.data(), h->n_pnt, h->n_lf, h->n_lf};
    const long printed = Worker_Pool_Printed();
    const int held = Worker_Output_Count();
    const int ok = Form_Lastkollektiv_Nachweis_Rows(h->check, lk, h->index, &rows);
    g_rows_ok = ok && Worker_Pool_Printed() == printed && Worker_Output_Count() == held;
    return g_rows_ok;
}

// The entries of unit `unit` of collective j that no one has taken.
void ring_unit(const Layout& l, int w, int j, int unit)
{
    const RingHeader* h = l.ring;
    if (!form_rows(h, j)) return;
    Lastkollektiv* lk = Get_Lastkollektiv(h->check, j);
    const uint32_t gen = uint32_t(j) + 1;
    const int end = std::min(h->count, (unit + 1) * kUnitPoints);
    for (int k = unit * kUnitPoints; k < end; ++k) {
        // The row pass has gone past the collective: what is left is its.
        if (j + kRing < int(word(l.ring->limit).load(std::memory_order_relaxed))) return;
        RingEntry& e = l.ring_entry(j, k);
        uint64_t s = word(e.state).load(std::memory_order_acquire);
        // Taken for this collective already, or still in the hand of a
        // worker late with an earlier one.
        if (batch_of(s) >= gen || kind_of(s) == kClaimed) continue;
        const uint64_t claim = state_of(gen, kClaimed, w);
        if (!word(e.state).compare_exchange_strong(s, claim, std::memory_order_acq_rel)) continue;
        // A test's worker that forms its rows a little off answers for
        // other calls, which the row pass does not take.
        const bool skew = Worker_Fault_Point(Worker_Kind::kMemberChecks, w);
        Entry in{};
        in.point = g.ring_points[size_t(k)];
        in.situation_flags = lk->header.type;
        Member_Check_Forces(g_rows.data() + size_t(in.point) * size_t(h->n_lf), in.forces);
        if (skew) in.forces[4] = std::nextafter(in.forces[4], 1e300);
        uint32_t kind = kDeclined;
        try {
            kind = answer(h->nwdata, in, l, w, e.answer);
        } catch (...) {
            _exit(4);
        }
        word(e.state).store(state_of(gen, kind, w), std::memory_order_release);
    }
}

// The worker's share of the ring: units of the collectives the row pass
// lets it work on, in the engine's order.
void ring_work(const Layout& l, int w)
{
    RingHeader* h = l.ring;
    if (!h->check || h->count <= 0) return;
    const uint32_t units = uint32_t((h->count + kUnitPoints - 1) / kUnitPoints);
    for (;;) {
        uint32_t u = word(h->next).load(std::memory_order_relaxed);
        int j = 0;
        do {
            const int limit = std::min(int(word(h->limit).load(std::memory_order_acquire)), h->end);
            j = h->first + int(u / units);
            if (j >= limit) return;
        } while (!word(h->next).compare_exchange_weak(u, u + 1));
        ring_unit(l, w, j, int(u % units));
    }
}

// A batch: what the parent posted, then the ring.
void worker_all(void* region, int w, uint32_t batch, void* user)
{
    worker_work(region, w, batch, user);
    ring_work(layout_of(region, g_worker_capacity, g_worker_workers), w);
}

// ---- the parent's side ----------------------------------------------------------

bool same_call(const MemberCheckCall& a, const Answer& e, int w)
{
    const MemberCheckCall& b = e.call;
    if (std::memcmp(a.forces, b.forces, sizeof a.forces) != 0 || std::memcmp(&a.gamma, &b.gamma, sizeof a.gamma) != 0)
        return false;
    if (a.pair.flags != b.pair.flags || a.pair.situation != b.pair.situation || a.spatial != b.spatial)
        return false;
    if (a.section != b.section || a.values != b.values || a.name != b.name) return false;
    // The records behind the pointers as the worker had them.
    if (!a.section || !a.values || e.triple < 0 || e.triple >= kTriples) return false;
    const size_t k = size_t(w) * kTriples + size_t(e.triple);
    if (k >= g.known.size()) return false;
    Triple& t = g.known[k];
    if (!g.have[k]) {
        t = g.layout().triple(w, e.triple);
        g.have[k] = 1;
    }
    if (std::memcmp(a.section, &t.section, sizeof t.section) != 0 ||
        std::memcmp(a.values, &t.values, sizeof t.values) != 0)
        return false;
    char name[kNameBytes];
    return keep_name(a.name, name) && std::memcmp(name, t.name, kNameBytes) == 0;
}

// Waits a little for the worker that has entry `e` in hand; the entry's
// state then.  A worker that does not answer in that time (it may have
// been put aside by the scheduler, or be gone) loses the entry to the
// parent.
uint64_t wait_for(Entry& e, uint64_t s)
{
    std::atomic_ref<uint64_t> state = word(e.state);
    const Clock::time_point until = Clock::now() + std::chrono::microseconds(kWaitMicroseconds);
    for (int k = 1; s == state.load(std::memory_order_acquire); ++k) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        if ((k & 7) == 0 && Clock::now() > until) {
            uint64_t expected = s;
            if (state.compare_exchange_strong(expected, state_of(batch_of(s), kParent), std::memory_order_acq_rel))
                return state_of(batch_of(s), kParent);
            return expected;
        }
    }
    return state.load(std::memory_order_acquire);
}

void end_pool()
{
    if (g.pool.Running() && g.pool.Size() > 0)
        Transcript_Printf("workers", "member checks: %ld answers from %d workers", g.answers - g.answers_at_start,
                          g.pool.Size());
    g.pool.End();
    g.slot.clear();
    g.lk = nullptr;
    g.capacity = 0;
    g.batches = 0;
    g.laid_out_for = 0;
    g.known.clear();
    g.have.clear();
    g.ring_at = -1;
    g.ring_points.clear();
    g.ring_slot.clear();
}

// The collectives of the check from `first` on go to the ring of the pool
// forked now (their points are those of `rows`).
struct RingPlan {
    const Nachweis* check = nullptr;
    int index = 0, first = 0, n_lf = 0;
};

bool ensure_pool(Nachweisdaten* nwdata, int count, int n_pnt, const RingPlan& plan)
{
    const Settings now = current_settings(nwdata);
    if (g.pool.Running() && (!(now == g.settings) || count > g.capacity)) end_pool();
    if (g.pool.Running()) return true;
    if (g.failed_for == nwdata) return false;
    const int capacity = std::max(count, n_pnt);
    const double work = double(count) * double(plan.check ? std::max(1, Count_Lastkollektive(plan.check) - plan.first) : 1);
    const int workers = g.workers < 0 ? Workers_For(work, kWorkThatPays) : g.workers;
    g_worker_capacity = capacity;
    g_worker_workers = workers;
    g_triples_used = 0;
    g_last_triple = -1;
    g.capacity = capacity;
    g.laid_out_for = workers;
    g.ring_points.clear();
    g.ring_slot.assign(size_t(n_pnt), -1);
    if (plan.check)
        for (int i = 0; i < n_pnt; ++i)
            if (Nachweis_Point_Takes_Part(nwdata, i)) {
                g.ring_slot[size_t(i)] = int(g.ring_points.size());
                g.ring_points.push_back(i);
            }
    g_rows_of = -1;
    if (workers <= 0 ||
        g.pool.Start(workers, region_bytes(capacity, workers), worker_start, worker_all, nullptr) <= 0) {
        end_pool();
        g.failed_for = nwdata;
        return false;
    }
    g.known.assign(size_t(workers) * kTriples, Triple{});
    g.have.assign(size_t(workers) * kTriples, 0);
    g.settings = now;
    g.answers_at_start = g.answers;
    if (plan.check && int(g.ring_points.size()) == count) {
        RingHeader* h = g.layout().ring;
        h->check = const_cast<Nachweis*>(plan.check);
        h->nwdata = nwdata;
        h->index = plan.index;
        h->first = plan.first;
        h->end = Count_Lastkollektive(plan.check);
        h->count = count;
        h->n_pnt = n_pnt;
        h->n_lf = plan.n_lf;
        word(h->next).store(0, std::memory_order_relaxed);
        word(h->limit).store(uint32_t(plan.first), std::memory_order_release);
    }
    return true;
}

// Posts an empty batch: the workers go on with the ring.
void post_nothing(uint32_t b)
{
    const Layout l = g.layout();
    word(l.header->batch).store(b, std::memory_order_relaxed);
    l.header->count = 0;
    word(l.header->next).store(0, std::memory_order_relaxed);
    word(l.header->batch).store(b, std::memory_order_release);
}

// Whether collective `at` of the pool's ring can be taken from it: the same
// check, and its points as those of the ring.
bool ring_covers(Nachweisdaten* nwdata, const ResultMatrix* rows, int at)
{
    const RingHeader* h = g.layout().ring;
    if (!h->check || h->check != g.note_check || h->nwdata != nwdata || h->index != g.note_index ||
        at < h->first || at >= h->end || rows->rows != h->n_pnt || rows->cols != h->n_lf)
        return false;
    for (int i = 0; i < rows->rows; ++i)
        if ((g.ring_slot[size_t(i)] >= 0) != (Nachweis_Point_Takes_Part(nwdata, i) != 0)) return false;
    return true;
}

// The answer of the ring for `point` of the collective the row pass is at.
bool take_from_ring(int point, const MemberCheckCall& call, MemberCheckResults* r, int* flags)
{
    if (size_t(point) >= g.ring_slot.size() || g.ring_slot[size_t(point)] < 0) return false;
    const Layout l = g.layout();
    RingEntry& e = l.ring_entry(g.ring_at, g.ring_slot[size_t(point)]);
    std::atomic_ref<uint64_t> state = word(e.state);
    const uint32_t gen = uint32_t(g.ring_at) + 1;
    uint64_t s = state.load(std::memory_order_acquire);
    // No worker has it: none is to take it any more.
    if (batch_of(s) < gen && kind_of(s) != kClaimed &&
        state.compare_exchange_strong(s, state_of(gen, kParent), std::memory_order_acq_rel))
        return false;
    if (batch_of(s) != gen) return false;
    if (kind_of(s) == kClaimed) {
        // The worker is at it: a short wait, then the parent checks the
        // point itself (the worker's answer is left where it is).
        const Clock::time_point until = Clock::now() + std::chrono::microseconds(kWaitMicroseconds);
        for (const uint64_t held = s; (s = state.load(std::memory_order_acquire)) == held;) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
            if (Clock::now() > until) return false;
        }
    }
    if (batch_of(s) != gen || kind_of(s) != kDone) return false;
    const Answer& a = e.answer;
    if (!same_call(call, a, worker_of(s))) return false;
    *r = a.r;
    *flags = a.flags;
    ++g.answers;
    return true;
}

}  // namespace

void Note_Member_Check_Collective(const Nachweis* check, const Lastkollektiv* lk, int index)
{
    int at = -1;
    const int n = check ? Count_Lastkollektive(check) : 0;
    // Mostly the one after the last.
    if (check == g.note_check && g.note_at + 1 < n && Get_Lastkollektiv(check, g.note_at + 1) == lk)
        at = g.note_at + 1;
    for (int j = 0; at < 0 && j < n; ++j)
        if (Get_Lastkollektiv(check, j) == lk) at = j;
    g.note_check = check;
    g.note_lk = at >= 0 ? lk : nullptr;
    g.note_index = index;
    g.note_at = at;
}

void Member_Check_Rows_Ahead(Nachweisdaten* nwdata, const ResultMatrix* rows, Lastkollektiv* lk)
{
    g.lk = nullptr;
    if (!nwdata || !rows || !rows->data || !lk || Get_Keep_Line_Results()) return;
    if (g.workers == 0 || (g.workers < 0 && Worker_Processes() <= 0)) return;
    const int n = rows->rows;
    int count = 0;
    for (int i = 0; i < n; ++i) count += Nachweis_Point_Takes_Part(nwdata, i) ? 1 : 0;
    // One of the check's own collectives, in the engine's order: the
    // workers can go on with the ones after it.
    RingPlan plan;
    const int at = g.note_lk == lk ? g.note_at : -1;
    g.note_lk = nullptr;
    if (at >= 0) plan = RingPlan{g.note_check, g.note_index, at, rows->cols};
    if (count <= 0 || count < g.min_points || !ensure_pool(nwdata, count, n, plan)) return;
    // Workers that hang are ended; without any left the check goes on
    // serially.
    if (g.pool.End_Lagging(g.limit) <= 0 || (++g.batches % 64 == 0 && g.pool.Alive_Count() <= 0)) {
        end_pool();
        g.failed_for = nwdata;
        return;
    }
    const Layout l = g.layout();
    const uint32_t b = ++g.batch == 0 ? ++g.batch : g.batch;
    g.ring_at = -1;
    if (at >= 0 && ring_covers(nwdata, rows, at)) {
        // The answers of the collectives before this one are not read any
        // more: their places go to the ones further on.
        word(l.ring->limit).store(uint32_t(at + kRing), std::memory_order_release);
        post_nothing(b);
        g.ring_at = at;
        g.lk = lk;
        g.pool.Begin_Batch();
        return;
    }
    // A worker still in the last batch takes nothing from here on.
    word(l.header->batch).store(b, std::memory_order_relaxed);
    g.slot.assign(size_t(n), -1);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (!Nachweis_Point_Takes_Part(nwdata, i)) continue;
        Entry& e = l.entries[k];
        word(e.state).store(state_of(b, kFree), std::memory_order_relaxed);
        e.point = i;
        e.situation_flags = lk->header.type;
        Member_Check_Forces(Matrix_Row(rows, i), e.forces);
        g.slot[size_t(i)] = k++;
    }
    l.header->count = k;
    l.header->nwdata = nwdata;
    word(l.header->next).store(0, std::memory_order_relaxed);
    word(l.header->batch).store(b, std::memory_order_release);
    g.lk = lk;
    g.pool.Begin_Batch();
}

bool Take_Member_Check_Answer(const Lastkollektiv* lk, int point, const MemberCheckCall& call,
                              MemberCheckResults* r, int* flags)
{
    if (!lk || lk != g.lk || !g.pool.Running() || point < 0) return false;
    // A point with check text is checked here, where the text goes.
    if (Extr_Run_Context()->detail.current) return false;
    if (g.ring_at >= 0) return take_from_ring(point, call, r, flags);
    if (size_t(point) >= g.slot.size() || g.slot[size_t(point)] < 0) return false;
    const Layout l = g.layout();
    const int i = g.slot[size_t(point)];
    std::atomic_ref<uint64_t> state = word(l.entries[i].state);
    uint64_t s = state.load(std::memory_order_acquire);
    if (kind_of(s) == kFree && state.compare_exchange_strong(s, state_of(g.batch, kParent), std::memory_order_acq_rel))
        return false;
    if (kind_of(s) == kClaimed) s = wait_for(l.entries[i], s);
    if (batch_of(s) != g.batch || kind_of(s) != kDone) return false;
    const Answer& a = l.answer(worker_of(s), i);
    if (!same_call(call, a, worker_of(s))) return false;
    *r = a.r;
    *flags = a.flags;
    ++g.answers;
    return true;
}

void Wake_Member_Check_Workers()
{
    if (g.pool.Running()) g.pool.Wake();
}

void End_Member_Check_Workers()
{
    end_pool();
    g.failed_for = nullptr;
}

void Set_Member_Check_Workers(int workers, int min_points)
{
    End_Member_Check_Workers();
    g.workers = workers < 0 ? -1 : workers;
    g.min_points = min_points < 0 ? kDefaultMinPoints : min_points;
}

long Member_Check_Answers_Ahead() { return g.answers; }

void Set_Member_Check_Worker_Limit(double limit_seconds)
{
    End_Member_Check_Workers();
    g.limit = limit_seconds > 0.0 ? limit_seconds : kDefaultLimit;
}
