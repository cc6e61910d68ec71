// lmstress_sweep.cpp - the stress sweep of a line model: point by point, and
// two (SSE2) or four (AVX2) points at a time with the running extremes of
// the three tables in the lanes; four at a time also from rows of the
// coefficients kept for a model that does not change between sweeps.
//
// The wide sweeps find the first point of an extreme without a second pass
// over the table: they go in blocks of a few steps, and each lane notes the
// first point of the block in which its smallest (largest) value first
// appeared.  The first point of the table's extreme is then the first point
// from the earliest block noted by a lane that holds the extreme which
// compares equal to it (a zero of either sign matches a zero, as the scan
// counts it), at most one block of points on.  A table with a NaN is
// scanned as the definition does; sigma_v is NaN exactly where sigma or tau
// is.
#include "kalkextr/profil/lmstress_sweep.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kalkextr/dwqb/linienmodell.h"
#include "kwxlib/cpu_features.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define LMSWEEP_AVX2 1
#define LMSWEEP_TARGET_AVX2 __attribute__((target("avx2")))
#endif

namespace {

// The wide sweeps read the coefficients of sigma (c_N, c_M_eta, c_M_zeta,
// c_B) and of tau (c_V_eta, c_V_zeta, c_T, c_T_omega) as rows of four.
static_assert(offsetof(LinienmodellPunkt, c_M_eta) == offsetof(LinienmodellPunkt, c_N) + sizeof(double) &&
              offsetof(LinienmodellPunkt, c_M_zeta) == offsetof(LinienmodellPunkt, c_N) + 2 * sizeof(double) &&
              offsetof(LinienmodellPunkt, c_B) == offsetof(LinienmodellPunkt, c_N) + 3 * sizeof(double) &&
              offsetof(LinienmodellPunkt, c_V_zeta) == offsetof(LinienmodellPunkt, c_V_eta) + sizeof(double) &&
              offsetof(LinienmodellPunkt, c_T) == offsetof(LinienmodellPunkt, c_V_eta) + 2 * sizeof(double) &&
              offsetof(LinienmodellPunkt, c_T_omega) == offsetof(LinienmodellPunkt, c_V_eta) + 3 * sizeof(double),
              "coefficients in rows of four");

// Minimum, maximum and largest magnitude of one stress table with their
// points.
struct Extremes {
  double lo, hi;
  int i_lo = 0, i_hi = 0;
  explicit Extremes(double first) : lo(first), hi(first) {}
  void Take(double x, int i) {
    const bool below = x < lo;
    const bool above = !below && x > hi;
    lo = below ? x : lo;
    i_lo = below ? i : i_lo;
    hi = above ? x : hi;
    i_hi = above ? i : i_hi;
  }
  void Store(double* e, int* ei) const {
    e[0] = lo;
    ei[0] = i_lo;
    e[1] = hi;
    ei[1] = i_hi;
    if (std::fabs(lo) > std::fabs(hi)) {
      e[2] = std::fabs(lo);
      ei[2] = i_lo;
    } else {
      e[2] = std::fabs(hi);
      ei[2] = i_hi;
    }
  }
};

// The extremes by the scan itself.
Extremes Scan_Extremes(const double* v, int n) {
  Extremes e(v[0]);
  for (int i = 1; i < n; ++i) e.Take(v[i], i);
  return e;
}

inline void One_Point(const LinienmodellPunkt& p, const double* f, double* sigma, double* tau,
                      double* sigma_v) {
  const double sg = f[0] * p.c_N + f[4] * p.c_M_eta + f[5] * p.c_M_zeta + f[7] * p.c_B;
  const double t = f[1] * p.c_V_eta + f[2] * p.c_V_zeta + f[3] * p.c_T + f[6] * p.c_T_omega;
  *sigma = sg;
  *tau = t;
  *sigma_v = std::sqrt(sg * sg + 3.0 * t * t);
}

void Store_All(Linienmodell* lm, const Extremes& s, const Extremes& t, const Extremes& v) {
  s.Store(&lm->extreme[0], &lm->extreme_index[0]);
  t.Store(&lm->extreme[3], &lm->extreme_index[3]);
  v.Store(&lm->extreme[6], &lm->extreme_index[6]);
}

void Scalar_Sweep(Linienmodell* lm, int n, const double* f) {
  for (int i = 0; i < n; ++i) One_Point(lm->point[i], f, &lm->sigma[i], &lm->tau[i], &lm->sigma_v[i]);
  Store_All(lm, Scan_Extremes(lm->sigma, n), Scan_Extremes(lm->tau, n), Scan_Extremes(lm->sigma_v, n));
}

// What the lanes of a wide sweep hold for one table: the smallest and
// largest value of each lane and the first point of the block where the
// lane first reached it (as a double, exact).
struct LaneTable {
  double lo[4], hi[4];
  double from_lo[4], from_hi[4];
};

// The first point from k on that holds x (one is there; a zero of either
// sign matches a zero), four points at a time.
int First_Equal_From(const double* v, int n, int k, double x) {
#if defined(__SSE2__)
  const __m128d want = _mm_set1_pd(x);
  for (; k + 3 < n; k += 4) {
    const int m = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(v + k), want)) |
                  (_mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(v + k + 2), want)) << 2);
    if (m) return k + __builtin_ctz(unsigned(m));
  }
