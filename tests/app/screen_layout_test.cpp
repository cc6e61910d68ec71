// The main window's layout: the fields of the status line share the
// screen's width by their relative widths, the last one reaching the right
// edge, and the views end above them.
#include <gtest/gtest.h>

#include "app/screen_layout.h"
#include "app/window/shell_state.h"
#include "platform/ui_runtime/screen.h"

namespace {

struct Field {
    int x0, x1;
};

}  // namespace

TEST(ScreenLayout, StatusFieldsShareTheWidthByTheirWeights) {
    Init_Grafik_Mode();
    ASSERT_EQ(NPIXEL_X, 1280);
    ASSERT_EQ(NPIXEL_Y, 1024);
    StatusLine& line = Status_Line();
    const StatusLine kept = line;
    struct Case {
        int count, widths[3];
        Field fields[3];
    } cases[] = {
        // scale (1280 - 8) / (20 + 2): 4..582, 584..1275
        {2, {10, 10, 0}, {{4, 582}, {584, 1275}}},
        // scale 1272 / (60 + 4) = 19.875: 4..202, 204..800, 802..1275
        {3, {10, 30, 20}, {{4, 202}, {204, 800}, {802, 1275}}},
        // weights that add up to nothing count 10 each
        {2, {0, 0, 0}, {{4, 582}, {584, 1275}}},
    };
    for (const Case& c : cases) {
        line.count = c.count;
        for (int i = 0; i < 3; ++i) line.widths[i] = c.widths[i];
        Compute_Screen_Layout();
        const ShellState& s = Shell_State();
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(s.status_fields[i].x0, c.fields[i].x0) << c.count << " " << i;
            EXPECT_EQ(s.status_fields[i].x1, c.fields[i].x1) << c.count << " " << i;
            EXPECT_EQ(s.status_fields[i].y0, 1024 - 21);
            EXPECT_EQ(s.status_fields[i].y1, 1024 - 6);
        }
        EXPECT_LT(s.result_rect[3], 1024 - 21) << "the views end above the status line";
    }
    line = kept;
    Compute_Screen_Layout();
}
