// member_check_worker.cpp - the worker's side of the member checks worked
// out ahead: its start (the imported sections' file opened again), its
// list of the records behind a call, its answer for one point, its share of
// a batch the parent posted and its units of the ring (the value rows of a
// collective formed by the worker itself).
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/checkrun/member_check_run.h"
#include "app/checkrun/member_check_shared.h"
#include "kalkextr/extr/appextr.h"
#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/store/appresult.h"
#include "platform/process/worker_mode.h"
#include "platform/process/worker_pool.h"

namespace member_ahead {

namespace {

FILE* g_worker_section_file = nullptr;
int g_worker_capacity = 0, g_worker_workers = 0;
std::vector<int> g_ring_points;  // the point of every ring entry

int start(int, void*)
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
    // The collectives' block is read once per collective: its pages leave
    // this worker's memory again, as they leave the program's.
    Release_Result_Block_Pages(Member_Collective_Block());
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
        in.point = g_ring_points[size_t(k)];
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
void all(void* region, int w, uint32_t batch, void* user)
{
    worker_work(region, w, batch, user);
    ring_work(layout_of(region, g_worker_capacity, g_worker_workers), w);
}

}  // namespace

void Prepare_Member_Workers(int capacity, int workers, const std::vector<int>& ring_points)
{
    g_worker_capacity = capacity;
    g_worker_workers = workers;
    g_ring_points = ring_points;
    g_triples_used = 0;
    g_last_triple = -1;
    g_rows_of = -1;
}

int Member_Worker_Start(int worker, void* user) { return start(worker, user); }

void Member_Worker_Batch(void* region, int worker, uint32_t batch, void* user) { all(region, worker, batch, user); }

}  // namespace member_ahead