#endif
  while (k < n - 1 && v[k] != x) ++k;
  return k;
}

#if defined(LMSWEEP_AVX2)
int First_Equal_From_4(const double* v, int n, int k, double x);
#endif

// The first point of the table's smallest (low) or largest value from the
// lanes and the points after the full steps (from `tail` on).
int First_Point(const double* v, int n, int width, const double* lane, const double* from, int tail,
                bool low) {
  double m = lane[0];
  for (int j = 1; j < width; ++j) m = (low ? lane[j] < m : lane[j] > m) ? lane[j] : m;
  for (int i = tail; i < n; ++i) m = (low ? v[i] < m : v[i] > m) ? v[i] : m;
  // The first m lies in the earliest block that a lane holding m noted (no
  // point before it holds m), or after the full steps when no lane holds it.
  int k = tail;
  for (int j = 0; j < width; ++j)
    if (lane[j] == m) k = std::min(k, static_cast<int>(from[j]));
#if defined(LMSWEEP_AVX2)
  if (width == 4) return First_Equal_From_4(v, n, k < n ? k : 0, m);
#endif
  return First_Equal_From(v, n, k < n ? k : 0, m);
}

Extremes Lane_Extremes(const double* v, int n, int width, const LaneTable& t, int tail) {
  Extremes e(v[0]);
  e.i_lo = First_Point(v, n, width, t.lo, t.from_lo, tail, true);
  e.lo = v[e.i_lo];
  e.i_hi = First_Point(v, n, width, t.hi, t.from_hi, tail, false);
  e.hi = v[e.i_hi];
  return e;
}

// The end of a wide sweep: the points after the full steps one by one,
// then the extremes from the lanes, or by the scan when a NaN showed.
void Finish_Wide(Linienmodell* lm, int n, const double* f, int width, int tail, const LaneTable* t,
                 bool nan) {
  for (int i = tail; i < n; ++i) {
    One_Point(lm->point[i], f, &lm->sigma[i], &lm->tau[i], &lm->sigma_v[i]);
    nan = nan || std::isnan(lm->sigma_v[i]);
  }
  if (nan) {
    Store_All(lm, Scan_Extremes(lm->sigma, n), Scan_Extremes(lm->tau, n), Scan_Extremes(lm->sigma_v, n));
    return;
  }
  Store_All(lm, Lane_Extremes(lm->sigma, n, width, t[0], tail), Lane_Extremes(lm->tau, n, width, t[1], tail),
            Lane_Extremes(lm->sigma_v, n, width, t[2], tail));
}

// Steps per block of the wide sweeps: a found extreme is looked up among at
// most this many steps of points.  The four-point sweep looks them up four
// points at a time as well and goes in longer blocks.
constexpr int kBlockSteps = 8;
constexpr int kBlockSteps4 = 16;

