// numlines.cpp - readers of numbers from one line or across line ends.
#include <cstdio>
#include <cctype>

#include "kwxlib/scan.h"
#include "kwxlib/workfile.h"

namespace {

// One number at the start of a text, as sscanf's "%i" and "%lf" read it.
bool scan_text(const char *p, int *v) { return Scan_Text_Int(p, 0, v, nullptr) == 1; }
bool scan_text(const char *p, double *v) { return Scan_Text_Double(p, v, nullptr) == 1; }

// Parses up to count numbers of one line; the rest of the values become 0.
template <class T>
int read_number_line(FILE *file, T *values, int count) {
  char line[200];
  if (!file || !std::fgets(line, sizeof line, file)) {
    for (int i = 0; values && i < count; ++i) values[i] = 0;
    return 0;
  }
  if (count <= 0 || !values) return 1;
  int stored = 0;
  const char *p = line;
  while (stored < count) {
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (!*p) break;
    T v{};
    if (!scan_text(p, &v)) break;
    values[stored++] = v;
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
  }
  for (int i = stored; i < count; ++i) values[i] = 0;
  return 1;
}

template <class T>
int read_numbers(FILE *file, T *values, int count, const char *form) {
  if (!file || !values || count <= 0) return 0;
  int n = 0;
  while (n < count) {
    T v{};
    if (std::fscanf(file, form, &v) != 1) break;
    values[n++] = v;
  }
  for (int i = n; i < count; ++i) values[i] = 0;
  return n;
}

}  // namespace

int Read_Double_Line(FILE *file, double *values, int count) {
  return read_number_line(file, values, count);
}
int Read_Int_Line(FILE *file, int *values, int count) {
  return read_number_line(file, values, count);
}
int Read_Doubles(FILE *file, double *values, int count) {
  return read_numbers(file, values, count, " %lf");
}
int Read_Ints(FILE *file, int *values, int count) { return read_numbers(file, values, count, " %i"); }
