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

// The same tables and the same nine extreme values bit for bit, but the
// points of the extremes are not sought: Linienmodell::extreme_index is
// left at -1 (or holds the points, when the sweep has to scan the tables).
// For a caller that reads the values only.
void Sweep_Linienmodell_Stress_Values_Kept(Linienmodell* lm, int n, const double f[8]);

// Points per step: 0 (the start) the widest this processor runs, else 1, 2
// or 4 (a width the processor lacks falls back to the next narrower one).
// Returns the previous setting; for the tests of the wider sweeps.
int Set_Linienmodell_Sweep_Width(int width);
// The width a sweep of many points uses under the current setting.
int Linienmodell_Sweep_Width();
