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

// The same for a model that stays as it is between sweeps (one got from
// the builder): its coefficients are kept in rows, one per coefficient,
// from the first sweep of the model until the store is cleared or written
// (Linienmodell_Version), and read from there four points at a time.  The
// same tables and extremes bit for bit.
void Sweep_Linienmodell_Stresses_Kept(Linienmodell* lm, int n, const double f[8]);

// The same tables bit for bit, and of the extremes only the values that a
// check without stress points reads: the smallest, the largest and the
// largest magnitude of sigma, the largest magnitude of tau and the largest
// sigma_v (LM_SIGMA_V_MAX, LM_SIGMA_V_ABS), the same bit for bit.  The
// points of the extremes are not sought (extreme_index -1), the smallest
// and largest tau and the smallest sigma_v not taken (NaN); a sweep that
// has to scan the tables (a NaN among the stresses) gives them all.
void Sweep_Linienmodell_Stress_Values_Kept(Linienmodell* lm, int n, const double f[8]);

// Points per step: 0 (the start) the widest this processor runs, else 1, 2
// or 4 (a width the processor lacks falls back to the next narrower one).
// Returns the previous setting; for the tests of the wider sweeps.
int Set_Linienmodell_Sweep_Width(int width);
// The width a sweep of many points uses under the current setting.
int Linienmodell_Sweep_Width();
