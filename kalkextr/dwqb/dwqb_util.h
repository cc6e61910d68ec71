// dwqb_util.h - small helpers of the thin-walled section analysis: the
// diagnostic writer, interpolation along a line, sort and callback helpers.
#pragma once

#include "kalkextr/dwqb/dwqb_values.h"

// Writes a formatted diagnostic line to the program's standard output.  The
// analysis reports failed intersections, inconsistent topology and buffer
// shortage this way and carries on with a fallback.
void DWQB_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The hottest steps of the calculation are compiled a second time for AVX2
// without fused multiply-add (the same operations and roundings in fewer
// instructions) and taken where the processor runs AVX2.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define DWQB_AVX2 1
#define DWQB_TARGET_AVX2 __attribute__((target("avx2")))
// Whether those forms are taken: the processor runs AVX2 and they are allowed.
bool DWQB_Has_Avx2();
#endif
// Allows (the default) or forbids the AVX2 forms, for the comparison of the
// two forms in the tests.
void DWQB_Allow_Avx2(bool allow);

// Value along a line from its end values (at s = -1 and 1) and four
// deviations p0..p3 from the straight interpolation at s = -0.6, -0.2, 0.2,
// 0.6: the degree-5 polynomial through those six points.
double DWQB_Interpolate_Line_Value(double v_minus, double v_plus, double s, const double p[4]);

// The same polynomial as weights of its six values at one s, for several
// values along a line at the same place.
struct DWQB_LineWeights {
  double minus, plus, p[4];
};
inline DWQB_LineWeights DWQB_Line_Weights(double s) {
  const double s2 = s * s, e = 1.0 - s2;
  const double a = e * (0.36 - s2) * (3125.0 / 384.0), b = e * (0.04 - s2) * (-3125.0 / 768.0);
  return {(1.0 - s) / 2.0, (1.0 + s) / 2.0, {b * (0.6 - s), a * (0.2 - s), a * (0.2 + s), b * (s + 0.6)}};
}
inline double DWQB_Weighted_Line_Value(const DWQB_LineWeights& w, double v_minus, double v_plus,
                                       const double p[4]) {
  return w.plus * v_plus + w.minus * v_minus + w.p[0] * p[0] + w.p[1] * p[1] + w.p[2] * p[2] +
         w.p[3] * p[3];
}

// std::fmin and std::fmax (a NaN yields the other value) without the call
// into the maths library.
inline double DWQB_Min(double a, double b) { return (b < a || a != a) ? b : a; }
inline double DWQB_Max(double a, double b) { return (b > a || a != a) ? b : a; }
// The same for an a that is a number (a running extreme that began with
// one): no test of a, one instruction.
inline double DWQB_Min_Of_Number(double a, double b) { return b < a ? b : a; }
inline double DWQB_Max_Of_Number(double a, double b) { return b > a ? b : a; }

// qsort comparison of entries that begin with an int: ascending by it.
int DWQB_Compare_First_Int(const void* a, const void* b);

// Per-link callback: adds 1 to *(int*)counter for a link that has a line.
// Always answers 1.
int DWQB_Count_Line_Links(DWQB_ShearLink* link, void* counter);
