// The three-span example with a deeper section in its last span: the system
// view's beam sketch and the lane's depth band show the change of section.
#include <gtest/gtest.h>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

// Rows of column x between y0 and y1 that have the colour.
int Column_Count(const Screenshot& shot, uint32_t rgb, int x, int y0, int y1)
{
    return shot.count(rgb, x, y0, x, y1);
}

TEST(ThreeSpan, SectionChangeInTheSketches)
{
    BrelRun run;
    run.useExample("three-span");
    ASSERT_EQ(run.run("screenshot " + run.file("shot.png") + "\n"), 0) << run.transcript();
    Screenshot shot(run.file("shot.png"));
    ASSERT_TRUE(shot.ok());
    const int W = shot.width();
    const int in_first = Beam_Px(W, 2.0, 12.0), in_third = Beam_Px(W, 10.5, 12.0);
    const std::vector<int> lines = Span_Lines(shot, in_first, 46, 604);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Span_Lines(shot, in_third, 46, 604), lines);
    // Supports at 0, 4, 9 and 12 m.
    for (double x : {0.0, 4.0, 9.0, 12.0}) {
        const int px = Beam_Px(W, x, 12.0);
        EXPECT_GT(shot.count(kDarkGreen, px - 8, lines.back(), px + 8, lines.back() + 22), 10) << x;
    }
    // Below the system drawing the beam sketches: the IPE 400 span is drawn
    // deeper than the IPE 300 spans (400 against 300 mm, at the same scale).
    const int sketch_top = lines.back() + 40, sketch_bottom = 604;
    int first = 0, third = 0;
    uint32_t colour = 0;
    for (int y = sketch_top; y < sketch_bottom && !colour; ++y) {
        const uint32_t c = shot.at(in_third, y);
        if (c != 0xFFFBF0 && c != 0x000000 && c == shot.at(in_first, y + 2)) colour = c;
    }
    ASSERT_NE(colour, 0u) << "the section fill of the sketches";
    first = Column_Count(shot, colour, in_first, sketch_top, sketch_bottom);
    third = Column_Count(shot, colour, in_third, sketch_top, sketch_bottom);
    EXPECT_GT(first, 0);
    EXPECT_GT(third, first + 4) << "first " << first << ", third " << third;
    // The lane's depth band above the view bands is deeper in the last span.
    const int lane_first = Column_Count(shot, kLightGrey, in_first, 46, lines.front() - 20);
    const int lane_third = Column_Count(shot, kLightGrey, in_third, 46, lines.front() - 20);
    EXPECT_GT(lane_third, lane_first) << lane_first << " " << lane_third;
}

}  // namespace
