// lmstress_sweep.h - the sweep over the stress points of a line model: the
// normal, shear and equivalent stress of every point into the model's
// tables, and the extremes of the three tables (Linienmodell::extreme) at
// the first point of the smallest and of the largest value, as a scan from
// the first point that takes a point only when it is strictly smaller
// (larger) finds them.  One, two or four points at a time; every width
// gives the same tables and extremes bit for bit (each lane does the
// operations of one point alone, in the same order, without fused
// multiply-add).
#pragma once

struct Linienmodell;

// The stresses of the first n points (1 <= n <= LINIENMODELL_POINTS) under
// the forces f (N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w, already reduced to
// the model's axes), and their extremes.
void Sweep_Linienmodell_Stresses(Linienmodell* lm, int n, const double f[8]);

// The extremes named in `needs` (LM_NEED_*, lmstress_bound.h) as
// Sweep_Linienmodell_Stresses finds them, bit for bit, sweeping only the
// blocks of points that may hold one of them (lmstress_bound.h).  The
// tables hold the values of the full sweep at every point of a found
// extreme and at the end points of the plates; elsewhere they may keep
// those of an earlier sweep.  The other extremes are those of the points
// swept.  `skipped` (may be null) gets the number of blocks passed over.
void Sweep_Linienmodell_Extremes(Linienmodell* lm, int n, const double f[8], int needs, int* skipped);

// Points per step: 0 (the start) the widest this processor runs, else 1, 2
// or 4 (a width the processor lacks falls back to the next narrower one).
// Returns the previous setting; for the tests of the wider sweeps.
int Set_Linienmodell_Sweep_Width(int width);
// The width a sweep of many points uses under the current setting.
int Linienmodell_Sweep_Width();
