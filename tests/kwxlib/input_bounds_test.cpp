// The refusal of an input number beyond its bound: the bound itself is
// allowed, anything beyond it, NaN and infinity are refused; the line is
// the one on which the value just read ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "kwxlib/input_bounds.h"

TEST(InputBounds, TheBoundIsAllowedAndWhatLiesBeyondIsRefused) {
    struct Case {
        double value;
        int refused;
    };
    const Case cases[] = {{500.0, 0},   {-500.0, 0}, {0.0, 0},        {500.0000001, 1},
                          {-1e200, 1}, {std::nan(""), 1}, {HUGE_VAL, 1}, {-HUGE_VAL, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Refuse_Input_Value(nullptr, c.value, 500.0, "Exzentrizit\x84t", "m"), c.refused);
    }
}

TEST(InputBounds, TheLineOfTheValueJustRead) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("0 1\n15\n 1.5 2.5\n\n 7\n", f);
    std::rewind(f);
    const int lines[] = {1, 1, 2, 3, 3, 5};
    for (int expected : lines) {
        double v = 0;
        ASSERT_EQ(std::fscanf(f, " %lf", &v), 1);
        const long at = std::ftell(f);
        EXPECT_EQ(Input_Line_At(f), expected) << v;
        EXPECT_EQ(std::ftell(f), at);  // the position is kept
    }
    std::fclose(f);
    EXPECT_EQ(Input_Line_At(nullptr), 0);
}
