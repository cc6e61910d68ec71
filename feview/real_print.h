// real_print.h - the text of a real under the fixed formats "%.*f", "%.*e"
// ("%.*E") and "%.*g" ("%.*G"), byte for byte what the C library's snprintf
// writes for them, without its general road: the digits come from the exact
// value of the double in 128-bit integers, rounded to nearest with ties to
// even as the C library rounds in the default rounding mode.  What lies
// outside that road (another rounding mode, infinities and NaN, a precision
// above kRealPrintFastPrecision, a value whose scaled digits do not fit 128
// bits, a buffer too small) is handed to snprintf itself, so that every
// value prints as snprintf prints it.  The result lists print millions of
// reals; the general road costs several times the whole calculation.
// std::to_chars with a precision writes the same bytes, but slower: through
// it alone the save of the calculated component (bench_whole_calculation,
// BM_SaveAgainstCalculation) took about a fifth longer, and with it for the
// values that are no floats still longer than with the digits made here.
#pragma once

#include <cstddef>

// Precisions up to this go the fast road.
constexpr int kRealPrintFastPrecision = 36;

// Each writes what snprintf(out, size, FORMAT, precision, value) writes and
// answers what it answers (the length of the whole text, which is size or
// more when the text was cut), FORMAT being "%.*f", "%.*e" / "%.*E" or
// "%.*g" / "%.*G".  precision < 0 stands for the default of 6.
int Print_Real_Fixed(char* out, size_t size, double value, int precision);
int Print_Real_Exponent(char* out, size_t size, double value, int precision, bool upper = false);
int Print_Real_General(char* out, size_t size, double value, int precision, bool upper = false);

// The reference road of the output list, for the tests: while on, every
// real goes through snprintf itself and the writers of the result tables
// take their general roads (each range worked out where it is asked for,
// every value asked of the value function).  Off by default.
void Set_Reference_Output(bool on);
bool Reference_Output();

// While one lives, the rounding mode that was current at its start stands
// for the current one: the writers of a result list change no rounding
// mode, and asking the floating-point unit for it at every number costs a
// good part of the fast road.  Scopes nest; each restores what was before.
class Real_Print_Rounding_Scope {
public:
    Real_Print_Rounding_Scope();
    ~Real_Print_Rounding_Scope();
    Real_Print_Rounding_Scope(const Real_Print_Rounding_Scope&) = delete;
    Real_Print_Rounding_Scope& operator=(const Real_Print_Rounding_Scope&) = delete;

private:
    int outer_;
};
