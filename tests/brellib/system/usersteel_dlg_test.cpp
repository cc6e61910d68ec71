// The dialog of the user-defined steel grades driven by a script: a slot
// switched on and filled in, another slot chosen, and OK refused while an
// active slot has no name.
#include <gtest/gtest.h>

#include <string>

#include "brellib/system/usersteel.h"
#include "brellib/system/usersteel_dlg.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
#include "brellib/sheet_session.h"

namespace {

class UserSteelDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ui_.open());
        Reset_User_Steel_Grades();
    }
    void TearDown() override {
        Reset_User_Steel_Grades();
        ui_.close();
    }
    SheetSession ui_;
};

}  // namespace

TEST_F(UserSteelDialog, ASlotIsSwitchedOnAndFilledIn) {
    KWXUI_Use_Script_Text("choose #9 #3\npress #10\nset #11 S460M\nset #12 205000\n"
                          "set #15 440\npress OK\n");
    Edit_User_Steel_Grades();
    const UserSteelGrade *g = Get_User_Steel_Grade(3);
    EXPECT_EQ(g->active, 1);
    EXPECT_STREQ(g->name, "S460M       ");
    EXPECT_DOUBLE_EQ(g->e_modulus, 205000.0);
    EXPECT_DOUBLE_EQ(g->fyk0, 440.0);
    EXPECT_EQ(Get_User_Steel_Grade(0)->active, 0);
    EXPECT_NE(ui_.transcript().find("sheet: Benutzerdefinierte Stahlg\xC3\xBCten"), std::string::npos);
}

TEST_F(UserSteelDialog, OkIsRefusedWhileAnActiveSlotHasNoName) {
    KWXUI_Use_Script_Text("press #10\npress OK\npress OK\nset #11 Mein\npress OK\n");
    Edit_User_Steel_Grades();
    std::string log = ui_.transcript();
    EXPECT_NE(log.find("line: Alle aktivierten Stahlg\xC3\xBCten m\xC3\xBCssen \xC3\xBC" "ber"),
              std::string::npos);
    EXPECT_STREQ(Get_User_Steel_Grade(0)->name, "Mein        ");
    EXPECT_EQ(Count_User_Grade_Faults(), 0);
}

// No value that the input file would refuse when read again (it reads all
// ten slots): a modulus of 2e7 N/mm2 is shown with the bound and put back,
// the sheet stays open; the bound itself, 1e7, is taken.
TEST_F(UserSteelDialog, AValueTheInputFileRefusesIsPutBack) {
    KWXUI_Use_Script_Text("press #10\nset #11 Mein\nset #12 2e7\npress OK\nset #15 1e7\npress OK\n");
    Edit_User_Steel_Grades();
    EXPECT_NE(ui_.transcript().find("line: Wert der Stahlsorte von 20000000:"), std::string::npos) << ui_.transcript();
    const UserSteelGrade *g = Get_User_Steel_Grade(0);
    EXPECT_DOUBLE_EQ(g->e_modulus, 210000.0);
    EXPECT_DOUBLE_EQ(g->fyk0, 1e7);
    EXPECT_EQ(g->active, 1);
}
