// collectives_ahead.h - the second-order load collectives solved ahead of
// the driver's walk by worker processes (a pool of platform/process/).  Each worker is a forked copy of
// the program with the prepared model.  The collectives are dealt in turn
// to K workers and the driver (every K+1-th is the driver's); a worker
// solves its own and writes the member rows straight into the collective's
// slot of the member block (a shared file mapping) and the support rows
// into shared memory.  The driver still walks the collectives in their
// order: a collective a worker has solved cleanly is taken as it is, any
// other (its own share, one with a message, one that failed, one whose
// worker died, the last one) the driver solves itself as before, so that
// messages, stops and the engine's state after the walk are those of
// solving one by one, and the driver is at work while the workers are.
#pragma once

struct Lastkollektiv;
struct ResultBlock;

struct Ahead_Entry {
    Lastkollektiv* collective;
    int column;  // the case slot in both blocks
};

struct Collectives_Ahead;

// Starts the workers over the walk's entries; null (solve everything in
// the driver) when there are fewer than two entries, no workers are to be
// used (too little work for them to pay, platform/process/worker_mode.h),
// the member block is not in spilled storage, a block's rows are not
// stored straight, or no shared memory or process can be had.
Collectives_Ahead* Start_Collectives_Ahead(const Ahead_Entry* entries, int count, ResultBlock* member,
                                           ResultBlock* support);
// Waits for entry i of the walk (its collective given again as a check)
// and, when a worker solved it cleanly, puts its support rows into the
// support block: 1, its rows are in both slots; 0, the driver must solve
// it itself.
int Take_Collective_Ahead(Collectives_Ahead* ahead, int i, const Lastkollektiv* collective);
// Ends the workers that still run and frees everything; null is allowed.
void End_Collectives_Ahead(Collectives_Ahead* ahead);

// Of the last walk: collectives taken from workers, the most any worker
// had of pages of its own, the sum over all workers, and the program's
// resident memory when the walk ended (KiB); the seconds the workers spent
// in band solves together while the band solves' clock was on
// (ClcBrel_Count_Band_Solve_Time).
struct Collectives_Ahead_Figures {
    int taken;
    int workers;
    long worker_private_kib;
    long workers_private_kib;
    long program_kib;
    double workers_band_seconds;
};
Collectives_Ahead_Figures Last_Collectives_Ahead_Figures();
