// The sheet "globale Optionen" driven by script input: the self-weight
// directions and the normalised free vector, tolerances that keep the
// template values, automatic division resetting the division factors, a
// declined change of design code, and the option bits of the plastic method
// dropped on OK; cancelling stores nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/options/global_options.h"
#include "app/input/options_sheet.h"
#include "platform/ui_runtime/kwxui.h"
#include "app/app_test_start.h"

namespace {

class OptionsSheet : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start_App_Test("/tmp/brel-options-XXXXXX", &dir_)); }
    void TearDown() override { Finish_App_Test(dir_); }
    int Edit(const std::string& script) {
        KWXUI_Use_Script_Text(script.c_str());
        return Edit_Global_Options();
    }
    std::string dir_;
};

}  // namespace

TEST_F(OptionsSheet, DirectionsOfSelfWeight) {
    EXPECT_EQ(Edit("press Orientierung\nchoose #101 Y-Richtung\npress OK\n"), 1);
    const GlobalOptions& o = Global_Options();
    EXPECT_EQ(o.gravityChoice, 1);
    EXPECT_DOUBLE_EQ(o.gravityVector[0], 0.0);
    EXPECT_DOUBLE_EQ(o.gravityVector[1], 1.0);
    EXPECT_DOUBLE_EQ(o.gravityVector[2], 0.0);
    // A free vector (0, 0, 2) is divided by the square of its length.
    // (Tab walks through the fields of the page from the first: GX, GY, GZ.)
    EXPECT_EQ(Edit("choose #101 beliebig\nkey Tab\nkey Tab\ntype 0\nkey Tab\nkey Tab\nkey Tab\ntype 2\npress OK\n"), 1);
    EXPECT_EQ(o.gravityChoice, 3);
    EXPECT_DOUBLE_EQ(o.gravityVector[2], 0.5);
    // A zero vector becomes (0, 0, 1).
    EXPECT_EQ(Edit("key Tab\nkey Tab\nkey Tab\ntype 0\npress OK\n"), 1);
    EXPECT_DOUBLE_EQ(o.gravityVector[0], 0.0);
    EXPECT_DOUBLE_EQ(o.gravityVector[2], 1.0);
}

TEST_F(OptionsSheet, ToleranceOfZeroKeepsTheTemplateAndDivisionGoesBackToAutomatic) {
    GlobalOptions& o = Global_Options();
    o.autoDivision = 0;
    o.maxElementLength = 2.5;
    o.bucklingLengthFactor = 0.8;
    o.maxResultPointDistance = 0.2;
    o.iteration.disp_tol[0] = 5e-6;
    EXPECT_EQ(Edit("press Iteration\nkey Tab\nkey Tab\ntype 0\npress Teilung\npress #401\npress OK\n"), 1);
    EXPECT_DOUBLE_EQ(o.iteration.disp_tol[0], Iteration_Template().disp_tol[0]);
    EXPECT_EQ(o.autoDivision, 1);
    EXPECT_DOUBLE_EQ(o.maxElementLength, 1.0);
    EXPECT_DOUBLE_EQ(o.bucklingLengthFactor, 0.5);
    EXPECT_DOUBLE_EQ(o.maxResultPointDistance, 0.2);
}

TEST_F(OptionsSheet, DeclinedDesignCodeChangeKeepsTheCodeAndTakesTheRest) {
    GlobalOptions& o = Global_Options();
    o.normId = 1;
    // Elastic check: the plastic method shown is the word's low 16 bits.
    o.check.checkMethod = 0;
    o.check.plasticMethodWord = 0x30002;
    o.calcFlags |= CALC_WAGNER;
    EXPECT_EQ(Edit("press Norm\nset #504 0\npress Orientierung\nchoose #101 X-Richtung\npress OK\nanswer no\n"), 1);
    EXPECT_EQ(o.normId, 1);
    EXPECT_EQ(o.gravityChoice, 0);
    EXPECT_EQ(o.check.plasticMethodWord, 2);
    EXPECT_EQ(o.check.checkMethod, 0);
    // Cancelling stores nothing.
    EXPECT_EQ(Edit("press Orientierung\nchoose #101 Z-Richtung\nkey Esc\n"), 0);
    EXPECT_EQ(o.gravityChoice, 0);
}