#if defined(__SSE2__)
// Two points: the weighted sums of both in the two lanes.
struct Stress2 {
  __m128d s, t, v;
};

// The products of the rows of four coefficients of a and b (from `first`
// on) with the forces (f01: the first two, f23: the last two), summed per
// point from the first product to the last.
inline __m128d Row_Sums_2(const LinienmodellPunkt& a, const LinienmodellPunkt& b,
                          const double LinienmodellPunkt::*first, __m128d f01, __m128d f23) {
  const double* ra = &(a.*first);
  const double* rb = &(b.*first);
  const __m128d a01 = _mm_mul_pd(f01, _mm_loadu_pd(ra)), a23 = _mm_mul_pd(f23, _mm_loadu_pd(ra + 2));
  const __m128d b01 = _mm_mul_pd(f01, _mm_loadu_pd(rb)), b23 = _mm_mul_pd(f23, _mm_loadu_pd(rb + 2));
  return _mm_add_pd(_mm_add_pd(_mm_add_pd(_mm_unpacklo_pd(a01, b01), _mm_unpackhi_pd(a01, b01)),
                               _mm_unpacklo_pd(a23, b23)),
                    _mm_unpackhi_pd(a23, b23));
}

// F: (N, M_y), (M_z, M_w), (V_y, V_z), (M_xp, M_xs) in the order of the
// point's coefficients, and 3.
inline Stress2 Stresses_2(const LinienmodellPunkt& a, const LinienmodellPunkt& b, const __m128d* F) {
  const __m128d sg = Row_Sums_2(a, b, &LinienmodellPunkt::c_N, F[0], F[1]);
  const __m128d t = Row_Sums_2(a, b, &LinienmodellPunkt::c_V_eta, F[2], F[3]);
  const __m128d sv = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(sg, sg), _mm_mul_pd(_mm_mul_pd(F[4], t), t)));
  return {sg, t, sv};
}

// Running extremes of one table in two lanes.
struct Lanes2 {
  __m128d lo, hi, from_lo, from_hi;
  void Start(__m128d lo0, __m128d hi0) {
    lo = lo0;
    hi = hi0;
    from_lo = from_hi = _mm_setzero_pd();
  }
  // The block from point k with its own extremes.
  void Take(__m128d blo, __m128d bhi, __m128d k) {
    from_lo = _mm_max_pd(from_lo, _mm_and_pd(_mm_cmplt_pd(blo, lo), k));
    lo = _mm_min_pd(blo, lo);
    from_hi = _mm_max_pd(from_hi, _mm_and_pd(_mm_cmpgt_pd(bhi, hi), k));
    hi = _mm_max_pd(bhi, hi);
  }
  void Out(LaneTable& t) const {
    _mm_storeu_pd(t.lo, lo);
    _mm_storeu_pd(t.hi, hi);
    _mm_storeu_pd(t.from_lo, from_lo);
    _mm_storeu_pd(t.from_hi, from_hi);
  }
};

