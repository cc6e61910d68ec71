// member_check_ahead.cpp - the program's side of the member checks worked
// out ahead: the pool's life over one check (forked again when a setting
// the check reads changes), the batch of a collective's points posted to
// the workers, the ring of the check's next collectives the workers go on
// with, and the row pass's claim of the points it reaches first and its
// short wait for the others.  The region and the worker's side are in
// member_check_shared.h and member_check_worker.cpp.
#include "app/checkrun/member_check_ahead.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "app/checkrun/member_check_run.h"
#include "app/checkrun/member_check_shared.h"
#include "kalkextr/extr/appextr.h"
#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/lmstress_sweep.h"
#include "kalkextr/profil/profdata.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/stabnw/membsel.h"
#include "platform/process/worker_mode.h"
#include "platform/process/worker_pool.h"
#include "platform/ui_runtime/transcript.h"

using namespace member_ahead;

namespace {

// Fewer points than this in a collective are checked serially: the fork
// of the workers would cost more than they save.
constexpr int kDefaultMinPoints = 48;
constexpr double kDefaultLimit = 10.0;  // seconds a worker may take for one collective
// The work (points times the collectives the workers may work on) at which
// one worker gains more than its fork and its share of the parent's claims
// cost; measured on the bundled examples (which lose with workers) and the
// 25-span benchmark component.
constexpr double kWorkThatPays = 150000.0;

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
// state then.  A worker that does not answer in that time loses the entry
// to the parent.
uint64_t wait_for(Entry& e, uint64_t s)
{
    std::atomic_ref<uint64_t> state = word(e.state);
    const uint64_t now = Wait_While_Held(state, s);
    if (now != s) return now;
    uint64_t expected = s;
    if (state.compare_exchange_strong(expected, state_of(batch_of(s), kParent), std::memory_order_acq_rel))
        return state_of(batch_of(s), kParent);
    return expected;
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
    // The work: the points of the collectives the workers may go on with.
    const int ahead = plan.check ? std::max(1, Count_Lastkollektive(plan.check) - plan.first) : 1;
    const double work = double(count) * double(ahead);
    const int workers = g.workers < 0 ? Workers_For(work, kWorkThatPays) : g.workers;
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
    Prepare_Member_Workers(capacity, workers, g.ring_points);
    if (workers <= 0 ||
        g.pool.Start(workers, region_bytes(capacity, workers), Member_Worker_Start, Member_Worker_Batch,
                     nullptr) <= 0) {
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
        const uint64_t held = s;
        if ((s = Wait_While_Held(state, held)) == held) return false;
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
