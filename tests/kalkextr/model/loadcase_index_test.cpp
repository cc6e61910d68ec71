// The number index of load cases finds what Find_Lastfall finds, also where
// a number stands twice in one action or in several actions.
#include "kalkextr/model/loadcase_index.h"

#include <gtest/gtest.h>

namespace {

TEST(LastfallNumberIndex, FindsWhatTheSearchOverTheSetFinds)
{
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    ASSERT_TRUE(set);
    const int numbers[3][4] = {{3, 1, 3, 7}, {1, 2, 9, 2}, {0, 0, 0, 0}};
    int id = 1;
    for (int a = 0; a < 3; ++a) {
        Einwirkung* e = Add_New_Einwirkung(set, 1, 1, 1, a + 1, a + 1, "E", 0, nullptr);
        ASSERT_TRUE(e);
        for (int k = 0; k < (a < 2 ? 4 : 0); ++k)
            ASSERT_TRUE(Add_New_Lastfall(e, 1, numbers[a][k], id++, "L", 0, nullptr, nullptr));
    }
    const Lastfall_Number_Index index(set);
    int found = 0;
    for (int n = -2; n <= 11; ++n) {
        EXPECT_EQ(index.find(n), Find_Lastfall(set, n)) << n;
        found += index.find(n) != nullptr;
    }
    EXPECT_EQ(found, 5);
    EXPECT_EQ(index.find(1)->header.id, 2);  // the first action's, not the second's
    EXPECT_EQ(index.find(3)->header.id, 1);  // the first of two in one action
    Free_Einwirkungsgruppe(set);
    EXPECT_EQ(Lastfall_Number_Index(nullptr).find(1), nullptr);
}

}  // namespace
