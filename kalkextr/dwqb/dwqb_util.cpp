// dwqb_util.cpp - diagnostic writer, line interpolation, sort and callback
// helpers of the thin-walled section analysis.
#include "kalkextr/dwqb/dwqb_util.h"
#include "kwxlib/cpu_features.h"

#include <cstdarg>
#include <cstdio>

void DWQB_Message(const char* format, ...) {
  if (!format) return;
  va_list ap;
  va_start(ap, format);
  std::vfprintf(stdout, format, ap);
  va_end(ap);
  std::fflush(stdout);
}

double DWQB_Interpolate_Line_Value(double v_minus, double v_plus, double s, const double p[4]) {
  double f = ((1.0 + s) * v_plus + (1.0 - s) * v_minus) / 2.0;
  if (!p) return f;
  const double s2 = s * s;
  const double inner = (0.36 - s2) * (3125.0 / 384.0) * ((0.2 + s) * p[2] + (0.2 - s) * p[1]) +
                       (0.04 - s2) * (-3125.0 / 768.0) * ((s + 0.6) * p[3] + (0.6 - s) * p[0]);
  return f + (1.0 - s2) * inner;
}

namespace {
bool g_allow_avx2 = true;
}  // namespace

void DWQB_Allow_Avx2(bool allow) { g_allow_avx2 = allow; }

#if DWQB_AVX2
bool DWQB_Has_Avx2() { return Processor_Has_Avx2() && g_allow_avx2; }
#endif

int DWQB_Compare_First_Int(const void* a, const void* b) {
  const int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

int DWQB_Count_Line_Links(DWQB_ShearLink* link, void* counter) {
  if (link && link->line && counter) ++*static_cast<int*>(counter);
  return 1;
}
