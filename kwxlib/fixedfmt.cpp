// fixedfmt.cpp - exact fixed-point formatting of doubles: the binary value
// m * 2^e times 10^d as a 128-bit integer, shifted down with its remainder
// for the rounding.
#include "kwxlib/fixedfmt.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint64_t kPow10[7] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Decimal digits of v (v < 10^20) at the end of a 24-character buffer; the first.
char* digits(uint64_t v, char* end)
{
    char* p = end;
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v);
    return p;
}

}  // namespace

int Format_Fixed(double x, int decimals, char* out)
{
    if (decimals < 0 || decimals > 6) return -1;
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = int((bits >> 52) & 0x7FF);
    if (biased == 0x7FF) return -1;
    const double magnitude = negative ? -x : x;
    if (magnitude >= 1e12) return -1;
    uint64_t m = bits & ((uint64_t(1) << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= uint64_t(1) << 52;
        e = biased - 1075;
    }
    // magnitude * 10^d = m * 10^d * 2^e, below 2^73; q below 10^18.
    const unsigned __int128 n = static_cast<unsigned __int128>(m) * kPow10[decimals];
    uint64_t q;
    if (e >= 0) {
        q = static_cast<uint64_t>(n << e);  // not reached: 2^52 > 1e12
    } else {
        const int s = -e;
        if (s >= 127) {
            q = 0;  // n < 2^73 lies below half a unit
        } else {
            q = static_cast<uint64_t>(n >> s);
            const unsigned __int128 rem = n & ((static_cast<unsigned __int128>(1) << s) - 1);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (s - 1);
            if (rem > half || (rem == half && (q & 1))) ++q;
        }
    }
    char buf[48];
    char* end = buf + sizeof buf;
    char* p = end;
    const uint64_t scale = kPow10[decimals];
    uint64_t frac = q % scale;
    for (int k = 0; k < decimals; ++k) {
        *--p = char('0' + frac % 10);
        frac /= 10;
    }
    if (decimals > 0) *--p = '.';
    p = digits(q / scale, p);
    if (negative) *--p = '-';
    const int len = int(end - p);
    std::memcpy(out, p, size_t(len));
    out[len] = '\0';
    return len;
}

int Format_Int(int v, char* out)
{
    char buf[24];
    char* end = buf + sizeof buf;
    const bool negative = v < 0;
    const uint64_t u = negative ? uint64_t(0) - uint64_t(int64_t(v)) : uint64_t(v);
    char* p = digits(u, end);
    if (negative) *--p = '-';
    const int len = int(end - p);
    std::memcpy(out, p, size_t(len));
    out[len] = '\0';
    return len;
}
