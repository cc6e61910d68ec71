// scan.h - number readers that take exactly what fscanf/sscanf take.
//
// Scan_Int(f, &v) behaves as fscanf(f, " %d", &v) == 1, Scan_Double as
// " %lf" and Scan_Float as " %f": the same characters are consumed (also on
// a failed read), the same value is stored (bit for bit; the text is
// converted by strtol/strtod/strtof, or for a plain short decimal by one
// exactly rounded operation that gives the same value), and nothing is
// stored when the read fails.  They avoid the format interpretation and
// argument handling of the scanf family, which dominate when a file holds
// many thousands of numbers.
//
// The text variants read from a string instead (its end counts as end of
// file) and report where the read stopped: Scan_Text_Int with base 10 is
// sscanf's "%d", with base 0 its "%i"; Scan_Text_Double is "%lf".
#pragma once

#include <cstdio>

int Scan_Int(FILE *file, int *value);        // 1 when a number was read
int Scan_Double(FILE *file, double *value);  // 1 when a number was read
int Scan_Float(FILE *file, float *value);    // 1 when a number was read

// Several numbers in a row, as one fscanf with n conversions: 1 when all n
// were read (the first ones stay stored when a later one fails).
int Scan_Ints(FILE *file, int *values, int n);

int Scan_Text_Int(const char *text, int base, int *value, const char **end);
int Scan_Text_Double(const char *text, double *value, const char **end);
