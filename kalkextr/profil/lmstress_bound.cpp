// lmstress_bound.cpp - the boxes of the stress coefficients of blocks of
// points and the choice of the blocks a sweep for extremes has to compute.
//
// Why a skipped block holds no extreme: let A be the sum over the forces of
// a table of |f_k| times the largest |coefficient k| of the model.  Every
// point value of the table and every bound of a block is a sum of four
// products of such terms, and no rounding in either (the products, the
// sums, the centre and half width of a box) moves a value by more than
// about 20 units of the last place of A, some 3e-15 A, plus a few
// subnormals where products underflow.  The margin of the bounds is 1e-10 A
// plus 1e-150 (the square root in sigma_v can turn an underflow of 1e-320
// into 1e-160); it is zero only where all forces of the table or all their
// coefficients are zero, and then every value and bound is exactly zero.
// sigma_v is bounded through the widened bounds of sigma and tau, with the
// relative margin 1e-10 over its own few roundings.  Forces whose A exceeds
// 1e150 or is not finite go to the full sweep (every square stays finite).
#include "kalkextr/profil/lmstress_bound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kalkextr/profil/lmstress_point.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define LMBOUND_AVX2 1
#define LMBOUND_TARGET_AVX2 __attribute__((target("avx2")))
#endif

namespace {

constexpr int kGroups = (LM_BOUND_MAX_BLOCKS + 3) / 4;
constexpr double kRelMargin = 1e-10;
constexpr double kAbsMargin = 1e-150;
constexpr double kLargest = 1e150;

// The forces in the order of the point's coefficients: c_N, c_M_eta,
// c_M_zeta, c_B (sigma), c_V_eta, c_V_zeta, c_T, c_T_omega (tau).
constexpr int kForceOf[8] = {0, 4, 5, 7, 1, 2, 3, 6};

// The boxes of the current model, four blocks side by side.
struct Boxes {
  unsigned version = 0;
  bool seen = false;    // a model of this version was swept once
  bool made = false;    // the boxes below belong to it
  bool usable = false;  // all its coefficients are finite
  int n = 0, m = 0, n_blocks = 0;
  double largest[8] = {};  // largest |coefficient k| of the n points
  alignas(32) double centre[kGroups][8][4];
  alignas(32) double half[kGroups][8][4];
  alignas(32) double start[kGroups][4];
};

Boxes g_boxes;

const double& Coefficient(const LinienmodellPunkt& p, int k) { return (&p.c_N)[k]; }

void Make_Boxes(const Linienmodell* lm, int n, int m) {
  Boxes& b = g_boxes;
  b.made = true;
  b.usable = true;
  b.n = n;
  b.m = m;
  b.n_blocks = (m + LM_BOUND_BLOCK - 1) / LM_BOUND_BLOCK;
  std::memset(b.centre, 0, sizeof b.centre);
  std::memset(b.half, 0, sizeof b.half);
  for (int k = 0; k < 8; ++k) b.largest[k] = 0.0;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < 8; ++k) {
      const double c = Coefficient(lm->point[i], k);
      if (!std::isfinite(c)) b.usable = false;
      b.largest[k] = std::max(b.largest[k], std::fabs(c));
    }
  if (!b.usable) return;
  for (int blk = 0; blk < b.n_blocks; ++blk) {
    const int s = blk * LM_BOUND_BLOCK, e = std::min(s + LM_BOUND_BLOCK, m);
    const int g = blk / 4, lane = blk % 4;
    b.start[g][lane] = s;
    for (int k = 0; k < 8; ++k) {
      double lo = Coefficient(lm->point[s], k), hi = lo;
      for (int i = s + 1; i < e; ++i) {
        const double c = Coefficient(lm->point[i], k);
        lo = std::min(lo, c);
        hi = std::max(hi, c);
      }
      const double c = 0.5 * lo + 0.5 * hi;
      b.centre[g][k][lane] = c;
      b.half[g][k][lane] = std::max(hi - c, c - lo);
    }
  }
  // Lanes after the last block start far beyond every seed.
  for (int blk = b.n_blocks; blk < 4 * ((b.n_blocks + 3) / 4); ++blk) b.start[blk / 4][blk % 4] = 1e9;
}

// The values a block has to reach to matter: per table side the seed value
// and its first point (as a double).
struct Seeds {
  double lo[3], hi[3];
  double i_lo[3], i_hi[3];
};

void Take_Seed(Seeds& s, const Linienmodell* lm, int i) {
  const double v[3] = {lm->sigma[i], lm->tau[i], lm->sigma_v[i]};
  for (int a = 0; a < 3; ++a) {
    if (v[a] < s.lo[a] || (v[a] == s.lo[a] && i < s.i_lo[a])) {
      s.lo[a] = v[a];
      s.i_lo[a] = i;
    }
    if (v[a] > s.hi[a] || (v[a] == s.hi[a] && i < s.i_hi[a])) {
      s.hi[a] = v[a];
      s.i_hi[a] = i;
    }
  }
}

