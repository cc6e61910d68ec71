// Object-id look-up and selection of every object of a check.
#include "kalkextr/extr/appcalc.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckObjects, SortedIdLookup)
{
    const int ids[5] = {2, 5, 9, 14, 30};
    const struct {
        int key, index;
    } cases[] = {{2, 0}, {5, 1}, {9, 2}, {14, 3}, {30, 4}, {1, -1}, {10, -1}, {31, -1}};
    for (const auto& c : cases) EXPECT_EQ(Find_Sorted_Id(c.key, ids, 5), c.index) << c.key;
    EXPECT_EQ(Find_Sorted_Id(2, ids, 0), -1);
    EXPECT_EQ(Find_Sorted_Id(2, nullptr, 5), -1);
    EXPECT_EQ(Find_Sorted_Id(9, ids, -3), -1);
}

TEST(CheckObjects, SelectAllSetsBitZeroOfEveryDescriptorWord)
{
    NachweisTyp typ = {0, nullptr, 3, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr};
    int desc[4] = {0, 6, 1, 8};  // the fourth word lies beyond the type's ids
    Nachweisdaten data{};
    data.param = &typ;
    data.desc_ints = desc;
    Select_All_Objects(&data);
    EXPECT_EQ(desc[0], 1);
    EXPECT_EQ(desc[1], 7);
    EXPECT_EQ(desc[2], 1);
    EXPECT_EQ(desc[3], 8);
    Select_All_Objects(nullptr);
}

}  // namespace
