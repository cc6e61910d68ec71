// A refused number shown back with the digits that make it what it is: no
// exponent where "%g" would write one, no rounding that makes it look like
// the bound beside it, and every text reads back as the same value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "kwxlib/number_text.h"

namespace {

std::string Digits(double v)
{
    char buf[64];
    return Number_Digits(v, buf, int(sizeof buf));
}

std::string Float(float v)
{
    char buf[64];
    return Float_Digits(v, buf, int(sizeof buf));
}

TEST(NumberText, TheShortestDigitsThatReadAsTheValue)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1e8, "100000000"},             // "%g": 1e+08
        {-5e9, "-5000000000"},
        {2e12, "2000000000000"},
        {10000000.5, "10000000.5"},     // "%g": 1e+07, the bound itself
        {10000.001, "10000.001"},       // "%g": 10000
        {1e20, "100000000000000000000"},
        {1e21, "1e21"},
        {1e300, "1e300"},
        {-2.5e-12, "-2.5e-12"},
        {0.000125, "0.000125"},
        {1e-7, "0.0000001"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123456789012.25, "123456789012.25"},
        {0.0, "0"},
        {-0.0, "0"},
        {HUGE_VAL, "inf"},
        {-HUGE_VAL, "-inf"},
        {std::nan(""), "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string t = Digits(c.value);
        EXPECT_EQ(t, c.text);
        if (std::isfinite(c.value)) {
            EXPECT_EQ(std::strtod(t.c_str(), nullptr), c.value);
        }
    }
}

TEST(NumberText, AFloatShowsItsOwnDigitsNotThoseOfItsDouble)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {10000.001f, "10000.001"},   // the double of that float: 10000.0009765625
        {10000.0f, "10000"},
        {0.1f, "0.1"},
        {-3.4e38f, "-3.4e38"},
        {1e-9f, "1e-9"},
        {16777217.0f, "16777216"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string t = Float(c.value);
        EXPECT_EQ(t, c.text);
        EXPECT_EQ(std::strtof(t.c_str(), nullptr), c.value);
    }
}

TEST(NumberText, ATooSmallBufferIsCutNotOverrun)
{
    char buf[6] = "xxxxx";
    EXPECT_STREQ(Number_Digits(1e8, buf, int(sizeof buf)), "10000");
    EXPECT_EQ(Number_Digits(1e8, nullptr, 8), nullptr);
}

}  // namespace