Seeds Compute_Seeds(Linienmodell* lm, int n, const double* f) {
  // The points of the last extremes first: they are read before the
  // tables are written.
  int last[9];
  for (int a = 0; a < 9; ++a) last[a] = lm->extreme_index[a];
  Seeds s;
  Linienmodell_Point_Into_Tables(lm, 0, f);
  for (int a = 0; a < 3; ++a) {
    const double v = a == 0 ? lm->sigma[0] : a == 1 ? lm->tau[0] : lm->sigma_v[0];
    s.lo[a] = s.hi[a] = v;
    s.i_lo[a] = s.i_hi[a] = 0.0;
  }
  auto take = [&](int i) {
    if (i <= 0 || i >= n) return;
    Linienmodell_Point_Into_Tables(lm, i, f);
    Take_Seed(s, lm, i);
  };
  for (int a = 0; a < 9; ++a) take(last[a]);
  const int lines = std::min(lm->n_lines, LINIENMODELL_MAX_LINES);
  for (int k = 0; k < lines; ++k) {
    const LinienmodellPlatte& p = lm->plate[k];
    if (p.code == -2) continue;
    take(p.start_point);
    take(p.end_point);
  }
  return s;
}

#if defined(LMBOUND_AVX2)
// A side of a table that may be passed over in the lanes: the bound stays
// strictly on the near side of the seed, or on it or the near side when
// the seed's point comes before the block.
LMBOUND_TARGET_AVX2 inline __m256d Below(__m256d bound, double seed, double at, __m256d start) {
  const __m256d t = _mm256_set1_pd(seed);
  return _mm256_or_pd(_mm256_cmp_pd(bound, t, _CMP_LT_OQ),
                      _mm256_and_pd(_mm256_cmp_pd(bound, t, _CMP_LE_OQ),
                                    _mm256_cmp_pd(start, _mm256_set1_pd(at), _CMP_GT_OQ)));
}

LMBOUND_TARGET_AVX2 inline __m256d Above(__m256d bound, double seed, double at, __m256d start) {
  const __m256d t = _mm256_set1_pd(seed);
  return _mm256_or_pd(_mm256_cmp_pd(bound, t, _CMP_GT_OQ),
                      _mm256_and_pd(_mm256_cmp_pd(bound, t, _CMP_GE_OQ),
                                    _mm256_cmp_pd(start, _mm256_set1_pd(at), _CMP_GT_OQ)));
}

// The weighted centre and half width of one table (coefficients from k0).
LMBOUND_TARGET_AVX2 inline void Centre_Half(const double (*centre)[4], const double (*half)[4], int k0,
                                            const __m256d* F, const __m256d* Fabs, __m256d* c, __m256d* h) {
  __m256d cc = _mm256_mul_pd(F[k0], _mm256_load_pd(centre[k0]));
  __m256d hh = _mm256_mul_pd(Fabs[k0], _mm256_load_pd(half[k0]));
  for (int k = k0 + 1; k < k0 + 4; ++k) {
    cc = _mm256_add_pd(cc, _mm256_mul_pd(F[k], _mm256_load_pd(centre[k])));
    hh = _mm256_add_pd(hh, _mm256_mul_pd(Fabs[k], _mm256_load_pd(half[k])));
  }
  *c = cc;
  *h = hh;
}

