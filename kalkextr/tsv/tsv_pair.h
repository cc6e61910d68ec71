// tsv_pair.h - two doubles worked on side by side (the top and the bottom
// flange of the plate model).  Every operation is the IEEE operation on each
// lane, so a lane holds the bits the same operations give one at a time;
// SSE2 where there is SSE2, plain doubles elsewhere (or with
// TSV_PAIR_SCALAR defined).
#pragma once

#include <cmath>

#if defined(__SSE2__) && !defined(TSV_PAIR_SCALAR)
#include <emmintrin.h>

struct TSV_Pair {
  __m128d v;
};
// A lane mask: all bits set where a comparison holds.
struct TSV_Mask {
  __m128d v;
};

inline TSV_Pair TSV_Pair_Of(double lo, double hi) { return {_mm_set_pd(hi, lo)}; }
inline double TSV_Lo(TSV_Pair p) { return _mm_cvtsd_f64(p.v); }
inline double TSV_Hi(TSV_Pair p) { return _mm_cvtsd_f64(_mm_unpackhi_pd(p.v, p.v)); }
inline TSV_Pair operator+(TSV_Pair a, TSV_Pair b) { return {_mm_add_pd(a.v, b.v)}; }
inline TSV_Pair operator-(TSV_Pair a, TSV_Pair b) { return {_mm_sub_pd(a.v, b.v)}; }
inline TSV_Pair operator*(TSV_Pair a, TSV_Pair b) { return {_mm_mul_pd(a.v, b.v)}; }
inline TSV_Pair operator/(TSV_Pair a, TSV_Pair b) { return {_mm_div_pd(a.v, b.v)}; }
inline TSV_Pair operator-(TSV_Pair a) { return {_mm_xor_pd(a.v, _mm_set1_pd(-0.0))}; }
inline TSV_Pair TSV_Abs(TSV_Pair a) { return {_mm_andnot_pd(_mm_set1_pd(-0.0), a.v)}; }
inline TSV_Pair TSV_Sqrt(TSV_Pair a) { return {_mm_sqrt_pd(a.v)}; }
inline TSV_Mask TSV_Less(TSV_Pair a, TSV_Pair b) { return {_mm_cmplt_pd(a.v, b.v)}; }
inline TSV_Mask TSV_Not_Zero(TSV_Pair a) { return {_mm_cmpneq_pd(a.v, _mm_setzero_pd())}; }
inline TSV_Mask TSV_Mask_Of(bool lo, bool hi) {
  return {_mm_castsi128_pd(_mm_set_epi64x(hi ? -1 : 0, lo ? -1 : 0))};
}
inline TSV_Pair TSV_Select(TSV_Mask m, TSV_Pair a, TSV_Pair b) {
  return {_mm_or_pd(_mm_and_pd(m.v, a.v), _mm_andnot_pd(m.v, b.v))};
}

#else

struct TSV_Pair {
  double lo, hi;
};
struct TSV_Mask {
  bool lo, hi;
};

inline TSV_Pair TSV_Pair_Of(double lo, double hi) { return {lo, hi}; }
inline double TSV_Lo(TSV_Pair p) { return p.lo; }
inline double TSV_Hi(TSV_Pair p) { return p.hi; }
inline TSV_Pair operator+(TSV_Pair a, TSV_Pair b) { return {a.lo + b.lo, a.hi + b.hi}; }
inline TSV_Pair operator-(TSV_Pair a, TSV_Pair b) { return {a.lo - b.lo, a.hi - b.hi}; }
inline TSV_Pair operator*(TSV_Pair a, TSV_Pair b) { return {a.lo * b.lo, a.hi * b.hi}; }
inline TSV_Pair operator/(TSV_Pair a, TSV_Pair b) { return {a.lo / b.lo, a.hi / b.hi}; }
inline TSV_Pair operator-(TSV_Pair a) { return {-a.lo, -a.hi}; }
inline TSV_Pair TSV_Abs(TSV_Pair a) { return {std::fabs(a.lo), std::fabs(a.hi)}; }
inline TSV_Pair TSV_Sqrt(TSV_Pair a) { return {std::sqrt(a.lo), std::sqrt(a.hi)}; }
inline TSV_Mask TSV_Less(TSV_Pair a, TSV_Pair b) { return {a.lo < b.lo, a.hi < b.hi}; }
inline TSV_Mask TSV_Not_Zero(TSV_Pair a) { return {a.lo != 0.0, a.hi != 0.0}; }
inline TSV_Mask TSV_Mask_Of(bool lo, bool hi) { return {lo, hi}; }
inline TSV_Pair TSV_Select(TSV_Mask m, TSV_Pair a, TSV_Pair b) {
  return {m.lo ? a.lo : b.lo, m.hi ? a.hi : b.hi};
}

#endif

inline TSV_Pair TSV_Splat(double x) { return TSV_Pair_Of(x, x); }
