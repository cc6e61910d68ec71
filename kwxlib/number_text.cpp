// number_text.cpp - the shortest digits of a number, for messages.
#include "kwxlib/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The significant digits (no trailing zeros, NUL terminated, at most 17)
// and the decimal exponent of the first one, of the shortest "%.*e" text
// that `same` accepts.
template <class Same>
void Shortest(double value, int most, Same same, char digits[18], int* exponent) {
  char text[48];
  for (int p = 1; p <= most; ++p) {
    std::snprintf(text, sizeof text, "%.*e", p - 1, value);
    if (p == most || same(std::strtod(text, nullptr))) break;
  }
  const char* e = std::strchr(text, 'e');
  *exponent = e ? std::atoi(e + 1) : 0;
  int n = 0;
  for (const char* c = text; c != e && *c && n < 17; ++c)
    if (*c >= '0' && *c <= '9') digits[n++] = *c;
  while (n > 1 && digits[n - 1] == '0') --n;
  digits[n] = '\0';
}

// Writes the digits with the point where the exponent puts it.
void Layout(bool negative, const char* digits, int exponent, char* out, size_t size) {
  const char* sign = negative ? "-" : "";
  const int n = int(std::strlen(digits));
  if (exponent >= 21 || exponent < -7) {
    if (n > 1) std::snprintf(out, size, "%s%c.%se%d", sign, digits[0], digits + 1, exponent);
    else std::snprintf(out, size, "%s%ce%d", sign, digits[0], exponent);
  } else if (n <= exponent + 1 || exponent < 0) {
    // zeros between the point and the digits, or after the digits
    char zeros[24];
    const int count = exponent < 0 ? -exponent - 1 : exponent + 1 - n;
    std::memset(zeros, '0', size_t(count));
    zeros[count] = '\0';
    if (exponent < 0) std::snprintf(out, size, "%s0.%s%s", sign, zeros, digits);
    else std::snprintf(out, size, "%s%s%s", sign, digits, zeros);
  } else {
    std::snprintf(out, size, "%s%.*s.%s", sign, exponent + 1, digits, digits + exponent + 1);
  }
}

template <class Same>
const char* Digits(double value, int most, Same same, char* buffer, int size) {
  if (!buffer || size <= 0) return buffer;
  char text[48];
  if (std::isnan(value)) std::snprintf(text, sizeof text, "nan");
  else if (std::isinf(value)) std::snprintf(text, sizeof text, "%s", value < 0 ? "-inf" : "inf");
  else if (value == 0) std::snprintf(text, sizeof text, "0");
  else {
    char digits[18];
    int exponent = 0;
    Shortest(value, most, same, digits, &exponent);
    Layout(value < 0, digits, exponent, text, sizeof text);
  }
  std::snprintf(buffer, size_t(size), "%s", text);
  return buffer;
}

}  // namespace

const char* Number_Digits(double value, char* buffer, int size) {
  return Digits(value, 17, [value](double back) { return back == value; }, buffer, size);
}

const char* Float_Digits(float value, char* buffer, int size) {
  return Digits(double(value), 9, [value](double back) { return float(back) == value; }, buffer, size);
}