void Sweep_2(Linienmodell* lm, int n, const double* f) {
  const __m128d F[5] = {_mm_setr_pd(f[0], f[4]), _mm_setr_pd(f[5], f[7]), _mm_setr_pd(f[1], f[2]),
                        _mm_setr_pd(f[3], f[6]), _mm_set1_pd(3.0)};
  const LinienmodellPunkt* pt = lm->point;
  double *sigma = lm->sigma, *tau = lm->tau, *sigma_v = lm->sigma_v;
  const int m = n & ~1;
  Lanes2 L[3];
  __m128d nan_sum = _mm_setzero_pd();
  for (int k = 0; k < m; k += 2 * kBlockSteps) {
    const int e = std::min(k + 2 * kBlockSteps, m);
    Stress2 p = Stresses_2(pt[k], pt[k + 1], F);
    _mm_storeu_pd(sigma + k, p.s);
    _mm_storeu_pd(tau + k, p.t);
    _mm_storeu_pd(sigma_v + k, p.v);
    __m128d lo_s = p.s, hi_s = p.s, lo_t = p.t, hi_t = p.t, lo_v = p.v, hi_v = p.v;
    nan_sum = _mm_add_pd(nan_sum, p.v);
    for (int i = k + 2; i < e; i += 2) {
      p = Stresses_2(pt[i], pt[i + 1], F);
      _mm_storeu_pd(sigma + i, p.s);
      _mm_storeu_pd(tau + i, p.t);
      _mm_storeu_pd(sigma_v + i, p.v);
      lo_s = _mm_min_pd(p.s, lo_s);
      hi_s = _mm_max_pd(p.s, hi_s);
      lo_t = _mm_min_pd(p.t, lo_t);
      hi_t = _mm_max_pd(p.t, hi_t);
      lo_v = _mm_min_pd(p.v, lo_v);
      hi_v = _mm_max_pd(p.v, hi_v);
      nan_sum = _mm_add_pd(nan_sum, p.v);
    }
    if (k == 0) {
      L[0].Start(lo_s, hi_s);
      L[1].Start(lo_t, hi_t);
      L[2].Start(lo_v, hi_v);
    } else {
      const __m128d at = _mm_set1_pd(k);
      L[0].Take(lo_s, hi_s, at);
      L[1].Take(lo_t, hi_t, at);
      L[2].Take(lo_v, hi_v, at);
    }
  }
  LaneTable t[3];
  for (int a = 0; a < 3; ++a) L[a].Out(t[a]);
  // sigma_v >= 0: the sum is NaN exactly when one of them is.
  const bool nan = _mm_movemask_pd(_mm_cmpunord_pd(nan_sum, nan_sum)) != 0;
  Finish_Wide(lm, n, f, 2, m, t, nan);
}
#endif

#if defined(LMSWEEP_AVX2)
// Four points a, b, c, d (p[0] to p[3]): the four products of each point's
// row of four coefficients (from `first` on) with the forces fr, summed per
// point from the first product to the last, as one point alone sums them.
LMSWEEP_TARGET_AVX2 inline __m256d Row_Sums_4(const LinienmodellPunkt* p, const double LinienmodellPunkt::*first,
                                              __m256d fr) {
  const __m256d pa = _mm256_mul_pd(fr, _mm256_loadu_pd(&(p[0].*first)));
  const __m256d pb = _mm256_mul_pd(fr, _mm256_loadu_pd(&(p[1].*first)));
  const __m256d pc = _mm256_mul_pd(fr, _mm256_loadu_pd(&(p[2].*first)));
  const __m256d pd = _mm256_mul_pd(fr, _mm256_loadu_pd(&(p[3].*first)));
  const __m256d ab02 = _mm256_unpacklo_pd(pa, pb), ab13 = _mm256_unpackhi_pd(pa, pb);
  const __m256d cd02 = _mm256_unpacklo_pd(pc, pd), cd13 = _mm256_unpackhi_pd(pc, pd);
  const __m256d t0 = _mm256_permute2f128_pd(ab02, cd02, 0x20), t2 = _mm256_permute2f128_pd(ab02, cd02, 0x31);
  const __m256d t1 = _mm256_permute2f128_pd(ab13, cd13, 0x20), t3 = _mm256_permute2f128_pd(ab13, cd13, 0x31);
  return _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(t0, t1), t2), t3);
}

struct Stress4 {
  __m256d s, t, v;
};

// F: the forces of sigma (N, M_y, M_z, M_w) in the order of the point's
// coefficients c_N, c_M_eta, c_M_zeta, c_B; those of tau (V_y, V_z, M_xp,
// M_xs) in the order of c_V_eta, c_V_zeta, c_T, c_T_omega; and 3.
LMSWEEP_TARGET_AVX2 inline Stress4 Stresses_4(const LinienmodellPunkt* p, const __m256d* F) {
  const __m256d sg = Row_Sums_4(p, &LinienmodellPunkt::c_N, F[0]);
  const __m256d t = Row_Sums_4(p, &LinienmodellPunkt::c_V_eta, F[1]);
  const __m256d sv =
      _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(sg, sg), _mm256_mul_pd(_mm256_mul_pd(F[2], t), t)));
  return {sg, t, sv};
}

