// numformat_label.h - label formats of the UI runtime: a printf format for
// the numbers of a scale between two values, and the formatting of a value
// with such a format.
#pragma once

// Writes into format (30 bytes) a format for values between low and high:
// fixed notation with enough decimals for `digits` significant digits of
// the larger magnitude, or "% .<digits>G" for very large or very small
// values.  kind and minDigits are the runtime's layout choices.
void numberFormat(double low, double high, int flags, int kind, int digits, int minDigits, char* format);

// The value written with a format of numberFormat; any other format (or
// none) is replaced by "%g".  The text lives until the next call.
const char* formatNumberFormat(const char* format, double value, int flags);
