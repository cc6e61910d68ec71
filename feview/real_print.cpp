// The fixed real formats without the C library's general road: exact
// digits from the double's integer mantissa and binary exponent.
#include "feview/real_print.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using u128 = unsigned __int128;

template <int N>
struct Powers {
    u128 v[N];
    constexpr explicit Powers(unsigned base) : v()
    {
        v[0] = 1;
        for (int i = 1; i < N; ++i)
            v[i] = v[i - 1] * base;
    }
};
// 5^55 and 10^38 are the highest powers below 2^128.
constexpr Powers<56> kPow5(5);
constexpr Powers<39> kPow10(10);
static_assert(kRealPrintFastPrecision + 1 < 39, "the significant digits of the fast road fit 10^38");

int bitLength(u128 x)
{
    const uint64_t hi = uint64_t(x >> 64), lo = uint64_t(x);
    if (hi)
        return 128 - __builtin_clzll(hi);
    return lo ? 64 - __builtin_clzll(lo) : 0;
}

// a = m 2^e, a > 0 and finite.
void decompose(double a, uint64_t* m, int* e)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    const int exponent = int((bits >> 52) & 0x7ff);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    if (exponent == 0) {
        *m = fraction;
        *e = -1074;
    } else {
        *m = fraction | (uint64_t(1) << 52);
        *e = exponent - 1075;
    }
}

// The floor of m 2^e 10^k and where the rest lies against one half (-1
// below, 0 at it, 1 above); false when the numbers do not fit 128 bits.
bool scaledFloorWide(uint64_t m, int e, int k, u128* q, int* half)
{
    if (k >= 0) {
        // m 2^e 10^k = P 2^(e + k), P = m 5^k = H 2^64 + L below 2^192.
        if (k > 55)
            return false;
        const u128 f = kPow5.v[k];
        const u128 lo = u128(m) * uint64_t(f), hi = u128(m) * uint64_t(f >> 64);
        const u128 H = hi + (lo >> 64);
        const uint64_t L = uint64_t(lo);
        const int t = e + k;
        if (t >= 0) {
            if (t >= 64 || (H >> (64 - t)) != 0)
                return false;
            *q = ((H << 64) | L) << t;
            *half = -1;
            return true;
        }
        const int s = -t;
        if (s < 64) {
            if (bitLength(H) + 64 - s > 128)
                return false;
            *q = (H << (64 - s)) | (L >> s);
            const uint64_t rest = L & ((uint64_t(1) << s) - 1), h = uint64_t(1) << (s - 1);
            *half = rest < h ? -1 : rest == h ? 0 : 1;
            return true;
        }
        if (s == 64) {
            const uint64_t h = uint64_t(1) << 63;
            *q = H;
            *half = L < h ? -1 : L == h ? 0 : 1;
            return true;
        }
        const int r = s - 64;
        if (r >= 128) {
            if (r == 128)
                return false;
            *q = 0;  // P < 2^192 <= 2^(s-1)
            *half = -1;
            return true;
        }
        *q = H >> r;
        const u128 rest = H & ((u128(1) << r) - 1), h = u128(1) << (r - 1);
        *half = rest < h ? -1 : rest > h ? 1 : L ? 1 : 0;
        return true;
    }
    const int j = -k;  // m 2^e / 10^j = m 2^(e - j) / 5^j
    if (j > 55)
        return false;
    const int t = e - j;
    u128 n = m, d = kPow5.v[j];
    if (t >= 0) {
        if (64 - __builtin_clzll(m) + t > 127)
            return false;
        n <<= t;
    } else {
        if (bitLength(d) - t > 126)
            return false;
        d <<= -t;
    }
    u128 rest = 0;
    if (!(n >> 64) && !(d >> 64)) {
        *q = uint64_t(n) / uint64_t(d);
        rest = uint64_t(n) % uint64_t(d);
    } else {
        *q = n / d;
        rest = n - *q * d;
    }
    const u128 twice = rest << 1;  // rest < d < 2^126
    *half = twice < d ? -1 : twice == d ? 0 : 1;
    return true;
}

