// The drawn system of the main window in a script run of the two-span
// example: beam line, support symbols, ruler labels and the load lanes of
// its two actions with their loads, found by colour at the positions the
// screen and band layout give; and the button pictures drawn without
// complaint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

TEST(SystemView, TwoSpanBeamSupportsRulerAndLoadLane)
{
    e2e::BrelRun run;
    ASSERT_FALSE(Use_Two_Span(run, 560).empty());
    ASSERT_EQ(run.run("screenshot " + run.file("shot.png") + "\n"), 0) << run.transcript();
    e2e::Screenshot shot(run.file("shot.png"));
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 1280);
    const double nodes[3] = {0.0, 6.0, 12.0};
    const int W = shot.width();
    // System view from y 45 to 560 + 45.
    const int mid1 = Beam_Px(W, 3.0, 12.0), mid2 = Beam_Px(W, 9.0, 12.0);
    const std::vector<int> lines = Span_Lines(shot, mid1, 46, 604);
    ASSERT_EQ(lines.size(), 2u) << "the side view and the top view each show the beam";
    EXPECT_EQ(Span_Lines(shot, mid2, 46, 604), lines) << "both spans lie on one line";
    for (int y : lines)
        for (double x : nodes) {
            const int px = Beam_Px(W, x, 12.0);
            EXPECT_GT(shot.count(kDarkGreen, px - 8, y, px + 8, y + 22), 10)
                << "support symbol at x = " << x << " m, line y = " << y;
        }
    // The side view (the lower band) has the span lengths on its ruler,
    // 28 pixels below the line, black on an off-white box, and the support
    // letters in yellow.
    const int side = lines.back();
    EXPECT_GT(shot.count_if(Dark, mid1 - 16, side + 22, mid1 + 16, side + 34), 15) << "label 6.00";
    EXPECT_GT(shot.count(kOffWhite, mid1 - 16, side + 22, mid1 + 16, side + 34), 15);
    EXPECT_GT(shot.count_if(Dark, mid2 - 16, side + 22, mid2 + 16, side + 34), 15) << "label 6.00";
    for (double x : nodes) {
        const int px = Beam_Px(W, x, 12.0);
        EXPECT_GT(shot.count_if(Yellowish, px - 6, side + 20, px + 6, side + 36), 3) << "letter at " << x;
    }
    // Above the two views lies the lane of the action with its line load
    // over the whole beam: blue arrows at both spans.
    const int top = lines.front();
    EXPECT_GT(shot.count(kBlue, mid1 - 20, 46, mid1 + 20, top - 40), 40);
    EXPECT_GT(shot.count(kBlue, mid2 - 20, 46, mid2 + 20, top - 40), 40);
    EXPECT_EQ(shot.count(kBlue, mid1 - 20, top - 5, mid1 + 20, top + 5), 0) << "no load on the view bands";
    EXPECT_EQ(run.output().find("Fehler in Draw_FunBut"), std::string::npos) << run.output();

    // The example's two actions, G and Q, each a line load over both spans:
    // two lanes, each with its load block over both spans and its dark red
    // title below it.  (Over span 1 the columns right of the result list,
    // whose box reaches down over the top lane.)
    const int right1 = Beam_Px(W, 4.5, 12.0);
    for (int x : {right1, mid2}) {
        int blocks = 0;
        bool inside = false;
        for (int y = 46; y < top; ++y) {
            const bool blue = shot.count(kBlue, x - 3, y, x + 3, y) > 0;
            if (blue && !inside) ++blocks;
            inside = blue;
        }
        EXPECT_EQ(blocks, 2) << "a load block in the lanes of G and Q at x " << x;
    }
    auto dark_red = [](uint32_t c) { return S::red(c) > 90 && S::green(c) < 60 && S::blue(c) < 60; };
    std::vector<int> titles;
    bool inside = false;
    for (int y = 46; y < top; ++y) {
        const bool red = shot.count_if(dark_red, 26, y, 290, y) > 20;
        if (red && !inside) titles.push_back(y);
        inside = red;
    }
    ASSERT_EQ(titles.size(), 2u) << "EINWIRKUNG 2: Q above EINWIRKUNG 1: G";
    // Each title closes its lane: the lane's arrows lie above it.
    for (int x : {right1, mid2}) {
        EXPECT_GT(shot.count(kBlue, x - 20, 46, x + 20, titles[0]), 40) << x;
        EXPECT_GT(shot.count(kBlue, x - 20, titles[0], x + 20, titles[1]), 40) << x;
        EXPECT_EQ(shot.count(kBlue, x - 20, titles[1], x + 20, top - 5), 0) << x;
    }
}

