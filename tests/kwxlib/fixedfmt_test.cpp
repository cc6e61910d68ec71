// Format_Fixed and Format_Int against the C library's "%.<d>f" and "%d":
// random bit patterns, factors as the input gives them, exact ties of
// binary fractions, signed zeros and the limits where the formatter hands
// back to printf.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>

#include "kwxlib/fixedfmt.h"

namespace {

std::string Printf_Fixed(double x, int d)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", d, x);
    return buf;
}

void Expect_Same(double x, int d)
{
    char out[64];
    const int n = Format_Fixed(x, d, out);
    if (n < 0) {
        EXPECT_TRUE(!std::isfinite(x) || std::fabs(x) >= 1e12) << x;
        return;
    }
    ASSERT_EQ(std::string(out), Printf_Fixed(x, d)) << "x = " << x << " d = " << d;
    EXPECT_EQ(n, int(std::strlen(out)));
}

TEST(FixedFormat, RandomValuesOfEveryMagnitude)
{
    std::mt19937_64 rng(12345);
    std::uniform_int_distribution<int> exponent(-60, 44), decimals(0, 6);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    for (int i = 0; i < 200000; ++i) Expect_Same(std::ldexp(mantissa(rng), exponent(rng)), decimals(rng));
    for (int i = 0; i < 100000; ++i) {
        // Any bit pattern: subnormals, NaNs and infinities included.
        const uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        Expect_Same(x, decimals(rng));
    }
}

TEST(FixedFormat, FactorsNearDecimalSteps)
{
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<int> steps(-200000, 200000);
    for (int i = 0; i < 100000; ++i) {
        const double x = steps(rng) / 10000.0;
        Expect_Same(x, 4);
        Expect_Same(std::nextafter(x, 1e300), 4);
        Expect_Same(std::nextafter(x, -1e300), 4);
        // Half a step above: ties and near-ties of the fifth decimal.
        Expect_Same(x + 0.00005, 4);
        Expect_Same(x - 0.00005, 4);
    }
}

TEST(FixedFormat, ExactTiesGoToTheEvenDigit)
{
    // j / 2^k with k up to 12 are exact; at 4 decimals many lie on a tie.
    for (int k = 1; k <= 12; ++k)
        for (int j = -5000; j <= 5000; ++j)
            for (int d = 0; d <= 6; ++d) Expect_Same(std::ldexp(double(j), -k), d);
    for (double x : std::initializer_list<double>{0.5, 1.5, 2.5, 0.03125, -0.03125, 0.00005, 1.00005, 123456.78125, -0.0, 0.0, 1e-320,
                     -1e-320, 999999999999.9999, 1e12, -1e12, 99999999999999.98, 1e300, double(HUGE_VAL), -double(HUGE_VAL), double(NAN)})
        for (int d = 0; d <= 6; ++d) Expect_Same(x, d);
}

TEST(FixedFormat, DecimalsOutsideTheRangeAreLeftToPrintf)
{
    char out[64];
    EXPECT_EQ(Format_Fixed(1.0, -1, out), -1);
    EXPECT_EQ(Format_Fixed(1.0, 7, out), -1);
}

TEST(FixedFormat, IntegersAsPrintfWritesThem)
{
    std::mt19937 rng(7);
    char out[16], ref[16];
    auto check = [&](int v) {
        std::snprintf(ref, sizeof ref, "%d", v);
        ASSERT_EQ(Format_Int(v, out), int(std::strlen(ref)));
        ASSERT_STREQ(out, ref);
    };
    for (int v : {0, 1, -1, 9, 10, -10, INT_MAX, INT_MIN, INT_MIN + 1}) check(v);
    for (int i = 0; i < 100000; ++i) check(int(rng()));
}

}  // namespace