// The same, first for the scales of everyday values: 5^k below 2^64, so
// that m 5^k (below 2^117) is one product.
inline bool scaledFloor(uint64_t m, int e, int k, u128* q, int* half)
{
    if (k < 0 || k > 27)
        return scaledFloorWide(m, e, k, q, half);
    const u128 f = u128(m) * uint64_t(kPow5.v[k]);
    const int t = e + k;
    if (t >= 0) {
        if (t > 10 && bitLength(f) + t > 127)
            return false;
        *q = f << t;
        *half = -1;
        return true;
    }
    const int s = -t;
    if (s >= 128) {  // f < 2^117 <= 2^(s-1)
        *q = 0;
        *half = -1;
        return true;
    }
    if (s < 64 && !(f >> 64)) {  // the everyday values: 64 bits do
        const uint64_t g = uint64_t(f), rest = g & ((uint64_t(1) << s) - 1), h = uint64_t(1) << (s - 1);
        *q = g >> s;
        *half = rest < h ? -1 : rest == h ? 0 : 1;
        return true;
    }
    *q = f >> s;
    const u128 rest = f & ((u128(1) << s) - 1), h = u128(1) << (s - 1);
    *half = rest < h ? -1 : rest == h ? 0 : 1;
    return true;
}

// The floor rounded to nearest, ties to even.
u128 rounded(u128 q, int half) { return q + ((half > 0 || (half == 0 && (q & 1))) ? 1 : 0); }

constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

// Exactly `count` decimal digits of x (leading zeros included), written
// backwards, two at a time, so that the last one lands before end.
void digitsBefore(char* end, uint64_t x, int count)
{
    for (; count >= 2 && x >> 32; count -= 2) {
        const unsigned pair = unsigned(x % 100);
        x /= 100;
        end -= 2;
        std::memcpy(end, kPairs + 2 * pair, 2);
    }
    uint32_t y = uint32_t(x);  // the rest in 32 bits
    for (; count >= 2; count -= 2) {
        const unsigned pair = y % 100;
        y /= 100;
        end -= 2;
        std::memcpy(end, kPairs + 2 * pair, 2);
    }
    if (count)
        end[-1] = char('0' + y % 10);
}

// The count of decimal digits of x (1 for 0).
int digitCount(uint64_t x)
{
    int n = 1;
    while (n < 20 && x >= uint64_t(kPow10.v[n]))
        ++n;
    return n;
}

// The decimal digits of q, without leading zeros ("0" for 0), at out;
// answers their count.
int decimal(u128 q, char* out)
{
    if (!(q >> 64)) {
        const int n = digitCount(uint64_t(q));
        digitsBefore(out + n, uint64_t(q), n);
        return n;
    }
    const u128 high = q / kPow10.v[19];
    const int n = decimal(high, out);
    digitsBefore(out + n + 19, uint64_t(q - high * kPow10.v[19]), 19);
    return n + 19;
}

bool g_reference = false;
int g_rounding = -1;  // the mode a Real_Print_Rounding_Scope read; -1: none lives

bool onFastRoad(double value, int precision)
{
    if (g_reference || precision > kRealPrintFastPrecision || !std::isfinite(value))
        return false;
    return (g_rounding >= 0 ? g_rounding : std::fegetround()) == FE_TONEAREST;
}