// The design example has the actions G, Q, S and W, each a line load over
// the whole beam: one lane with a load block and one dark red title each.
TEST(SystemView, LoadLanesOfEveryAction)
{
    BrelRun run;
    ASSERT_FALSE(Use_Example_With_Split(run, "three-span-design", 560).empty());
    ASSERT_EQ(run.run("screenshot " + run.file("shot.png") + "\n"), 0) << run.transcript();
    Screenshot shot(run.file("shot.png"));
    ASSERT_TRUE(shot.ok());
    const int x = Beam_Px(shot.width(), 2.5, 16.0);
    // runs of rows with a blue arrow near the column
    int runs = 0;
    bool inside = false;
    for (int y = 46; y < 604; ++y) {
        const bool blue = shot.count(kBlue, x - 3, y, x + 3, y) > 0;
        if (blue && !inside) ++runs;
        inside = blue;
    }
    EXPECT_EQ(runs, 4) << "a load block in each action's lane";
    auto dark_red = [](uint32_t c) { return S::red(c) > 90 && S::green(c) < 60 && S::blue(c) < 60; };
    int title_rows = 0;
    inside = false;
    for (int y = 46; y < 604; ++y) {
        const bool red = shot.count_if(dark_red, 26, y, 290, y) > 20;
        if (red && !inside) ++title_rows;
        inside = red;
    }
    EXPECT_EQ(title_rows, 4) << "EINWIRKUNG 1: G ... EINWIRKUNG 4: W";
}

TEST(SystemView, HiddenWhenTheStoredSplitLeavesNoRoom)
{
    e2e::BrelRun run;
    run.useExample("two-span");
    ASSERT_EQ(run.run("screenshot " + run.file("shot.png") + "\n"), 0) << run.transcript();
    e2e::Screenshot shot(run.file("shot.png"));
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(Span_Lines(shot, Beam_Px(shot.width(), 2.0, 9.0), 46, 1000).empty());
}

// The first panel of the result pane shows the selected load case's lane:
// the lane's label ("X-Z-Schnitt") and under it the panel's title
// ("EINWIRKUNG 1: Lastfall 1: ..."), each on a line of its own between the
// lane's ruler and the panel's dotted foot, on both screen heights.
TEST(SystemView, ResultLanePanelKeepsLabelAndTitleApart)
{
    struct Case {
        const char* example;
        const char* screen;
    };
    for (const Case c : {Case{"two-span", "1280x1024"}, Case{"two-span", "1280x1000"},
                         Case{"three-span-design", "1280x1024"}}) {
        SCOPED_TRACE(std::string(c.example) + " " + c.screen);
        e2e::BrelRun run;
        run.useExample(c.example, true);
        run.setEnv(std::string("KWX_SCREEN=") + c.screen);
        ASSERT_EQ(run.run("press Berechnung\\nstarten\nscreenshot " + run.file("shot.png") + "\n"), 0)
            << run.transcript();
        e2e::Screenshot shot(run.file("shot.png"));
        ASSERT_TRUE(shot.ok());
        const auto dark_in = [&](int y, int x0, int x1) { return shot.count_if(Dark, x0, y, x1, y); };
        // The letter of support A under the lane's ruler, the first below
        // the splitter, then the panel's dotted foot.
        int letter = -1, foot = -1;
        for (int y = 440; y < shot.height() - 40 && foot < 0; ++y) {
            const bool yellow = shot.count_if(Yellowish, 280, y, 300, y) > 0;
            if (yellow && (letter < 0 || letter == y - 1)) letter = y;
            else if (letter > 0 && !yellow && dark_in(y, 400, 1199) > 100 && dark_in(y, 400, 1199) < 500) foot = y;
        }
        ASSERT_GT(letter, 0);
        ASSERT_GT(foot, letter);
        // Rows of text at the left end of both lines (right of the support
        // letter's box), grouped into runs.
        std::vector<std::pair<int, int>> runs;
        for (int y = letter + 2; y < foot; ++y) {
            if (dark_in(y, 300, 318) == 0) continue;
            if (!runs.empty() && runs.back().second == y - 1) runs.back().second = y;
            else runs.push_back({y, y});
        }
        ASSERT_EQ(runs.size(), 2u) << "label and title on lines of their own; letter " << letter << ", foot " << foot
                                   << ", first run " << (runs.empty() ? -1 : runs[0].first) << ".." << (runs.empty() ? -1 : runs[0].second);
        EXPECT_GE(runs[1].first - runs[0].second, 3) << "a gap between label and title";
        EXPECT_GE(foot - runs[1].second, 3) << "the title's descenders clear of the foot";
    }
}

}  // namespace
