// The EN 1995 page of the annex editor: the national rows only for an annex
// with the flag word, the k_cr rule switching the crack-factor fields, and
// picture numbers outside the strip.
#include <gtest/gtest.h>

#include <cstring>

#include "nad/nad_ec5.h"
#include "nad/nad_pages.h"
#include "nad_page_fixture.h"

namespace {

class Ec5Page : public NadPageTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(NadPageTest::SetUp());
        Init_NAD_EC5_Parameter(&set);
    }
    bool has_text(const char* text) const {
        for (const View_Area_Item* i = Get_View_Area(area)->first_item; i; i = i->next)
            if (i->text && std::strcmp(i->text, text) == 0) return true;
        return false;
    }
    // The enable switch of every field bound to the value (0 when none).
    int fields_enabled(const double* value, int* count) const {
        int on = 0;
        *count = 0;
        for (const View_Area_Item* i = Get_View_Area(area)->first_item; i; i = i->next)
            if (i->number_ptr == value) {
                ++*count;
                on += i->enabled_ptr && *i->enabled_ptr ? 1 : 0;
            }
        return on;
    }
    NAD_EC5_Parameter set{};
};

}  // namespace

TEST_F(Ec5Page, StandardAnnexHasNoNationalRowsAndItsClauseTableEditsKcr) {
    set.Flag_Word = 0;
    set.k_cr_choice = 1;
    ASSERT_EQ(Add_NAD_EC5_Sheet(area, &set, 1), 1);
    EXPECT_TRUE(has_text("Materialsicherheitsbeiwerte"));
    EXPECT_TRUE(has_text("EN 1995-1-1 (Eurocode 5, Grundnorm)"));
    EXPECT_FALSE(has_text("Tabelle NA.4 anwenden"));
    EXPECT_FALSE(has_text("Stahl in Verbindungen"));
    // k_cr: the crack-factor section and the clause table, both editable.
    int count = 0;
    EXPECT_EQ(fields_enabled(&set.k_cr_solid, &count), 2);
    EXPECT_EQ(count, 2);
}

TEST_F(Ec5Page, NationalKcrRuleSetsTheChoiceAndLocksTheCrackFactorFields) {
    set.Flag_Word = 1;
    set.k_cr_choice = 1;
    ASSERT_EQ(Add_NAD_EC5_Sheet(area, &set, 1), 1);
    EXPECT_TRUE(has_text("Tabelle NA.4 anwenden"));
    EXPECT_TRUE(has_text("Stahl in Verbindungen"));
    int count = 0;
    EXPECT_EQ(fields_enabled(&set.k_cr_other, &count), 1);
    EXPECT_EQ(count, 1);   // only the crack-factor section carries the field
    Set_NAD_EC5_kcr_Choice(1);
    EXPECT_EQ(set.k_cr_choice, 2);
    EXPECT_EQ(fields_enabled(&set.k_cr_other, &count), 0);
    Set_NAD_EC5_kcr_Choice(0);
    EXPECT_EQ(set.k_cr_choice, 1);
    EXPECT_EQ(fields_enabled(&set.k_cr_other, &count), 1);
    // A page that is not editable leaves the fields locked whatever the choice.
    ASSERT_EQ(Add_NAD_EC5_Sheet(area, &set, 0), 1);
    EXPECT_EQ(fields_enabled(&set.k_cr_other, &count), 0);
}

TEST_F(Ec5Page, PictureNumbersOutsideTheStripDrawNothing) {
    EXPECT_EQ(Draw_NAD_EC5_Picture(0, 0, 0), 0);
    EXPECT_EQ(Draw_NAD_EC5_Picture(0, 0, 10), 0);
}
