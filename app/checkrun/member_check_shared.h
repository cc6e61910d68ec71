// member_check_shared.h - what the program and the workers of the member
// checks worked out ahead share: the region of the pool (the batch of
// points the parent hands over, the workers' answers and the records behind
// them, the ring of the check's next collectives), the states of its
// entries, the parent's short wait for an entry a worker has in hand, and
// the worker side's entry points (member_check_worker.cpp).  Only the two
// sides of member_check_ahead include this.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/checkrun/member_check_ahead.h"

struct Nachweis;
struct Nachweisdaten;

namespace member_ahead {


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

inline constexpr uint64_t state_of(uint32_t batch, uint32_t kind, int worker = 0)
{
    return (uint64_t(batch) << 32) | kind | (uint32_t(worker) << 8);
}
inline constexpr uint32_t batch_of(uint64_t s) { return uint32_t(s >> 32); }
inline constexpr uint32_t kind_of(uint64_t s) { return uint32_t(s) & 0xFF; }
inline constexpr int worker_of(uint64_t s) { return int((uint32_t(s) >> 8) & 0xFFFF); }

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

inline std::atomic_ref<uint32_t> word(uint32_t& w) { return std::atomic_ref<uint32_t>(w); }
inline std::atomic_ref<uint64_t> word(uint64_t& w) { return std::atomic_ref<uint64_t>(w); }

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

inline size_t region_bytes(int capacity, int workers)
{
    return kHeaderBytes + size_t(capacity) * sizeof(Entry) + size_t(capacity) * size_t(workers) * sizeof(Answer) +
           size_t(workers) * kTriples * sizeof(Triple) + kRingHeaderBytes +
           size_t(kRing) * size_t(capacity) * sizeof(RingEntry);
}

inline Layout layout_of(void* region, int capacity, int workers)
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

// The name of a call as a fixed field (false: it does not fit).
inline bool keep_name(const char* name, char* out)
{
    std::memset(out, 0, kNameBytes);
    if (!name) return true;
    const size_t n = strnlen(name, kNameBytes);
    if (n >= size_t(kNameBytes)) return false;
    std::memcpy(out, name, n);
    return true;
}

// Waits at most kWaitMicroseconds while the entry's state stays `held` (a
// worker has the entry in hand); the state then, `held` when the worker did
// not answer in that time (it may have been put aside by the scheduler, or
// be gone).
inline uint64_t Wait_While_Held(std::atomic_ref<uint64_t> state, uint64_t held)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::microseconds(kWaitMicroseconds);
    uint64_t s = held;
    for (int k = 1; (s = state.load(std::memory_order_acquire)) == held; ++k) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        if ((k & 7) == 0 && Clock::now() > until) return held;
    }
    return s;
}

// ---- the worker's side (member_check_worker.cpp) ----------------------------
// Set by the parent right before it forks the pool: the region's sizes and
// the point of every ring entry, as every worker then has them.
void Prepare_Member_Workers(int capacity, int workers, const std::vector<int>& ring_points);
// The pool's start and batch functions.
int Member_Worker_Start(int worker, void* user);
void Member_Worker_Batch(void* region, int worker, uint32_t batch, void* user);

}  // namespace member_ahead
