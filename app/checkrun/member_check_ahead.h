// member_check_ahead.h - the member checks of a collective's points worked
// out ahead by worker processes.  A pool of forked workers (each with its
// own copy of the check's caches and settings as they were at the fork)
// works on the check's own collectives in the engine's order, each forming
// a collective's value rows itself, up to a dozen collectives ahead of the
// row pass; the points of any other collective (of a generation rule) go
// to the workers right before its row pass.  The parent takes a point
// itself as its row pass reaches one no worker has taken.  The row pass calls the point check as before: it takes a worked-out
// answer only when the worker was given the same call to the bit, and checks
// the point itself otherwise.  Protocol text, exports and progress stay with
// the row pass.
#pragma once

#include <cstdio>

#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/stabnw/membcheck.h"
#include "kalkextr/combine/resultmatrix.h"

struct Nachweisdaten;
struct Lastkollektiv;
struct Nachweis;

// One member check as the point check makes it.
struct MemberCheckCall {
    double forces[8];  // N, V_y, V_z, T_t, M_y, M_z, T_w, B
    double gamma;
    MemberCheckPair pair;  // the situation ORed in
    int spatial;
    const CalcSection* section;
    CalcSectionValues* values;
    const char* name;
};

// The call of point `point` for the eight forces and the collective's (or
// extremisation's) flag word; false when the point has no member check.
bool Member_Check_Call_Of(Nachweisdaten* nwdata, int point, const double* forces, int situation_flags,
                          MemberCheckCall* call);
// The eight forces of a value row in the order of the check.
void Member_Check_Forces(const double* row, double* forces);
// The check itself (the section file given for imported sections).
int Member_Check_Compute(const MemberCheckCall& call, FILE* section_file, MemberCheckResults* r);

// The collective of `check` whose row pass comes next (point set `index`):
// when it is one of the check's own, the workers go on with the ones after
// it in the engine's order.
void Note_Member_Check_Collective(const Nachweis* check, const Lastkollektiv* lk, int index);
// The row-pass hook of the checked types: hands the points of `rows` that
// take part to the workers (forked at the first collective of a check that
// has enough points).
void Member_Check_Rows_Ahead(Nachweisdaten* nwdata, const ResultMatrix* rows, Lastkollektiv* lk);
// The answer worked out ahead for `point` of collective `lk`, when there is
// one for this very call (waiting for a worker that has the point in hand);
// false: the caller checks the point itself.
bool Take_Member_Check_Answer(const Lastkollektiv* lk, int point, const MemberCheckCall& call,
                              MemberCheckResults* r, int* flags);
// Wakes the workers ahead of the next collective's points (when there are
// workers).
void Wake_Member_Check_Workers();
// Ends the workers (at the end of a check and of the run, also when it is
// left by an exception).
void End_Member_Check_Workers();

// Workers of a pool: -1 (default) as many as the work pays for, at most
// Worker_Processes() (platform/process/worker_mode.h); 0 works serially.  `min_points`: fewest points of a collective for
// which workers are used (-1: the default).
void Set_Member_Check_Workers(int workers, int min_points = -1);
// Answers taken from workers since the program started.
long Member_Check_Answers_Ahead();
// For tests: a worker that has been in one collective for `limit_seconds`
// is ended (0: the default, 10 s).  The faults themselves come from the
// worker layer's hook (Arm_Worker_Fault, platform/process/worker_mode.h).
void Set_Member_Check_Worker_Limit(double limit_seconds);
