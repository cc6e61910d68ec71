// Label formats of scales.
#include "platform/ui_runtime/numformat_label.h"

#include <cmath>
#include <cstdio>
#include <cstring>

void numberFormat(double low, double high, int, int, int digits, int, char* format) {
  if (!format) return;
  if (digits < 1) digits = 1;
  if (digits > 9) digits = 9;
  const double m = std::fmax(std::fabs(low), std::fabs(high));
  if (!(m > 0) || !std::isfinite(m)) {
    std::snprintf(format, 30, "%%.%df", 0);
    return;
  }
  const int e = int(std::floor(std::log10(m)));
  if (e >= 7 || e < -4) {
    std::snprintf(format, 30, "%% .%dG", digits);
    return;
  }
  int decimals = digits - 1 - e;
  if (decimals < 0) decimals = 0;
  std::snprintf(format, 30, "%%.%df", decimals);
}

namespace {
// "%" [" "] ["." digits] one of f, G: what numberFormat writes.
bool Own_Format(const char* f) {
  if (!f || *f++ != '%') return false;
  if (*f == ' ') ++f;
  if (*f == '.') {
    ++f;
    if (*f < '0' || *f > '9') return false;
    while (*f >= '0' && *f <= '9') ++f;
  }
  if (*f != 'f' && *f != 'G' && *f != 'g') return false;
  return f[1] == 0;
}
}  // namespace

const char* formatNumberFormat(const char* format, double value, int) {
  static char text[64];
  std::snprintf(text, sizeof text, Own_Format(format) ? format : "%g", value);
  return text;
}
