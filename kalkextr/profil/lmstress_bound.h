// lmstress_bound.h - the blocks of points of a line model that may hold an
// extreme of its stresses under given forces.  Each block of eight
// consecutive points keeps, once per model, the box of its eight stress
// coefficients (centre and half width of each); for forces f the box
// bounds sigma and tau over the block from above and below, and with them
// sigma_v.  A block is passed over only when its bounds, widened by a
// margin far above every rounding of the point values and of the bounds
// themselves, show that none of its points can reach the value of a point
// already known (a seed): strictly, or equally when the seed comes before
// the block (the first point of an extreme is then not in it).  A skipped
// point is so never an extreme, nor the first point of one.
#pragma once

#include <cstdint>

#include "kalkextr/dwqb/linienmodell.h"

// Points per block; blocks start at point 0, the last may hold four.
constexpr int LM_BOUND_BLOCK = 8;
constexpr int LM_BOUND_MAX_BLOCKS = (LINIENMODELL_POINTS + LM_BOUND_BLOCK - 1) / LM_BOUND_BLOCK;
constexpr int LM_BOUND_MASK_WORDS = (LM_BOUND_MAX_BLOCKS + 63) / 64;

// The one-sided extremes a sweep is asked for.
enum {
  LM_NEED_SIGMA_MIN = 1,
  LM_NEED_SIGMA_MAX = 2,
  LM_NEED_TAU_MIN = 4,
  LM_NEED_TAU_MAX = 8,
  LM_NEED_SIGMA_V_MIN = 16,
  LM_NEED_SIGMA_V_MAX = 32,
  LM_NEED_ALL = 63
};

// For the first m points of the current model (m a multiple of four, at
// least 16) and the forces f (as Sweep_Linienmodell_Stresses takes them):
// computes the seed points into the tables (point 0, the end points of the
// plates and the points of lm->extreme_index below n, the point count),
// then sets in `sweep` (bit b of word b / 64 for block b) every block that
// may hold an extreme named in `needs` and clears the others.  False when
// it cannot tell and every point is to be swept: forces not finite or too
// large, coefficients not finite, the first sweep of a model (its boxes are
// made at the second, so that a model used once costs nothing more).
// `skipped` (may be null) gets the number of blocks passed over.
bool Linienmodell_Blocks_To_Sweep(Linienmodell* lm, int n, int m, const double f[8], int needs,
                                  uint64_t sweep[LM_BOUND_MASK_WORDS], int* skipped);
