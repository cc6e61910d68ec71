// The progress window: its width from the configuration, bars that never
// shrink and stop at their right edge, a zero range, and the Esc poll that
// only runs with the Esc line and goes on after a no.
#include "kalkextr/extr/extrprogress.h"
#include "kwxlib/msglist.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Progress : ::testing::Test {
    void SetUp() override
    {
        KWXUI_Use_Script_Text("");
        Init_Grafik_Mode();
        Init_RFont();
        Init_Prop_Sheets();
    }
    void TearDown() override
    {
        Close_Extr_Progress();
        Close_Progress_Window();
        Exit_Prop_Sheets();
    }
    static int width()
    {
        int x0, y0, x1, y1;
        Get_Progress_Window_Frame(&x0, &y0, &x1, &y1);
        return x1 - x0 + 1;
    }
};

}  // namespace

TEST_F(Progress, WidthFollowsTheConfiguration)
{
    Open_Progress_Window_Default();
    EXPECT_EQ(width(), 431);
    Close_Progress_Window();
    const ProgressConfig c{4 | 8, "a", "b", "c", 200, 0, 0, 20};
    Open_Progress_Window(&c);
    EXPECT_EQ(width(), 536);
    EXPECT_EQ(Get_Progress_Bar(0)->left, 217);
}

TEST_F(Progress, BarsGrowToTheirRightEdgeAndNeverShrink)
{
    Open_Progress_Window_Default();
    const ProgressBar* b = Get_Progress_Bar(1);
    Init_Progress_Bar(1, 0.f, 10.f);
    Set_Progress_Value(1, 5.f);
    const int half = b->filled;
    EXPECT_GT(half, b->left);
    Set_Progress_Value(1, 2.f);
    EXPECT_EQ(b->filled, half);
    Set_Progress_Value(1, 50.f);
    EXPECT_EQ(b->filled, b->right);
    Init_Progress_Bar(1, 5.f, 5.f);
    EXPECT_EQ(b->scale, 0.f);
    Set_Progress_Value(1, 100.f);
    EXPECT_EQ(b->filled, b->left);
    Step_Progress_Bar(1);
    EXPECT_EQ(b->value, 101.f);
}

TEST_F(Progress, EscIsPolledOnlyWithTheEscLineAndNoGoesOn)
{
    KWXUI_Use_Script_Text("key 27\n");
    Open_Progress_Window_Default();
    Init_Progress_Bar(0, 0.f, 4.f);
    Set_Progress_Value(0, 1.f);
    EXPECT_NE(hitkey(), -1);  // not read without the Esc line
    Close_Progress_Window();
    const ProgressConfig c{1, nullptr, nullptr, nullptr, 0, 0, 0, 0};
    Open_Progress_Window(&c);  // swallows the waiting keys
    EXPECT_EQ(hitkey(), -1);
    KWXUI_Use_Script_Text("key 27\nanswer no\n");
    int result = 0;
    EXPECT_EQ(Run_Fatal_Guarded([] { Step_Progress_Bar(0); return 7; }, &result), 0);
    EXPECT_EQ(result, 7);
    KWXUI_Use_Script_Text("key 27\nanswer yes\n");
    EXPECT_EQ(Run_Fatal_Guarded([] { Step_Progress_Bar(0); return 7; }, &result), KWX_FATAL_RETURN_VALUE);
    Reset_Message_List();
}

TEST_F(Progress, OwnedWindowIsOpenedOnce)
{
    Open_Extr_Progress_Default();
    EXPECT_EQ(Extr_Progress_Owned(), 1);
    const ProgressConfig c{4, "x", "y", "z", 300, 0, 0, 0};
    Open_Extr_Progress(&c);  // already owned: the first window stays
    EXPECT_EQ(width(), 431);
    Close_Extr_Progress();
    EXPECT_EQ(Progress_Window_Open(), 0);
}

namespace {

// The window's pixels after a run of bar steps and captions, painted after
// every change or only once at the end.
std::vector<uint32_t> window_after(int steps, bool paint_each)
{
    Open_Progress_Window_Default();
    Init_Progress_Bar(1, 0.f, 3.f);
    Step_Progress_Bar(1);
    Init_Progress_Bar(2, 0.f, 325.f);
    for (int i = 0; i < steps; ++i) {
        if (i % 50 == 0) Draw_Progress_Caption(1, i % 100 == 0 ? "Lastkollektiv 7: G + Q" : "");
        Set_Progress_Point(i);
        if (i == steps / 2) Init_Progress_Bar(2, 0.f, 325.f);  // a new level starts over
        if (paint_each) Paint_Progress_Window();
    }
    Paint_Progress_Window();
    int x0, y0, x1, y1;
    Get_Progress_Window_Frame(&x0, &y0, &x1, &y1);
    std::vector<uint32_t> pixels;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) pixels.push_back(Screen_Pixel(x, y));
    Close_Progress_Window();
    return pixels;
}

}  // namespace

TEST_F(Progress, HeldBackPaintingEndsInTheSamePixels)
{
    for (int steps : {1, 120, 325}) {
        const std::vector<uint32_t> each = window_after(steps, true);
        const std::vector<uint32_t> once = window_after(steps, false);
        ASSERT_EQ(each.size(), once.size());
        EXPECT_TRUE(each == once) << steps << " steps";
    }
    // The bar and the caption are really there.
    Open_Progress_Window_Default();
    const ProgressBar* b = Get_Progress_Bar(2);
    int x0, y0, x1, y1;
    Get_Progress_Window_Frame(&x0, &y0, &x1, &y1);
    Init_Progress_Bar(2, 0.f, 10.f);
    Paint_Progress_Window();
    const uint32_t before = Screen_Pixel(x0 + b->left + 2, y0 + b->top);
    Set_Progress_Value(2, 10.f);
    Paint_Progress_Window();
    EXPECT_NE(Screen_Pixel(x0 + b->left + 2, y0 + b->top), before);
}

// Captions and bars painted after the opening leave the frame and the label
// column left of every bar as the opening drew them: a stripe starts at its
// bar's left edge, whichever bar was set up or not.
TEST_F(Progress, PaintingLeavesTheLabelsLeftOfTheBars)
{
    Open_Progress_Window_Default();
    int x0, y0, x1, y1;
    Get_Progress_Window_Frame(&x0, &y0, &x1, &y1);
    auto label_columns = [&] {
        std::vector<uint32_t> pixels;
        for (int k = 0; k < 3; ++k) {
            const ProgressBar* b = Get_Progress_Bar(k);
            for (int y = b->top; y <= b->bottom; ++y)
                for (int x = 0; x < b->left - 1; ++x) pixels.push_back(Screen_Pixel(x0 + x, y0 + y));
        }
        return pixels;
    };
    Paint_Progress_Window();
    const std::vector<uint32_t> opened = label_columns();
    Draw_Progress_Caption(0, "Berechnung der Lastkollektivergebnisse");
    Paint_Progress_Window();
    EXPECT_TRUE(label_columns() == opened) << "a caption painted the bars from the window's frame";
    Init_Progress_Bar(1, 0.f, 4.f);
    Set_Progress_Value(1, 4.f);
    Draw_Progress_Caption(1, "Nachweis 1");
    Paint_Progress_Window();
    EXPECT_TRUE(label_columns() == opened) << "a full bar reaches into its label";
    const ProgressBar* b = Get_Progress_Bar(1);
    EXPECT_NE(Screen_Pixel(x0 + b->left, y0 + b->top), opened.back()) << "the bar is not painted";
}