struct Lanes4 {
  __m256d lo, hi, from_lo, from_hi;
};

LMSWEEP_TARGET_AVX2 inline void Take_4(Lanes4& l, __m256d blo, __m256d bhi, __m256d k) {
  l.from_lo = _mm256_max_pd(l.from_lo, _mm256_and_pd(_mm256_cmp_pd(blo, l.lo, _CMP_LT_OQ), k));
  l.lo = _mm256_min_pd(blo, l.lo);
  l.from_hi = _mm256_max_pd(l.from_hi, _mm256_and_pd(_mm256_cmp_pd(bhi, l.hi, _CMP_GT_OQ), k));
  l.hi = _mm256_max_pd(bhi, l.hi);
}

// The full steps of four points of a sweep, the stresses of four points
// from k on given by source(k): the tables written, the lanes into t.
// True when a NaN showed.
template <class Source>
LMSWEEP_TARGET_AVX2 inline bool Lanes_4(Linienmodell* lm, int m, const Source& source, LaneTable* t) {
  double *sigma = lm->sigma, *tau = lm->tau, *sigma_v = lm->sigma_v;
  Lanes4 L[3];
  __m256d nan_sum = _mm256_setzero_pd();
  for (int k = 0; k < m; k += 4 * kBlockSteps4) {
    const int e = std::min(k + 4 * kBlockSteps4, m);
    Stress4 p = source(k);
    _mm256_storeu_pd(sigma + k, p.s);
    _mm256_storeu_pd(tau + k, p.t);
    _mm256_storeu_pd(sigma_v + k, p.v);
    __m256d lo_s = p.s, hi_s = p.s, lo_t = p.t, hi_t = p.t, lo_v = p.v, hi_v = p.v;
    nan_sum = _mm256_add_pd(nan_sum, p.v);
    for (int i = k + 4; i < e; i += 4) {
      p = source(i);
      _mm256_storeu_pd(sigma + i, p.s);
      _mm256_storeu_pd(tau + i, p.t);
      _mm256_storeu_pd(sigma_v + i, p.v);
      lo_s = _mm256_min_pd(p.s, lo_s);
      hi_s = _mm256_max_pd(p.s, hi_s);
      lo_t = _mm256_min_pd(p.t, lo_t);
      hi_t = _mm256_max_pd(p.t, hi_t);
      lo_v = _mm256_min_pd(p.v, lo_v);
      hi_v = _mm256_max_pd(p.v, hi_v);
      nan_sum = _mm256_add_pd(nan_sum, p.v);
    }
    if (k == 0) {
      const __m256d zero = _mm256_setzero_pd();
      L[0] = {lo_s, hi_s, zero, zero};
      L[1] = {lo_t, hi_t, zero, zero};
      L[2] = {lo_v, hi_v, zero, zero};
    } else {
      const __m256d at = _mm256_set1_pd(k);
      Take_4(L[0], lo_s, hi_s, at);
      Take_4(L[1], lo_t, hi_t, at);
      Take_4(L[2], lo_v, hi_v, at);
    }
  }
  for (int a = 0; a < 3; ++a) {
    _mm256_storeu_pd(t[a].lo, L[a].lo);
    _mm256_storeu_pd(t[a].hi, L[a].hi);
    _mm256_storeu_pd(t[a].from_lo, L[a].from_lo);
    _mm256_storeu_pd(t[a].from_hi, L[a].from_hi);
  }
  const bool nan = _mm256_movemask_pd(_mm256_cmp_pd(nan_sum, nan_sum, _CMP_UNORD_Q)) != 0;
  // The rest is SSE2 code: clean upper halves spare it the transition.
  _mm256_zeroupper();
  return nan;
}

// Four points at a time from the point table.
struct PointSource {
  const LinienmodellPunkt* pt;
  __m256d F[3];
  LMSWEEP_TARGET_AVX2 Stress4 operator()(int k) const { return Stresses_4(pt + k, F); }
};