// The powers of ten a double holds exactly, and 2^52, from which on every
// double is an integer.
constexpr double kTenTo[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double kTwoTo52 = 4503599627370496.0;

// a 10^p rounded to an integer, ties to even, for a > 0 that is a float
// (the result tables' values are): its 24 bits times the 28 of 5^12 fit a
// double's 53, so the product is exact, and adding 2^52 rounds it to an
// integer as the default rounding mode does; false for another value.
bool floatScaled(double a, int p, u128* q)
{
    if (p > 12 || double(float(a)) != a)
        return false;
    const double x = a * kTenTo[p];
    if (!(x < 18446744073709551616.0))
        return false;
    *q = uint64_t(x < kTwoTo52 ? (x + kTwoTo52) - kTwoTo52 : x);
    return true;
}

bool floatSignificant(double a, int p, int x, u128* q, int* exponent);

// The p + 1 significant digits of a > 0 rounded (in q, exactly p + 1 of
// them) and the decimal exponent of the first; false off the fast road.
bool significant(double a, int p, u128* q, int* exponent)
{
    uint64_t m = 0;
    int e = 0;
    decompose(a, &m, &e);
    // a lies in [2^(b-1), 2^b): the estimate is the exponent or one below it.
    const int b = e + 64 - __builtin_clzll(m);
    int x = ((b - 1) * 78913) >> 18;  // floor((b - 1) log10 2), or one off
    if (p <= 14 && floatSignificant(a, p, x, q, exponent))
        return true;
    for (int tries = 0; tries < 4; ++tries) {
        u128 f = 0;
        int half = 0;
        if (!scaledFloor(m, e, p - x, &f, &half))
            return false;
        if (f >= kPow10.v[p + 1]) {
            ++x;
            continue;
        }
        if (f < kPow10.v[p]) {
            --x;
            continue;
        }
        u128 r = rounded(f, half);
        if (r == kPow10.v[p + 1]) {
            r = kPow10.v[p];
            ++x;
        }
        *q = r;
        *exponent = x;
        return true;
    }
    return false;
}

char* exponentPart(char* at, int x, bool upper)
{
    *at++ = upper ? 'E' : 'e';
    *at++ = x < 0 ? '-' : '+';
    const unsigned u = unsigned(x < 0 ? -x : x);
    const int n = u < 100 ? 2 : 3;
    digitsBefore(at + n, u, n);
    return at + n;
}

// The digits of a real's significant digits q (exactly n of them) at out.
void significantDigits(u128 q, int n, char* out)
{
    if (!(q >> 64))
        digitsBefore(out + n, uint64_t(q), n);
    else
        decimal(q, out);  // q >= 2^64 has all n digits
}

// significant() for a float a whose digits lie in reach of floatScaled:
// the same choices, on the exact a 10^(p - x); false where a is no float or
// the scale is not in 0 to 12.
bool floatSignificant(double a, int p, int x, u128* q, int* exponent)
{
    for (int tries = 0; tries < 4; ++tries) {
        const int k = p - x;
        if (k < 0 || k > 12 || double(float(a)) != a)
            return false;
        const double f = a * kTenTo[k];  // exact: the floor of it is scaledFloor's
        if (f >= kTenTo[p + 1]) {
            ++x;
            continue;
        }
        if (f < kTenTo[p]) {
            --x;
            continue;
        }
        u128 r = uint64_t((f + kTwoTo52) - kTwoTo52);  // f < 10^15 < 2^52
        if (r == kPow10.v[p + 1]) {
            r = kPow10.v[p];
            ++x;
        }
        *q = r;
        *exponent = x;
        return true;
    }
    return false;
}

// Each text lands in buf (at least kText bytes); its length, or -1 off the
// fast road.
constexpr size_t kText = 128;

int fixedText(char* buf, double value, int p)
{
    if (!onFastRoad(value, p))
        return -1;
    const double a = std::fabs(value);
    u128 q = 0;
    if (a != 0 && !floatScaled(a, p, &q)) {
        uint64_t m = 0;
        int e = 0, half = 0;
        decompose(a, &m, &e);
        if (!scaledFloor(m, e, p, &q, &half))
            return -1;
        q = rounded(q, half);
    }
    char* at = buf;
    if (std::signbit(value))
        *at++ = '-';
    if (!(q >> 64) && p <= 19) {
        // The whole part, then the point and p digits of the fraction.
        const uint64_t x = uint64_t(q), unit = uint64_t(kPow10.v[p]);
        const uint64_t whole = p == 3 ? x / 1000 : p == 2 ? x / 100 : p == 1 ? x / 10 : x / unit;
        const int n = digitCount(whole);
        at += n;
        digitsBefore(at, whole, n);
        if (p > 0) {
            *at++ = '.';
            at += p;
            digitsBefore(at, x - whole * unit, p);
        }
        return int(at - buf);
    }
    char digits[48];
    const int n = decimal(q, digits);
    // At least one digit before the point.
    const int lead = n > p ? n - p : 1;
    const int zeros = n > p ? 0 : p + 1 - n;
    int from = 0;
    for (int i = 0; i < lead; ++i)
        *at++ = i < zeros ? '0' : digits[from++];
    if (p > 0) {
        *at++ = '.';
        for (int i = lead; i < lead + p; ++i)
            *at++ = i < zeros ? '0' : digits[from++];
    }
    return int(at - buf);
}

int exponentText(char* buf, double value, int p, bool upper)
{
    if (!onFastRoad(value, p))
        return -1;
    const double a = std::fabs(value);
    u128 q = 0;
    int x = 0;
    if (a != 0 && !significant(a, p, &q, &x))
        return -1;
    char digits[48];
    significantDigits(q, p + 1, digits);
    char* at = buf;
    if (std::signbit(value))
        *at++ = '-';
    *at++ = digits[0];
    if (p > 0) {
        *at++ = '.';
        std::memcpy(at, digits + 1, size_t(p));
        at += p;
    }
    at = exponentPart(at, x, upper);
    return int(at - buf);
}

int generalText(char* buf, double value, int precision, bool upper)
{
    const int p = precision == 0 ? 1 : precision;  // significant digits
    if (!onFastRoad(value, p))
        return -1;
    const double a = std::fabs(value);
    u128 q = 0;
    int x = 0;
    if (a != 0 && !significant(a, p - 1, &q, &x))
        return -1;
    char digits[48];
    significantDigits(q, p, digits);
    // Trailing zeros go; so does a point with nothing after it.
    int kept = p;
    char* at = buf;
    if (std::signbit(value))
        *at++ = '-';
    if (p > x && x >= -4) {
        // Style f with precision p - 1 - x: the same digits, the point
        // after x + 1 of them (or before -x - 1 zeros).
        const int whole = x >= 0 ? x + 1 : 0;
        while (kept > whole && digits[kept - 1] == '0')
            --kept;
        if (x >= 0) {
            std::memcpy(at, digits, size_t(whole));
            at += whole;
        } else {
            *at++ = '0';
        }
        if (kept > whole) {
            *at++ = '.';
            for (int i = 0; i < -x - 1; ++i)
                *at++ = '0';
            std::memcpy(at, digits + whole, size_t(kept - whole));
            at += kept - whole;
        }
        return int(at - buf);
    }
    while (kept > 1 && digits[kept - 1] == '0')
        --kept;
    *at++ = digits[0];
    if (kept > 1) {
        *at++ = '.';
        std::memcpy(at, digits + 1, size_t(kept - 1));
        at += kept - 1;
    }
    at = exponentPart(at, x, upper);
    return int(at - buf);
}

// The text into out when it is large enough for every fast text, else
// through a buffer of its own; -1 when it is not on the fast road or does
// not fit (the caller asks snprintf then).
template <class Text>
int written(char* out, size_t size, Text text)
{
    if (size >= kText) {
        const int n = text(out);
        if (n >= 0)
            out[n] = '\0';
        return n;
    }
    char own[kText];
    const int n = text(own);
    if (n < 0 || size_t(n) >= size)
        return -1;
    std::memcpy(out, own, size_t(n));
    out[n] = '\0';
    return n;
}

} // namespace

