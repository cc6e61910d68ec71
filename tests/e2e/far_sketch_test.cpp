// The section band of the system view at coordinates no screen holds: a
// beam of the shortest span (1 cm drawn 927 pixels wide, some 93,000 pixels
// a metre) whose section lies the largest eccentricity the reader takes
// (500 m) below its axis, some 46 million pixels.  The program draws the
// band cut to the view, prints its list and ends as after any failed
// calculation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace {

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), by);
    return text;
}

}  // namespace

TEST(FarSketch, ASectionMillionsOfPixelsOffIsDrawnCutToTheView) {
    e2e::BrelRun run;
    run.setComponent(run.dir().file("B0009"));
    // the README's wizard script, with one span of 1 cm
    std::string wizard = testsupport::readFile(e2e::sourceRoot() + "/examples/new-beam.script");
    wizard = Replaced(wizard, "click 508 485\ntype 3\n", "click 508 485\ntype 1\n");
    wizard = Replaced(wizard, "type 5\ntype 5\ntype 5\n", "type 0.01\n");
    ASSERT_EQ(run.run(wizard), 0) << run.transcript();
    std::string input = testsupport::readFile(run.componentFile("-.INP"));
    // start and end eccentricities of the section (y, z in cm, angle)
    const std::string centric = "\n0.010000\n0.000000 1.000000\n0.000000\n0 0\n0 0\n 0.000000 0.000000 0.000000\n 0.000000 0.000000 0.000000\n";
    input = Replaced(input, centric,
                     "\n0.010000\n0.000000 1.000000\n0.000000\n0 0\n0 0\n 50000.000000 50000.000000 0.000000\n"
                     " 50000.000000 50000.000000 0.000000\n");
    run.dir().write("B0009-.INP", input);
    std::filesystem::remove(run.componentFile("-.pdf"));

    // the calculation at the start fails (the section's offset makes the
    // system singular): its box is closed, the view shot, the list printed
    const int status = run.run("press OK\nscreenshot " + run.file("shot.png") + "\npress #-14\n");
    EXPECT_EQ(status, 1) << "the failed calculation" << run.transcript();
    EXPECT_TRUE(std::filesystem::exists(run.componentFile("-.pdf"))) << run.transcript();
    e2e::Screenshot shot(run.file("shot.png"));
    ASSERT_TRUE(shot.ok());
    // The band runs from below the beam to the bottom of the system view,
    // without a gap, at its middle and near both ends; above the beam, in
    // the load lane, there is none of it.
    const int W = shot.width();
    for (double x : {0.0005, 0.005, 0.0095}) {
        SCOPED_TRACE("x = " + std::to_string(x));
        const int px = e2e::Beam_Px(W, x, 0.01, 240);
        int top = -1, bottom = -1;
        for (int y = 46; y < 460; ++y)
            if (shot.at(px, y) == e2e::kLightGrey) {
                if (top < 0) top = y;
                else if (y != bottom + 1) break;
                bottom = y;
            }
        ASSERT_GE(top, 0);
        EXPECT_GT(top, 110) << "the band starts below the beam and its load";
        EXPECT_GT(bottom - top, 250) << top << ".." << bottom;
    }
}
