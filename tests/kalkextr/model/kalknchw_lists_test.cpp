// Tests of the filtered getters and indices of the action and load-case
// selection lists and of the question about an invalid load case.
#include "kalkextr/model/kalknchw_lists.h"

#include <gtest/gtest.h>

#include "platform/ui_runtime/kwxui.h"

namespace {

struct Lists : ::testing::Test {
    Einwirkungsgruppe* set = nullptr;
    Einwirkung* g = nullptr;
    Einwirkung* imp = nullptr;
    void SetUp() override
    {
        set = Create_Einwirkungsgruppe();
        g = Add_New_Einwirkung(set, 0, 1, 1, 1, 1, "G", 0, nullptr);
        Add_New_Lastfall(g, 1, 1, 1, "g1", 0, nullptr, nullptr);
        Add_New_Lastfall(g, 1, 50002, 50002, "imp in G", 0, nullptr, nullptr);
        imp = Add_New_Einwirkung(set, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
        imp->flags |= EINWIRKUNG_IMPERFECTIONS;
        Add_New_Einwirkung(set, 1, 2, 1, 3, 3, "Q", 0, nullptr);
    }
    void TearDown() override { Free_Einwirkungsgruppe(set); }
};

TEST_F(Lists, FiltersOfTheGettersAndIndices)
{
    const struct {
        int flags, n;
        int expected;  // index in the set, -1 for none
    } cases[] = {
        {0, 1, 1}, {LIST_NO_IMPERFECTIONS, 1, 2}, {LIST_ONLY_IMPERFECTIONS, 0, 1},
        {LIST_ONLY_IMPERFECTIONS, 1, -1}, {LIST_NO_IMPERFECTIONS | LIST_ONLY_IMPERFECTIONS, 0, -1},
    };
    for (const auto& c : cases) {
        Einwirkung* e = Get_Einwirkung_Filtered(c.n, set, c.flags);
        EXPECT_EQ(e, c.expected < 0 ? nullptr : Get_Einwirkung(set, c.expected)) << c.flags << " " << c.n;
    }
    EXPECT_EQ(Index_of_Einwirkung_Filtered(set, imp, 0), 1);
    EXPECT_EQ(Index_of_Einwirkung_Filtered(set, imp, LIST_NO_IMPERFECTIONS), 0);
    EXPECT_EQ(Get_Lastfall_Filtered(0, g, LIST_ONLY_IMPERFECTIONS), Get_Einwirkung_Lastfall(g, 1));
    EXPECT_EQ(Get_Lastfall_Filtered(1, g, LIST_NO_IMPERFECTIONS), nullptr);
    EXPECT_EQ(Index_of_Lastfall_Filtered(g, Get_Einwirkung_Lastfall(g, 1), LIST_NO_IMPERFECTIONS), 0);
    EXPECT_EQ(Index_of_Lastfall_Filtered(g, Get_Einwirkung_Lastfall(g, 1), 0), 1);
}

TEST_F(Lists, FilledListsAnswerThePositionOfTheSelectedEntry)
{
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    Define_Prop_Sheet(10, 10, 300, 300, 1, 1, "Listen", 4, 1);
    int position = 0;
    const int list = Add_Stringlist_to_PS(20, 40, 1, 1, 20, 5, 10, &position);
    Einwirkung* q = Get_Einwirkung(set, 2);
    // the imperfection action is skipped: Q is the second entry, not the third
    EXPECT_EQ(Fill_Einwirkung_Stringlist(list, set, q, LIST_NO_IMPERFECTIONS | LIST_NAMES), 1);
    EXPECT_EQ(Stringlist_Count_of_PS(list), 2);
    EXPECT_EQ(Fill_Einwirkung_Stringlist(list, set, q, LIST_NAMES), 2);
    // the imperfection case alone under its filter stands first
    EXPECT_EQ(Fill_Lastfall_Stringlist(list, g, Get_Einwirkung_Lastfall(g, 1), LIST_ONLY_IMPERFECTIONS | LIST_NUMBERS), 0);
    EXPECT_EQ(Fill_Lastfall_Stringlist(list, g, Get_Einwirkung_Lastfall(g, 1), LIST_NUMBERS), 1);
    // a filtered-out selection is not listed: 0
    EXPECT_EQ(Fill_Lastfall_Stringlist(list, g, Get_Einwirkung_Lastfall(g, 1), LIST_NO_IMPERFECTIONS), 0);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
}

TEST_F(Lists, InvalidLoadCaseQuestion)
{
    EXPECT_EQ(Ask_Invalid_Lastfall(g, Get_Einwirkung_Lastfall(g, 0)), 1);
    // Without a script the box takes its default answer, yes.
    EXPECT_EQ(Ask_Invalid_Lastfall(g, nullptr), -1);
}

}  // namespace
