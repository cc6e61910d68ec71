// The fixed real formats without the C library's general road: the C
// library itself is the reference, over a table of values (halves and other
// exact ties, signed zeros, the largest and the smallest doubles, values
// that round up to the next power of ten, infinities and NaN, many floats
// and doubles of every exponent) and every style and precision the output
// list uses and more.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "feview/real_print.h"

namespace {

std::vector<double> Values()
{
    std::vector<double> v = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.0625, 0.0005, 0.0015, 0.0025, 1.0005,
                             2.0005, 9.5, 0.95, 0.095, 9.9999995, 9.99999949, 999999.5, 999995.0, 99999.95,
                             0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 1e-5, 1e-4, 1e15, 1e16, 1e17, 1e22, 1e23, 1e38,
                             3.4e38, 4294967296.5, 18446744073709551616.0, 123456789012345678.0, 1e-300, 5e-324,
                             2.2250738585072014e-308, std::numeric_limits<double>::max(),
                             double(std::numeric_limits<float>::min()),
                             double(std::numeric_limits<float>::denorm_min()),
                             std::numeric_limits<double>::infinity(), std::nan(""), -std::nan("")};
    const size_t given = v.size();
    for (size_t i = 0; i < given; ++i)
        v.push_back(-v[i]);
    std::mt19937_64 rng(75);
    for (int i = 0; i < 20000; ++i) {  // floats of every exponent, as the results are
        const uint32_t bits = uint32_t(rng());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        v.push_back(double(f));
    }
    for (int i = 0; i < 5000; ++i) {  // doubles of every exponent
        const uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        v.push_back(d);
    }
    std::uniform_real_distribution<float> everyday(-1000.0f, 1000.0f);
    for (int i = 0; i < 10000; ++i)
        v.push_back(double(everyday(rng)));
    for (int j = 1; j <= 12; ++j)  // exact binary fractions: the ties of every precision
        for (int k = -300; k <= 300; ++k)
            v.push_back(std::ldexp(double(k), -j));
    for (int k = 0; k < 2000; ++k)  // x.xx5 and its neighbours
        v.push_back(k * 0.001 + 0.0005);
    return v;
}

std::string Library(char style, int precision, double value)
{
    char b[600];
    switch (style) {
    case 'f': std::snprintf(b, sizeof b, "%.*f", precision, value); break;
    case 'e': std::snprintf(b, sizeof b, "%.*e", precision, value); break;
    case 'E': std::snprintf(b, sizeof b, "%.*E", precision, value); break;
    case 'g': std::snprintf(b, sizeof b, "%.*g", precision, value); break;
    default: std::snprintf(b, sizeof b, "%.*G", precision, value); break;
    }
    return b;
}

std::string Fast(char style, int precision, double value, size_t size, int* length)
{
    std::vector<char> b(size);
    switch (style) {
    case 'f': *length = Print_Real_Fixed(b.data(), size, value, precision); break;
    case 'e': *length = Print_Real_Exponent(b.data(), size, value, precision); break;
    case 'E': *length = Print_Real_Exponent(b.data(), size, value, precision, true); break;
    case 'g': *length = Print_Real_General(b.data(), size, value, precision); break;
    default: *length = Print_Real_General(b.data(), size, value, precision, true); break;
    }
    return b.data();
}

}  // namespace

TEST(RealPrint, WritesWhatTheCLibraryWritesForEveryValueStyleAndPrecision)
{
    const std::vector<double> values = Values();
    const int precisions[] = {0, 1, 2, 3, 4, 5, 6, 9, 12, 17, 20, 36, 37, 60};
    long compared = 0, differing = 0;
    for (char style : {'f', 'e', 'E', 'g', 'G'})
        for (int p : precisions)
            for (double v : values) {
                int n = 0;
                const std::string want = Library(style, p, v), got = Fast(style, p, v, 600, &n);
                ++compared;
                if (got != want || n != int(want.size())) {
                    if (++differing <= 20)
                        ADD_FAILURE() << "%." << p << style << " of " << std::hexfloat << v << ": " << got
                                      << " for " << want;
                }
            }
    EXPECT_EQ(differing, 0) << "of " << compared;
}

TEST(RealPrint, ACutTextAndTheDefaultPrecisionAreThoseOfSnprintf)
{
    int n = 0;
    // Cut as snprintf cuts it, answering the length of the whole text.
    EXPECT_EQ(Fast('f', 3, -1234.5678, 5, &n), "-123");
    EXPECT_EQ(n, 9);
    EXPECT_EQ(Fast('g', 6, 1.0 / 3, 1, &n), "");
    EXPECT_EQ(n, 8);
    EXPECT_EQ(Fast('f', -1, 2.5, 64, &n), Library('f', 6, 2.5));
    EXPECT_EQ(Fast('e', -1, -0.0, 64, &n), Library('e', 6, -0.0));
}

TEST(RealPrint, TheReferenceRoadWritesTheSame)
{
    Set_Reference_Output(true);
    int n = 0;
    EXPECT_EQ(Fast('f', 3, 0.0005, 64, &n), Library('f', 3, 0.0005));
    EXPECT_EQ(Fast('g', 6, -7.14701e-36, 64, &n), Library('g', 6, -7.14701e-36));
    EXPECT_TRUE(Reference_Output());
    Set_Reference_Output(false);
    EXPECT_FALSE(Reference_Output());
}

// Another rounding mode goes to the C library, whether it is asked at every
// number or once by a scope; a scope ended gives the question back.
TEST(RealPrint, EveryRoundingModeWritesWhatTheCLibraryWrites)
{
    const double values[] = {0.0005, 2.5, -2.5, 1.0 / 3, -7.14701e-36, 999999.5, 0.0015};
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (bool scoped : {false, true}) {
            std::unique_ptr<Real_Print_Rounding_Scope> scope;
            if (scoped)
                scope = std::make_unique<Real_Print_Rounding_Scope>();
            for (double v : values)
                for (char style : {'f', 'e', 'g'}) {
                    int n = 0;
                    EXPECT_EQ(Fast(style, 3, v, 64, &n), Library(style, 3, v))
                        << "mode " << mode << (scoped ? " in a scope" : "") << ", " << v;
                }
        }
    }
    ASSERT_EQ(std::fesetround(FE_TONEAREST), 0);
    {
        Real_Print_Rounding_Scope outer;
        ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
        {
            Real_Print_Rounding_Scope inner;
            int n = 0;
            EXPECT_EQ(Fast('f', 3, 0.0005, 64, &n), Library('f', 3, 0.0005));  // 0.001 upward
        }
        ASSERT_EQ(std::fesetround(FE_TONEAREST), 0);
    }
    std::fesetround(FE_UPWARD);
    int n = 0;
    EXPECT_EQ(Fast('f', 3, 0.0005, 64, &n), Library('f', 3, 0.0005));  // no scope: asked again
    std::fesetround(FE_TONEAREST);
}
