// The number ring: slots used in turn and overwritten after a full round,
// no ring, and numbers too long for a slot.
#include <gtest/gtest.h>

#include <string>

#include "brellib/system/numring.h"

TEST(NumberRing, SlotsAreUsedInTurnAndTheEleventhOverwritesTheFirst) {
    char buffer[200];
    Set_Number_Ring(buffer, sizeof buffer);
    const char *first = Format_Ring_Number(1.5, 2);
    EXPECT_STREQ(first, "1.50");
    std::string texts;
    for (int i = 2; i <= 10; ++i) texts += Format_Ring_Number(i, 0);
    EXPECT_EQ(texts, "2345678910");
    EXPECT_STREQ(first, "1.50");   // still valid after ten numbers
    const char *eleventh = Format_Ring_Number(-0.0001, 3);
    EXPECT_EQ(eleventh, first);
    EXPECT_STREQ(first, "0.000");
    Set_Number_Ring(nullptr, 0);
}

TEST(NumberRing, WithoutSlotsOrRoomTheTextIsStars) {
    char small[19];
    Set_Number_Ring(small, sizeof small);   // smaller than one slot
    EXPECT_STREQ(Format_Ring_Number(2.0, 1), "****");
    Set_Number_Ring(nullptr, 200);
    EXPECT_STREQ(Format_Ring_Number(2.0, 1), "****");
    char buffer[40] = {};
    Set_Number_Ring(buffer, 39);            // one slot only
    EXPECT_STREQ(Format_Ring_Number(1e30, 2), "****");   // 34 characters do not fit
    EXPECT_STREQ(Format_Ring_Number(3.75, 1), "3.8");
    EXPECT_EQ(buffer[20], '\0');            // nothing written past the slot
    Set_Number_Ring(nullptr, 0);
}
