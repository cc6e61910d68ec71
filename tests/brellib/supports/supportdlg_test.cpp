// The support dialog driven by a script: restraint states and their stored
// values, the geometry in cm and degrees, removing a single support and the
// inactive remove button when several supports are edited.
#include <gtest/gtest.h>

#include <string>

#include "brellib/supports/bondutil.h"
#include "brellib/supports/supportdlg.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
#include "brellib/sheet_session.h"

namespace {

class SupportDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ui_.open());
        Support_Init(&support_, nullptr, 3);
    }
    void TearDown() override { ui_.close(); }
    int run(const char *script, int number) {
        KWXUI_Use_Script_Text(script);
        SupportEditContext ctx{3.0, number, 2};
        return Edit_Support("Auflager B", &support_, &ctx);
    }
    SheetSession ui_;
    Support support_{};
};

}  // namespace

TEST(SupportRestraint, StatesAndStoredValues) {
    EXPECT_EQ(Support_Restraint_State(-2.5), 1);
    EXPECT_EQ(Support_Restraint_State(300.0), 2);
    EXPECT_EQ(Support_Restraint_State(0.0), 3);
    EXPECT_DOUBLE_EQ(Support_Restraint_Value(1, 12.0), -1.0);
    EXPECT_DOUBLE_EQ(Support_Restraint_Value(2, -300.0), 300.0);
    EXPECT_DOUBLE_EQ(Support_Restraint_Value(3, 12.0), 0.0);
}

TEST_F(SupportDialog, OkWritesRestraintsAndGeometryBack) {
    support_.restraint[0] = -2.5;   // rigid: written back as -1
    support_.restraint[3] = 40.0;   // spring
    support_.geometry[1] = 0.035;
    support_.geometry[3] = 0.5;
    support_.geometry[0] = 7.0;     // carried values stay
    // row Y of the displacements becomes a spring typed negative; row Z free
    EXPECT_EQ(run("press #104\nset #201 -300\npress #108\npress OK\n", 2), 1);
    EXPECT_DOUBLE_EQ(support_.restraint[0], -1.0);
    EXPECT_DOUBLE_EQ(support_.restraint[1], 300.0);
    EXPECT_DOUBLE_EQ(support_.restraint[2], 0.0);
    EXPECT_DOUBLE_EQ(support_.restraint[3], 40.0);
    EXPECT_NEAR(support_.geometry[1], 0.035, 1e-12);
    EXPECT_NEAR(support_.geometry[3], 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(support_.geometry[0], 7.0);
    EXPECT_NE(ui_.transcript().find("sheet: Auflager B"), std::string::npos);
}

TEST_F(SupportDialog, GeometryIsEnteredInCentimetresAndDegrees) {
    EXPECT_EQ(run("set #210 3.5\nset #211 -12\nset #212 90\npress OK\n", 2), 1);
    EXPECT_NEAR(support_.geometry[1], 0.035, 1e-12);
    EXPECT_NEAR(support_.geometry[2], -0.12, 1e-12);
    EXPECT_NEAR(support_.geometry[3], 3.14159265358979323846 / 2, 1e-12);
}

TEST_F(SupportDialog, CancelLeavesTheSupportAlone) {
    support_.restraint[2] = -1.0;
    EXPECT_EQ(run("press #109\npress Abbrechen\n", 2), 0);
    EXPECT_DOUBLE_EQ(support_.restraint[2], -1.0);
}

TEST_F(SupportDialog, RemoveAsksAndOnlyForASingleSupport) {
    EXPECT_EQ(run("press Entfernen\nanswer yes\n", 2), -1);
    EXPECT_EQ(run("press Entfernen\nanswer no\npress OK\n", 2), 1);
    std::string log = ui_.transcript();
    EXPECT_NE(log.find("gel\xC3\xB6scht werden ?"), std::string::npos);
    // several supports at once: the remove button cannot be pressed
    ui_.restart_transcript();
    EXPECT_EQ(run("press Entfernen\nanswer yes\npress OK\n", 0), 1);
}

// No value that the input file would refuse when read again: an
// eccentricity beyond 500 m (50,000 cm) or a spring stiffer than the rigid
// stiffness 1e12 keeps the sheet with the bound; corrected, OK takes it.
TEST_F(SupportDialog, ValuesTheInputFileRefusesAreNotTaken) {
    EXPECT_EQ(run("set #210 60000\npress OK\nset #210 50000\npress OK\n", 2), 1);
    EXPECT_TRUE(ui_.logged("line: Exzentrizit\xC3\xA4t von 60000 cm:"));
    EXPECT_NEAR(support_.geometry[1], 500.0, 1e-9);
    EXPECT_EQ(run("press #104\nset #201 2e12\npress OK\nset #201 300\npress OK\n", 2), 1);
    EXPECT_TRUE(ui_.logged("line: Federsteifigkeit von 2000000000000:"));
    EXPECT_DOUBLE_EQ(support_.restraint[1], 300.0);
}
