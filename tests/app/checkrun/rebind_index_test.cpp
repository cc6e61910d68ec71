// The index of a group's load collectives that re-binds the collectives'
// result blocks: the same objects and numbers as the walk over the group,
// with check numbers and collective numbers that come twice, checks of a
// number without the collective, cases bound before and pairs not there.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/checkrun/check_run.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/store/appresult.h"

namespace {

TEST(RebindIndex, FindsTheCollectivesTheWalkFinds)
{
    Nachweisgruppe* group = Create_Nachweisgruppe_Empty();
    ASSERT_NE(group, nullptr);
    std::mt19937 rng(5);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int check_numbers[] = {3, 5, 3, 7, 5, 3};
    int id = 1;
    for (int c = 0; c < 6; ++c) {
        Nachweis* n = Create_Nachweis(0, check_numbers[c], c + 1, "N", 212, nullptr);
        ASSERT_NE(n, nullptr);
        for (int j = 0; j < 30; ++j) ASSERT_TRUE(Add_Lastkollektiv(n, Create_Lastkollektiv(0, 1 + pick(25), id++, "L")));
        ASSERT_TRUE(Add_Nachweis(group, n));
    }
    Nachweisgruppe* saved = Current_Nachweisgruppe;
    Current_Nachweisgruppe = group;
    constexpr int kCases = 400;
    ResultBlock* walked = Create_Result_Block(1, 11, 1, 1, 1, 1, kCases);
    ResultBlock* indexed = Create_Result_Block(1, 11, 1, 1, 1, 1, kCases);
    ASSERT_TRUE(walked && indexed);
    int bound = 0;
    for (int i = 0; i < kCases; ++i)
        for (ResultBlock* b : {walked, indexed}) {
            b->case_owner[i] = 1 + i % 9;       // checks 1 .. 9: some not there
            b->case_number[i] = 1 + (i / 9) % 28;  // collectives 1 .. 28: some not there
            b->case_object[i] = i % 37 == 0 ? static_cast<void*>(&bound) : nullptr;
        }
    ASSERT_EQ(Rebind_Result_Block_Refs(walked, nullptr), 1);
    RebindIndex* index = Make_Rebind_Index(group);
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(Rebind_Result_Block_Refs(indexed, index), 1);
    int found = 0;
    for (int i = 0; i < kCases; ++i) {
        EXPECT_EQ(indexed->case_object[i], walked->case_object[i]) << i;
        EXPECT_EQ(indexed->case_number[i], walked->case_number[i]) << i;
        found += walked->case_object[i] && walked->case_object[i] != &bound;
    }
    EXPECT_GT(found, kCases / 4);  // not vacuous
    EXPECT_LT(found, kCases);
    Free_Rebind_Index(index);
    Delete_Result_Block(walked);
    Delete_Result_Block(indexed);
    Current_Nachweisgruppe = saved;
    Free_Nachweisgruppe(group);
}

}  // namespace
