// fixedfmt.h - "%.<d>f" of a double without the C library's printf, for the
// writers of long number files: the same characters as printf gives in the
// default rounding mode (the exact binary value rounded to d decimals, a
// tie to the even digit, "-" for every value with the sign bit set).
#pragma once
#include <cstddef>

// Writes x with `decimals` (0..6) decimals and a terminating NUL into out
// (at least 32 characters); the count of characters, or -1 (nothing written)
// when x is not finite or its magnitude is 1e12 or more: the caller then
// formats it with printf.
int Format_Fixed(double x, int decimals, char* out);

// "%d" of v into out (at least 12 characters) with a NUL; the count.
int Format_Int(int v, char* out);