LMSWEEP_TARGET_AVX2 void Sweep_4(Linienmodell* lm, int n, const double* f) {
  const PointSource source{lm->point,
                           {_mm256_setr_pd(f[0], f[4], f[5], f[7]), _mm256_setr_pd(f[1], f[2], f[3], f[6]),
                            _mm256_set1_pd(3.0)}};
  const int m = n & ~3;
  LaneTable t[3];
  const bool nan = Lanes_4(lm, m, source, t);
  Finish_Wide(lm, n, f, 4, m, t, nan);
}

// The stress coefficients of the model in rows, one row per coefficient in
// the order of the point (c_N, c_M_eta, c_M_zeta, c_B, c_V_eta, c_V_zeta,
// c_T, c_T_omega): four points are read with one load per coefficient, and
// no lanes have to be exchanged.  Made at the first sweep of a model (of a
// version of the store) and kept until the store changes.
struct CoefficientRows {
  unsigned version = 0;
  int n = -1;
  bool bounded = false;  // every coefficient within kBound
  alignas(32) double c[8][LINIENMODELL_POINTS];
};

CoefficientRows g_rows;

// Forces and coefficients within this bound give no NaN: a product stays
// below 2^1000 and a sum of four is finite; sigma_v may overflow to
// infinity but not become NaN.
constexpr double kBound = 0x1p500;

const CoefficientRows& Rows_Of(const Linienmodell* lm, int n) {
  CoefficientRows& r = g_rows;
  const unsigned version = Linienmodell_Version();
  if (r.n != n || r.version != version) {
    bool bounded = true;
    for (int i = 0; i < n; ++i) {
      const double* c = &lm->point[i].c_N;
      for (int k = 0; k < 8; ++k) {
        r.c[k][i] = c[k];
        bounded = bounded && std::fabs(c[k]) <= kBound;
      }
    }
    r.bounded = bounded;
    r.n = n;
    r.version = version;
  }
  return r;
}

// Four points at a time from the rows: per lane the products and sums of
// One_Point in its order (the sums of Stresses_4).
struct RowSource {
  const CoefficientRows& r;
  __m256d F[9];  // the eight forces and 3
  LMSWEEP_TARGET_AVX2 Stress4 operator()(int k) const {
    const __m256d sg = _mm256_add_pd(
        _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(F[0], _mm256_load_pd(r.c[0] + k)),
                                    _mm256_mul_pd(F[4], _mm256_load_pd(r.c[1] + k))),
                      _mm256_mul_pd(F[5], _mm256_load_pd(r.c[2] + k))),
        _mm256_mul_pd(F[7], _mm256_load_pd(r.c[3] + k)));
    const __m256d t = _mm256_add_pd(
        _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(F[1], _mm256_load_pd(r.c[4] + k)),
                                    _mm256_mul_pd(F[2], _mm256_load_pd(r.c[5] + k))),
                      _mm256_mul_pd(F[3], _mm256_load_pd(r.c[6] + k))),
        _mm256_mul_pd(F[6], _mm256_load_pd(r.c[7] + k)));
    const __m256d sv =
        _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(sg, sg), _mm256_mul_pd(_mm256_mul_pd(F[8], t), t)));
    return {sg, t, sv};
  }
};

LMSWEEP_TARGET_AVX2 void Sweep_4_Rows(Linienmodell* lm, int n, const double* f) {
  RowSource source{Rows_Of(lm, n), {}};
  for (int k = 0; k < 8; ++k) source.F[k] = _mm256_set1_pd(f[k]);
  source.F[8] = _mm256_set1_pd(3.0);
  const int m = n & ~3;
  LaneTable t[3];
  if (Lanes_4(lm, m, source, t)) {
    // Which of two NaNs a sum or product passes on depends on the order of
    // its operands, which the compiler may choose: the sweep of the points
    // gives the tables their NaNs.
    Sweep_4(lm, n, f);
    return;
  }
  Finish_Wide(lm, n, f, 4, m, t, false);
}

