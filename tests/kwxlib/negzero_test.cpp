// The sign of numbers that print as zero, dropped from list and protocol
// lines: table columns keep their width, "= -0.00" loses its minus, and
// every other minus stays.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kwxlib/negzero.h"

namespace {

std::string Dropped(const char* text)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s", text);
    const size_t n = Drop_Negative_Zeros(buf);
    EXPECT_EQ(n, std::strlen(buf));
    return buf;
}

TEST(NegativeZero, OnlyZerosLoseTheirSign)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"    A     0.000    -0.000     0.000", "    A     0.000     0.000     0.000"},
        {"  U_N = -0.000\n", "  U_N = 0.000\n"},
        {"V = -0.00 kN,  M = -0.01 kNm", "V = 0.00 kN,  M = -0.01 kNm"},
        {"-0.000 -0.0001 -0.5 -10.000 -0.00", " 0.000 -0.0001 -0.5 -10.000  0.00"},
        {"1e-0.00 x-0.00 Lf1-0.0 3.-0.0", "1e-0.00 x-0.00 Lf1-0.0 3.-0.0"},
        {"-0 -0. -0.0.0 -00.0", "-0 -0. -0.0.0 -00.0"},
        {"(-0.000)", "( 0.000)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Dropped(c.in), c.out) << c.in;
}

}  // namespace