void Set_Reference_Output(bool on) { g_reference = on; }
bool Reference_Output() { return g_reference; }

Real_Print_Rounding_Scope::Real_Print_Rounding_Scope() : outer_(g_rounding) { g_rounding = std::fegetround(); }
Real_Print_Rounding_Scope::~Real_Print_Rounding_Scope() { g_rounding = outer_; }

int Print_Real_Fixed(char* out, size_t size, double value, int precision)
{
    if (precision < 0)
        precision = 6;
    const int n = written(out, size, [&](char* b) { return fixedText(b, value, precision); });
    return n >= 0 ? n : std::snprintf(out, size, "%.*f", precision, value);
}

int Print_Real_Exponent(char* out, size_t size, double value, int precision, bool upper)
{
    if (precision < 0)
        precision = 6;
    const int n = written(out, size, [&](char* b) { return exponentText(b, value, precision, upper); });
    if (n >= 0)
        return n;
    return upper ? std::snprintf(out, size, "%.*E", precision, value)
                 : std::snprintf(out, size, "%.*e", precision, value);
}

int Print_Real_General(char* out, size_t size, double value, int precision, bool upper)
{
    if (precision < 0)
        precision = 6;
    const int n = written(out, size, [&](char* b) { return generalText(b, value, precision, upper); });
    if (n >= 0)
        return n;
    return upper ? std::snprintf(out, size, "%.*G", precision, value)
                 : std::snprintf(out, size, "%.*g", precision, value);
}