LMBOUND_TARGET_AVX2 int Choose_Blocks(const double* f, const double* margin, const Seeds& s, int needs,
                                      uint64_t* sweep) {
  const Boxes& b = g_boxes;
  __m256d F[8], Fabs[8];
  for (int k = 0; k < 8; ++k) {
    F[k] = _mm256_set1_pd(f[kForceOf[k]]);
    Fabs[k] = _mm256_set1_pd(std::fabs(f[kForceOf[k]]));
  }
  // A side not asked for is passed over everywhere: its seed lies beyond
  // every bound.
  const double inf = HUGE_VAL;
  Seeds t = s;
  const int need_lo[3] = {LM_NEED_SIGMA_MIN, LM_NEED_TAU_MIN, LM_NEED_SIGMA_V_MIN};
  const int need_hi[3] = {LM_NEED_SIGMA_MAX, LM_NEED_TAU_MAX, LM_NEED_SIGMA_V_MAX};
  for (int a = 0; a < 3; ++a) {
    if (!(needs & need_lo[a])) t.lo[a] = -inf;
    if (!(needs & need_hi[a])) t.hi[a] = inf;
  }
  const bool v_lo = (needs & LM_NEED_SIGMA_V_MIN) != 0;
  const __m256d ms = _mm256_set1_pd(margin[0]), mt = _mm256_set1_pd(margin[1]);
  const __m256d rel = _mm256_set1_pd(kRelMargin), tiny = _mm256_set1_pd(margin[2]);
  const __m256d three = _mm256_set1_pd(3.0), zero = _mm256_setzero_pd();
  const __m256d sign = _mm256_set1_pd(-0.0);
  const int groups = (b.n_blocks + 3) / 4;
  int skipped = 0;
  std::memset(sweep, 0, LM_BOUND_MASK_WORDS * sizeof(uint64_t));
  for (int g = 0; g < groups; ++g) {
    const __m256d start = _mm256_load_pd(b.start[g]);
    __m256d cs, hs, ct, ht;
    Centre_Half(b.centre[g], b.half[g], 0, F, Fabs, &cs, &hs);
    Centre_Half(b.centre[g], b.half[g], 4, F, Fabs, &ct, &ht);
    const __m256d s_hi = _mm256_add_pd(_mm256_add_pd(cs, hs), ms);
    const __m256d s_lo = _mm256_sub_pd(_mm256_sub_pd(cs, hs), ms);
    const __m256d t_hi = _mm256_add_pd(_mm256_add_pd(ct, ht), mt);
    const __m256d t_lo = _mm256_sub_pd(_mm256_sub_pd(ct, ht), mt);
    __m256d skip = _mm256_and_pd(Below(s_hi, t.hi[0], t.i_hi[0], start), Above(s_lo, t.lo[0], t.i_lo[0], start));
    skip = _mm256_and_pd(skip, _mm256_and_pd(Below(t_hi, t.hi[1], t.i_hi[1], start),
                                             Above(t_lo, t.lo[1], t.i_lo[1], start)));
    // sigma_v from the largest magnitudes of sigma and tau.
    const __m256d as = _mm256_max_pd(s_hi, _mm256_xor_pd(s_lo, sign));
    const __m256d at = _mm256_max_pd(t_hi, _mm256_xor_pd(t_lo, sign));
    __m256d v_hi = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(as, as), _mm256_mul_pd(_mm256_mul_pd(three, at), at)));
    v_hi = _mm256_add_pd(_mm256_add_pd(v_hi, _mm256_mul_pd(v_hi, rel)), tiny);
    skip = _mm256_and_pd(skip, Below(v_hi, t.hi[2], t.i_hi[2], start));
    if (v_lo) {
      // ... and from the smallest, where sigma or tau keep their sign.
      const __m256d ns = _mm256_max_pd(zero, _mm256_max_pd(s_lo, _mm256_xor_pd(s_hi, sign)));
      const __m256d nt = _mm256_max_pd(zero, _mm256_max_pd(t_lo, _mm256_xor_pd(t_hi, sign)));
      __m256d v = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(ns, ns), _mm256_mul_pd(_mm256_mul_pd(three, nt), nt)));
      v = _mm256_sub_pd(_mm256_sub_pd(v, _mm256_mul_pd(v, rel)), tiny);
      skip = _mm256_and_pd(skip, Above(v, t.lo[2], t.i_lo[2], start));
    }
    unsigned bits = ~unsigned(_mm256_movemask_pd(skip)) & 0xFu;
    const int first = 4 * g;
    if (first + 4 > b.n_blocks) bits &= (1u << (b.n_blocks - first)) - 1u;
    skipped += std::min(4, b.n_blocks - first) - __builtin_popcount(bits);
    sweep[first >> 6] |= uint64_t(bits) << (first & 63);
  }
  return skipped;
}
#endif

}  // namespace

bool Linienmodell_Blocks_To_Sweep(Linienmodell* lm, int n, int m, const double f[8], int needs,
                                  uint64_t sweep[LM_BOUND_MASK_WORDS], int* skipped) {
  if (skipped) *skipped = 0;
#if defined(LMBOUND_AVX2)
  if (m < 16 || (m & 3) || n < m || n > LINIENMODELL_POINTS) return false;
  Boxes& b = g_boxes;
  const unsigned version = Linienmodell_Version();
  if (!b.seen || b.version != version) {
    b.version = version;
    b.seen = true;
    b.made = false;
    return false;
  }
  if (!b.made || b.n != n || b.m != m) Make_Boxes(lm, n, m);
  if (!b.usable) return false;
  // A per table; its margin.
  double A[2] = {0.0, 0.0};
  bool zero[2] = {true, true};
  for (int k = 0; k < 8; ++k) {
    const double x = f[kForceOf[k]];
    A[k / 4] += std::fabs(x) * b.largest[k];
    if (x != 0.0 && b.largest[k] != 0.0) zero[k / 4] = false;
  }
  if (!(A[0] <= kLargest) || !(A[1] <= kLargest)) return false;
  for (int k = 0; k < 8; ++k)
    if (!std::isfinite(f[k])) return false;
  const double margin[3] = {zero[0] ? 0.0 : kRelMargin * A[0] + kAbsMargin,
                            zero[1] ? 0.0 : kRelMargin * A[1] + kAbsMargin,
                            zero[0] && zero[1] ? 0.0 : kAbsMargin};
  const Seeds s = Compute_Seeds(lm, n, f);
  const int k = Choose_Blocks(f, margin, s, needs, sweep);
  if (skipped) *skipped = k;
  return true;
#else
  (void)lm, (void)n, (void)m, (void)f, (void)needs, (void)sweep;
  return false;
#endif
}
