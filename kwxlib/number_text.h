// number_text.h - a number as a message shows it back to the user: the
// shortest digits that read as the same value, without an exponent, so
// that a refused value never looks like the bound beside it ("%g" turns
// 10000.001 into "10000" and 100000000 into "1e+08").
#pragma once

// The shortest decimal text that reads back as value (at most 17
// significant digits), in fixed notation while the magnitude lies between
// 1e-7 and 1e21 ("100000000", "10000.001", "0.000125"), beyond that with an
// exponent of its own digits only ("1e300", "-2.5e-12"); a value that
// reads as zero is "0"; "nan", "inf" and "-inf" as such.  Answers buffer.
const char* Number_Digits(double value, char* buffer, int size);

// The same for a single-precision value: the shortest text that reads back
// as that float (at most 9 significant digits).
const char* Float_Digits(float value, char* buffer, int size);
