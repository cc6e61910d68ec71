// float_minmax.h - std::fmin and std::fmax for floats without the library
// call where the answer is plain.  Where one value is the smaller (larger)
// or both have the same bits, any conforming fmin (fmax) answers that value;
// only a NaN or a pair of zeros of opposite sign is left to the library, so
// the answer is the library's in every case, on any C library.
#pragma once

#include <cmath>
#include <cstring>

inline float quickFmin(float a, float b)
{
    if (a < b)
        return a;
    if (b < a)
        return b;
    if (std::memcmp(&a, &b, sizeof a) == 0)
        return a;
    return std::fmin(a, b);
}

inline float quickFmax(float a, float b)
{
    if (a > b)
        return a;
    if (b > a)
        return b;
    if (std::memcmp(&a, &b, sizeof a) == 0)
        return a;
    return std::fmax(a, b);
}