// First_Equal_From four points at a time.
LMSWEEP_TARGET_AVX2 int First_Equal_From_4(const double* v, int n, int k, double x) {
  const __m256d want = _mm256_set1_pd(x);
  for (; k + 3 < n; k += 4) {
    const int m = _mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(v + k), want, _CMP_EQ_OQ));
    if (m) return k + __builtin_ctz(unsigned(m));
  }
  while (k < n - 1 && v[k] != x) ++k;
  return k;
}

// What the lanes of the sweep of the values hold: the smallest and the
// largest sigma, the largest magnitude of tau, the largest sigma_v.
struct ValueLanes {
  double lo_s[4], hi_s[4], abs_t[4], hi_v[4];
};

// The full steps of four points of the sweep of the values: the tables
// written, the lanes into t.  With `watch_nan` true when a NaN showed,
// without (for stresses that cannot be NaN) false.
template <bool watch_nan>
LMSWEEP_TARGET_AVX2 inline bool Value_Lanes_4(Linienmodell* lm, int m, const RowSource& source, ValueLanes& t) {
  double *sigma = lm->sigma, *tau = lm->tau, *sigma_v = lm->sigma_v;
  const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFll));
  Stress4 p = source(0);
  _mm256_storeu_pd(sigma, p.s);
  _mm256_storeu_pd(tau, p.t);
  _mm256_storeu_pd(sigma_v, p.v);
  __m256d lo_s = p.s, hi_s = p.s, abs_t = _mm256_and_pd(p.t, magnitude), hi_v = p.v, nan_sum = p.v;
  for (int i = 4; i < m; i += 4) {
    p = source(i);
    _mm256_storeu_pd(sigma + i, p.s);
    _mm256_storeu_pd(tau + i, p.t);
    _mm256_storeu_pd(sigma_v + i, p.v);
    lo_s = _mm256_min_pd(p.s, lo_s);
    hi_s = _mm256_max_pd(p.s, hi_s);
    abs_t = _mm256_max_pd(_mm256_and_pd(p.t, magnitude), abs_t);
    hi_v = _mm256_max_pd(p.v, hi_v);
    if (watch_nan) nan_sum = _mm256_add_pd(nan_sum, p.v);
  }
  _mm256_storeu_pd(t.lo_s, lo_s);
  _mm256_storeu_pd(t.hi_s, hi_s);
  _mm256_storeu_pd(t.abs_t, abs_t);
  _mm256_storeu_pd(t.hi_v, hi_v);
  const bool nan = watch_nan && _mm256_movemask_pd(_mm256_cmp_pd(nan_sum, nan_sum, _CMP_UNORD_Q)) != 0;
  _mm256_zeroupper();
  return nan;
}

// The smallest (low) or largest value of a table from the lanes and the
// points after the full steps (from `tail` on), as the scan finds it: a
// zero is looked up for the sign of the first zero.
LMSWEEP_TARGET_AVX2 double Lane_Value(const double* v, int n, const double* lane, int tail, bool low) {
  double m = lane[0];
  for (int j = 1; j < 4; ++j) m = (low ? lane[j] < m : lane[j] > m) ? lane[j] : m;
  for (int i = tail; i < n; ++i) m = (low ? v[i] < m : v[i] > m) ? v[i] : m;
  return m == 0.0 ? v[First_Equal_From_4(v, n, 0, m)] : m;
}

// The largest of the lanes and of the points from `tail` on (none below
// zero, no zero with a sign: any of equal values).
double Lane_Max(const double* v, int n, const double* lane, int tail, bool magnitude) {
  double m = lane[0];
  for (int j = 1; j < 4; ++j) m = lane[j] > m ? lane[j] : m;
  for (int i = tail; i < n; ++i) {
    const double x = magnitude ? std::fabs(v[i]) : v[i];
    m = x > m ? x : m;
  }
  return m;
}

