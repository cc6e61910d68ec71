// Drawing scale factors: the text form at the end of the settings block
// (clamping, short and bad lines) and the sheet "Skalierungen".
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/options/scale_settings.h"
#include "app/window/shell_state.h"
#include "platform/ui_fixture.h"

namespace {

FILE* Text_File(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

ScaleSettings Ones() { return ScaleSettings{0, {1.0, 1.0, 1.0, 1.0, 1.0}}; }

}  // namespace

TEST(ScaleSettingsText, ReadsClampsAndKeepsWhatIsMissing) {
    struct Case {
        const char* text;
        int result;
        int flag;
        double f[5];
    } cases[] = {
        // every factor clamped into its bounds
        {"5 0\n 3.0 0.1 1.0 1.0 2.0\n", 1, 0, {1.0, 0.2, 1.0, 1.0, 1.5}},
        // too many factors: refused, the flag is taken, the factors stay
        {"7 1\n 0.5 0.5 0.5 0.5 0.5 0.5 0.5\n", 0, 1, {1.0, 1.0, 1.0, 1.0, 1.0}},
        // two factors: the rest keep their values
        {"2 1\n 0.5 1.5\n", 1, 1, {0.5, 1.5, 1.0, 1.0, 1.0}},
        // count 0: nothing read, success
        {"0 3\n", 1, 3, {1.0, 1.0, 1.0, 1.0, 1.0}},
        // a damaged factor: those before it stay read
        {"5 0\n 0.3 0.4 x\n", 0, 0, {0.3, 0.4, 1.0, 1.0, 1.0}},
        // the line is missing
        {"", 0, 0, {1.0, 1.0, 1.0, 1.0, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScaleSettings s = Ones();
        FILE* f = Text_File(c.text);
        EXPECT_EQ(Read_Scale_Settings(f, &s), c.result);
        std::fclose(f);
        EXPECT_EQ(s.flag, c.flag);
        for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(s.factors[i], c.f[i]) << i;
    }
}

TEST(ScaleSettingsText, WriteReadsBackAndOutOfRangeIndexGivesOne) {
    ScaleSettings s{2, {0.25, 0.5, 1.75, 2.0, 0.5}};
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Scale_Settings(f, &s), 1);
    std::rewind(f);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "5 2\n");
    std::rewind(f);
    ScaleSettings back = Ones();
    EXPECT_EQ(Read_Scale_Settings(f, &back), 1);
    std::fclose(f);
    EXPECT_EQ(back.flag, 2);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(back.factors[i], s.factors[i]);

    EXPECT_DOUBLE_EQ(Get_Scale_Factor(5), 1.0);
    EXPECT_DOUBLE_EQ(Get_Scale_Factor(-1), 1.0);
    EXPECT_DOUBLE_EQ(Get_Scale_Value(nullptr, 0), 1.0);
}

class ScaleSheetTest : public UiTest {};

TEST_F(ScaleSheetTest, CancelKeepsTheRecordOkTakesClampedSliders) {
    Reset_Shell_State(NPIXEL_X, NPIXEL_Y);
    ScaleSettings s = Ones();
    KWXUI_Use_Script_Text("set #8 0.4\nset #6 9\npress Abbrechen\n");
    EXPECT_EQ(Edit_Scale_Settings(&s), 0);
    for (double f : s.factors) EXPECT_DOUBLE_EQ(f, 1.0);
    EXPECT_EQ(Shell_State().repaint_mask, 0);

    KWXUI_Use_Script_Text("set #8 0.4\nset #6 9\nset #1 0.1\npress OK\n");
    EXPECT_EQ(Edit_Scale_Settings(&s), 1);
    EXPECT_DOUBLE_EQ(s.factors[0], 0.4);
    EXPECT_DOUBLE_EQ(s.factors[1], 0.2);
    EXPECT_DOUBLE_EQ(s.factors[4], 1.5);
    EXPECT_DOUBLE_EQ(s.factors[2], 1.0);
    EXPECT_EQ(Shell_State().repaint_mask, 3);
    EXPECT_TRUE(Has_Line("sheet: Skalierungen"));

    EXPECT_EQ(Edit_Scale_Settings(nullptr), 0);
}

TEST(ShellRequests, RedrawKindsAndEditButtonActivity) {
    const int kinds[][2] = {{0, 1}, {1, 2}, {2, 3}, {-2, 0xF}, {7, 0xB}, {-1, 0xB}};
    for (auto& k : kinds) {
        Reset_Shell_State(800, 600);
        Request_Redraw(k[0]);
        EXPECT_EQ(Shell_State().repaint_mask, k[1]) << k[0];
    }
    Reset_Shell_State(800, 600);
    EXPECT_EQ(Shell_State().mouse_x, 399);
    EXPECT_EQ(Update_Edit_Button_State(1), 1);
    EXPECT_EQ(Shell_State().edit_button_activity, -1);
    EXPECT_EQ(Update_Edit_Button_State(0), 0);   // unchanged
    Shell_State().selected[3] = 2;               // two line loads
    EXPECT_EQ(Update_Edit_Button_State(0), 1);
    EXPECT_EQ(Shell_State().edit_button_activity, 1);
}
