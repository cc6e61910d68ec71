// The beam sketches below the system drawing, in a script run of the
// two-span example with springs on its first span: the control points of
// the example as flags (its three node points in the X-Z sketch, its
// section point at the middle support in the X-Y sketch), and the point,
// line and hinge springs at their positions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

// Span 1 of the example gets a point spring at 1.5 m, a line spring from 3 m
// to 5.4 m attached 15 cm below the axis (z) and a hinge spring at 4.5 m.
bool Add_Springs(BrelRun& run, const std::string& comp)
{
    std::string inp = testsupport::readFile(comp + "-.INP");
    const std::string plain = "\xAEIPE300\xAF\n0\n0 0 0\n";
    const size_t at = inp.find(plain);
    if (at == std::string::npos) return false;
    inp.replace(at, plain.size(),
                "\xAEIPE300\xAF\n0\n65537 1 1 1\n"
                "65537\n1000.0 0.25 0 0 0 0 0 0 0 0\n"
                "65537\n500.0 0.5 0 0 15.0 0 0 0 0 0\n500.0 0.1 0 0 15.0 0 0 0 0 0\n"
                "65539 0\n-1.0 0.75 0 0 0 0 0 0 0 0\n");
    run.dir().write(comp.substr(comp.rfind('/') + 1) + "-.INP", inp);
    return true;
}

// The screenshots show the palette's colour nearest to an RGB value (steps
// of 51 per channel): the flags' frame colours are matched within 40.
auto Near(int r, int g, int b)
{
    return [=](uint32_t c) {
        return std::abs(S::red(c) - r) < 40 && std::abs(S::green(c) - g) < 40 && std::abs(S::blue(c) - b) < 40;
    };
}

}  // namespace

TEST(BeamSketch, ControlPointFlagsAndSprings)
{
    BrelRun run;
    const std::string comp = Use_Example_With_Split(run, "two-span", 1300);
    ASSERT_FALSE(comp.empty());
    ASSERT_TRUE(Add_Springs(run, comp));
    run.setEnv("KWX_SCREEN=1280x1600");
    ASSERT_EQ(run.run("screenshot " + run.file("shot.png") + "\n"), 0) << run.transcript();
    Screenshot shot(run.file("shot.png"));
    ASSERT_TRUE(shot.ok());
    const int W = shot.width();
    auto px = [W](double x) { return Beam_Px(W, x, 12.0); };
    // The two views of the system drawing, then the two sketches, whose beam
    // axis is the ruler's three black rows between the section's outlines.
    const std::vector<int> views = Span_Lines(shot, px(2.5), 46, 1345);
    ASSERT_EQ(views.size(), 2u);
    std::vector<int> axes;
    for (int y = views.back() + 30, run_len = 0; y < 1345; ++y) {
        if (shot.at(px(2.5), y) == kBlack) {
            ++run_len;
        } else {
            if (run_len == 3) axes.push_back(y - 2);
            run_len = 0;
        }
    }
    ASSERT_EQ(axes.size(), 2u) << "TRÄGER X-Y-Schnitt and TRÄGER X-Z-Schnitt";
    const int xy = axes[0], xz = axes[1];

    // Flags: yellow (frame 128, 128, 0) on the node points A, B and C in the
    // X-Z sketch, red (frame 147, 87, 87) on the section point "Stütze B" at
    // 6 m in the X-Y sketch.
    const auto olive = Near(128, 128, 0), brown = Near(147, 87, 87);
    for (double x : {0.0, 6.0, 12.0}) {
        EXPECT_GT(shot.count_if(olive, px(x), xz - 21, px(x) + 17, xz - 10), 30) << x;
        EXPECT_EQ(shot.count_if(olive, px(x), xy - 21, px(x) + 17, xy - 10), 0) << x;
        EXPECT_EQ(shot.at(px(x), xz - 5), kBlack) << "the flag's pole at " << x;
    }
    EXPECT_GT(shot.count_if(brown, px(6.0), xy - 21, px(6.0) + 17, xy - 10), 30);
    EXPECT_EQ(shot.count_if(brown, px(6.0), xz - 21, px(6.0) + 17, xz - 10), 0);

    // The point spring: a red core on the axis at 1.5 m in both sketches.
    for (int y : {xy, xz}) EXPECT_EQ(shot.at(px(1.5), y), 0xFF0000u) << y;
    // The line spring: yellow along the axis of the X-Y sketch (no y offset)
    // and 15 cm below the axis of the X-Z sketch, from 3 m to 5.4 m only.
    const int below = int(std::lround(0.15 * (px(12.0) - px(0.0)) / 12.0));
    EXPECT_TRUE(Yellowish(shot.at(px(4.0), xy)));
    EXPECT_FALSE(Yellowish(shot.at(px(4.0), xz)));
    EXPECT_GT(shot.count_if(Yellowish, px(4.0), xz + below - 1, px(4.0), xz + below + 1), 0);
    EXPECT_EQ(shot.count_if(Yellowish, px(2.5), xz + below - 1, px(2.5), xz + below + 1), 0);
    EXPECT_EQ(shot.count_if(Yellowish, px(5.7), xz + below - 1, px(5.7), xz + below + 1), 0);
    // The hinge spring: a yellow octagon on the axis at 4.5 m, outlined in
    // black, in both sketches.
    for (int y : {xy, xz}) {
        EXPECT_GT(shot.count_if(Yellowish, px(4.5) - 2, y - 2, px(4.5) + 2, y + 2), 8) << y;
        EXPECT_EQ(shot.at(px(4.5), y - 3), kBlack) << y;
        EXPECT_EQ(shot.at(px(4.5) + 3, y), kBlack) << y;
    }
}
