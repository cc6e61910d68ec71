// negzero.h - the sign of a number that prints as zero: printf writes
// "-0.000" for every value with the sign bit set that rounds to zero
// (rounding noise of a sum, a negated zero).  A reader of a list or a
// protocol sees a zero, so the texts that reach them drop that sign.
#pragma once
#include <cstddef>
#include <cstdio>

// Drops the sign of every number in the text that reads "-0.0…0" (a minus,
// a zero, a point and only zeros after it, not part of a longer number or a
// word): after "= " the minus is removed, elsewhere (the columns of a table)
// it becomes a blank so that the columns stay aligned.  Edits the NUL
// terminated text in place and answers its new length.
size_t Drop_Negative_Zeros(char* text);

// fprintf of a literal format, with Drop_Negative_Zeros applied to the
// formatted text (at most 1023 characters); the count written or -1.
int Print_Unsigned_Zeros(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
