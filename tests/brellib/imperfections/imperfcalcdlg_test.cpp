// The sheet "Imperfektion berechnen" driven by a script: accepting the EN
// 1993-1-1 bow fills the current description, cancelling keeps it; the
// formatted lines measure their runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "brellib/imperfections/imperfcalc.h"
#include "brellib/imperfections/imperfcalcdlg.h"
#include "ui/viewarea.h"
#include "brellib/sheet_session.h"

namespace {

class CalculatorSheet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ui_.open());
        ImperfectionValues v{};
        v.code = '7';   // XY plane, ordinate form, absolute
        v.v[IMP_L] = 5.0;
        *Current_Imperfection_Values() = v;
    }
    void TearDown() override {
        ui_.close();
    }
    SheetSession ui_;
};

}  // namespace

TEST_F(CalculatorSheet, AcceptedBowBecomesTheShape) {
    const int offer[2] = {5, 4};
    *Imperfection_Calculator_Selected() = 5;
    KWXUI_Use_Script_Text("press #2\n");
    EXPECT_EQ(Imperfection_Calculator(offer, 2), 0);   // cancelled: unchanged
    EXPECT_TRUE(ui_.logged("sheet: Imperfektion berechnen"));
    EXPECT_EQ(Current_Imperfection_Values()->v[IMP_WM], 0.0);
    // the bow's defaults: elastic analysis, curve "a": e0 = L / 300
    KWXUI_Use_Script_Text("press #3\n");
    ASSERT_EQ(Imperfection_Calculator(offer, 2), 1);
    const ImperfectionValues *v = Current_Imperfection_Values();
    EXPECT_EQ(v->code, '7');
    EXPECT_NEAR(v->v[IMP_WM], 5.0 / 300 * 1000, 1e-9);
    EXPECT_NEAR(v->v[IMP_WA], 0.0, 1e-12);
    EXPECT_NEAR(v->v[IMP_WE], 0.0, 1e-12);
    // a type that is not offered computes nothing
    *Imperfection_Calculator_Selected() = 0;
    const ImperfectionValues before = *v;
    KWXUI_Use_Script_Text("press #3\n");
    ASSERT_EQ(Imperfection_Calculator(offer, 2), 1);
    EXPECT_EQ(0, std::memcmp(&before, Current_Imperfection_Values(), sizeof before));
}

TEST_F(CalculatorSheet, FormattedLinesAndAlignment) {
    Define_Prop_Sheet(10, 10, 400, 300, 1, 1, "T", 20, 1);
    const int area = Create_Scrollable_View_Area(20, 40, 380, 280, 0, 0);
    const int y = Add_Formatted_Text(area, 10, 10, 4096, 0, 0, "l\xCE\\0\xCEr = %.2f m", 8.0);
    EXPECT_GT(y, 10);
    EXPECT_GT(Add_Formatted_Result(area, 300, y, 0, 0, 1, "e = %.3f mm", 20.0), y);
    Close_View_Area(area);
    Undefine_Prop_Sheet();
}