LMSWEEP_TARGET_AVX2 void Sweep_4_Rows_Values(Linienmodell* lm, int n, const double* f) {
  RowSource source{Rows_Of(lm, n), {}};
  for (int k = 0; k < 8; ++k) source.F[k] = _mm256_set1_pd(f[k]);
  source.F[8] = _mm256_set1_pd(3.0);
  const int m = n & ~3;
  ValueLanes t;
  bool bounded = source.r.bounded;
  for (int k = 0; k < 8; ++k) bounded = bounded && std::fabs(f[k]) <= kBound;
  bool nan = bounded ? Value_Lanes_4<false>(lm, m, source, t) : Value_Lanes_4<true>(lm, m, source, t);
  for (int i = m; i < n && !nan; ++i) {
    One_Point(lm->point[i], f, &lm->sigma[i], &lm->tau[i], &lm->sigma_v[i]);
    nan = std::isnan(lm->sigma_v[i]);
  }
  if (nan) {
    // As Sweep_4_Rows: the tables from the points, the extremes by the scan.
    Sweep_4(lm, n, f);
    return;
  }
  // sigma: the smallest, the largest and the larger magnitude of the two
  // as the scan gives them; tau: the largest magnitude (of the smallest or
  // the largest value, as the scan gives it); sigma_v (>= +0): the largest.
  Extremes s(Lane_Value(lm->sigma, n, t.lo_s, m, true));
  s.hi = Lane_Value(lm->sigma, n, t.hi_s, m, false);
  s.i_lo = s.i_hi = -1;
  s.Store(&lm->extreme[0], &lm->extreme_index[0]);
  const double nan_value = std::nan("");
  lm->extreme[LM_TAU_MIN] = lm->extreme[LM_TAU_MAX] = lm->extreme[LM_SIGMA_V_MIN] = nan_value;
  lm->extreme[LM_TAU_ABS] = Lane_Max(lm->tau, n, t.abs_t, m, true);
  lm->extreme[LM_SIGMA_V_MAX] = lm->extreme[LM_SIGMA_V_ABS] = Lane_Max(lm->sigma_v, n, t.hi_v, m, false);
  for (int a = 3; a < 9; ++a) lm->extreme_index[a] = -1;
}

bool Has_Avx2() { return Processor_Has_Avx2(); }
#endif

int g_width = 0;

// The widest sweep up to `want` that this build and processor run.
int Usable_Width(int want) {
#if defined(LMSWEEP_AVX2)
  if (want >= 4 && Has_Avx2()) return 4;
#endif
#if defined(__SSE2__)
  if (want >= 2) return 2;
#endif
  return 1;
}

}  // namespace

int Set_Linienmodell_Sweep_Width(int width) {
  const int old = g_width;
  g_width = width;
  return old;
}

int Linienmodell_Sweep_Width() { return Usable_Width(g_width == 0 ? 4 : g_width); }

void Sweep_Linienmodell_Stresses(Linienmodell* lm, int n, const double f[8]) {
  const int width = Linienmodell_Sweep_Width();
#if defined(LMSWEEP_AVX2)
  if (width >= 4 && n >= 8) {
    Sweep_4(lm, n, f);
    return;
  }
#endif
#if defined(__SSE2__)
  if (width >= 2 && n >= 4) {
    Sweep_2(lm, n, f);
    return;
  }
#endif
  (void)width;
  Scalar_Sweep(lm, n, f);
}

void Sweep_Linienmodell_Stress_Values_Kept(Linienmodell* lm, int n, const double f[8]) {
#if defined(LMSWEEP_AVX2)
  if (Linienmodell_Sweep_Width() >= 4 && n >= 8) {
    Sweep_4_Rows_Values(lm, n, f);
    return;
  }
#endif
  Sweep_Linienmodell_Stresses(lm, n, f);
}

void Sweep_Linienmodell_Stresses_Kept(Linienmodell* lm, int n, const double f[8]) {
#if defined(LMSWEEP_AVX2)
  if (Linienmodell_Sweep_Width() >= 4 && n >= 8) {
    Sweep_4_Rows(lm, n, f);
    return;
  }
#endif
  Sweep_Linienmodell_Stresses(lm, n, f);
}
