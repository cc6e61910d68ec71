// The EN 1992 page of the annex editor: what a read-only page shows and
// locks, the torsion pair that follows the shear choice, the national rules
// of the flag word, and the sections that start open or closed.
#include <gtest/gtest.h>

#include <cstring>

#include "nad/nad_ec2.h"
#include "nad/nad_pages.h"
#include "nad_page_fixture.h"

namespace {

class Ec2Page : public NadPageTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(NadPageTest::SetUp());
        Init_NAD_EC2_Parameter(&set);
    }
    int texts(const char* text) const {
        int n = 0;
        for (const View_Area_Item* i = Get_View_Area(area)->first_item; i; i = i->next)
            if (i->type == VIEW_ITEM_TEXT && i->text && std::strcmp(i->text, text) == 0) ++n;
        return n;
    }
    // Items bound to the value, and how many of them can be changed.
    int bound(const void* value, int* changeable) const {
        int n = 0;
        *changeable = 0;
        for (const View_Area_Item* i = Get_View_Area(area)->first_item; i; i = i->next)
            if (static_cast<const void*>(i->number_ptr) == value || static_cast<const void*>(i->value_ptr) == value) {
                ++n;
                *changeable += i->enabled_ptr && *i->enabled_ptr ? 1 : 0;
            }
        return n;
    }
    NAD_EC2_Parameter set{};
};

}  // namespace

TEST_F(Ec2Page, ReadOnlyPageLocksEveryFieldAndShowsTheTableNotes) {
    int changeable = 0;
    for (int editable : {1, 0}) {
        SCOPED_TRACE(editable);
        ASSERT_EQ(Edit_NAD_EC2(area, &set, editable), 1);
        const int notes = editable ? 0 : 1;
        EXPECT_EQ(texts("f\x81r die Anforderungsklasse S4"), notes);
        EXPECT_EQ(texts("(vgl. Tabelle 4.4N)"), notes);
        EXPECT_EQ(texts("(vgl. Tabelle 7.4N)"), notes);
        for (const void* v : {static_cast<const void*>(&set.gamma_C[0]), static_cast<const void*>(&set.alpha_cc),
                              static_cast<const void*>(&set.c_min_dur[11]),
                              static_cast<const void*>(&set.choice_As_min_beam),
                              static_cast<const void*>(&set.k_stress[4])}) {
            const int n = bound(v, &changeable);
            EXPECT_GE(n, 1);
            EXPECT_EQ(changeable, editable ? n : 0);
        }
    }
}

TEST_F(Ec2Page, TorsionPairFollowsTheShearChoiceAndNeverReacts) {
    int changeable = 0;
    for (int pick : {1, 2}) {
        SCOPED_TRACE(pick);
        set.choice_nu_V = pick;
        ASSERT_EQ(Edit_NAD_EC2(area, &set, 1), 1);
        // Two radios of the shear pair can be changed, the two of torsion not.
        EXPECT_EQ(bound(&set.choice_nu_V, &changeable), 4);
        EXPECT_EQ(changeable, 2);
        EXPECT_EQ(bound(&set.nu_T, &changeable), 1);
        EXPECT_EQ(texts("(Funktion wird ignoriert)") > 0, pick == 1);
    }
    set.choice_nu_V = 1;
    Edit_NAD_EC2(area, &set, 1);
    const int ignored_as_constant = texts("(Funktion wird ignoriert)");
    set.choice_nu_V = 2;
    Edit_NAD_EC2(area, &set, 1);
    EXPECT_EQ(texts("(Funktion wird ignoriert)"), ignored_as_constant - 2);   // shear and torsion
}

TEST_F(Ec2Page, FlagWordShowsTheNationalRulesAndFixesTheFireFactors) {
    int changeable = 0;
    set.Flag_Word = 0;
    ASSERT_EQ(Edit_NAD_EC2(area, &set, 1), 1);
    EXPECT_EQ(bound(&set.lambda_lim, &changeable), 1);
    EXPECT_EQ(bound(&set.k_p, &changeable), 1);
    const double k = set.k_hsc, km = set.k_m;

    set.Flag_Word = 1;
    set.choice_As_min_beam = 2;
    ASSERT_EQ(Edit_NAD_EC2(area, &set, 1), 1);
    EXPECT_EQ(bound(&set.lambda_lim, &changeable), 0);
    EXPECT_EQ(bound(&set.choice_lambda_lim, &changeable), 0);
    EXPECT_EQ(bound(&set.k_p, &changeable), 0);
    EXPECT_EQ(bound(&set.As_min_beam, &changeable), 0);
    EXPECT_GE(texts("s. NA-DE"), 3);   // 5.8.3.1, 12.6.3 and 9.2.1.1
    EXPECT_GE(texts("(Fkt. wird ignoriert)"), 1);
    EXPECT_DOUBLE_EQ(set.k_hsc, 1.0);
    EXPECT_DOUBLE_EQ(set.k_m, 1.0);
    EXPECT_FALSE(k == 1.0 && km == 1.0);   // the recommended values differ
}

TEST_F(Ec2Page, FireSectionStartsClosedAndKeepsTheUsersChoice) {
    ASSERT_EQ(Edit_NAD_EC2(area, &set, 1), 1);
    EXPECT_EQ(texts("Materialsicherheitsbeiwert"), 0);
    EXPECT_EQ(texts("sofortiger oder ohne Verbund"), 1);
    EXPECT_EQ(texts("Teilsicherheitsbeiwerte f\x81r"), 2);   // buildings and bridges
    int* open_fire = nullptr;
    for (const View_Area_Item* i = Get_View_Area(area)->first_item; i; i = i->next)
        if (i->type == VIEW_ITEM_CHECKBOX && i->text && std::strcmp(i->text, "EN 1992-1-2 (Eurocode 2, Brandfall)") == 0)
            open_fire = i->value_ptr;
    ASSERT_NE(open_fire, nullptr);
    *open_fire = 1;
    ASSERT_EQ(Edit_NAD_EC2(area, &set, 1), 1);
    EXPECT_EQ(texts("Materialsicherheitsbeiwert"), 1);
    int changeable = 0;
    EXPECT_EQ(bound(&set.gamma_M_fi, &changeable), 1);
    EXPECT_EQ(changeable, 0);
    *open_fire = 0;
}
