// The object tree of the main window's tree panel in script runs of the
// two-span example with a tree panel 200 pixels wide: a span picked in the
// system view is marked in the tree, the deselect button clears the mark,
// marking a support in the tree selects it in the system view, and a new
// point load adds its row below its load case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

constexpr int kTreeWidth = 200;
// Tree panel: x 4 .. tree width + 3, from y 43.
constexpr int kTreeX0 = 4, kTreeX1 = kTreeWidth + 3, kTreeY0 = 43, kTreeY1 = 900;
// Marked rows of the tree: the light orange of the mark colour.
bool Marked(uint32_t c) { return S::red(c) > 240 && S::green(c) > 220 && S::green(c) < 245 && S::blue(c) > 170 && S::blue(c) < 200; }
bool Reddish(uint32_t c) { return S::red(c) > 150 && S::green(c) < 90 && S::blue(c) < 90; }

// Rows of text in the tree panel: runs of pixel rows that hold dark pixels.
int Text_Rows(const Screenshot& shot)
{
    int rows = 0;
    bool in = false;
    for (int y = kTreeY0; y < kTreeY1; ++y) {
        const bool dark = shot.count_if(Dark, kTreeX0 + 2, y, kTreeX1 - 2, y) > 0;
        if (dark && !in) ++rows;
        in = dark;
    }
    return rows;
}

struct TreeRun {
    BrelRun run;
    std::string comp;
    std::vector<int> lines;
    int W = 1280;
    bool setUp()
    {
        comp = Use_Two_Span(run, 560);
        if (comp.empty()) return false;
        std::string inp = testsupport::readFile(comp + "-.INP");
        const std::string stored = "\n560 0 0 0 0 0\n";
        const size_t at = inp.find(stored);
        if (at == std::string::npos) return false;
        inp.replace(at, stored.size(), "\n560 0 " + std::to_string(kTreeWidth) + " 0 0 0\n");
        run.dir().write(comp.substr(comp.rfind('/') + 1) + "-.INP", inp);
        if (run.run("screenshot " + run.file("start.png") + "\n") != 0) return false;
        Screenshot shot(run.file("start.png"));
        if (!shot.ok()) return false;
        W = shot.width();
        lines = Span_Lines(shot, px(9.0), 46, 604);
        return lines.size() == 2;
    }
    int px(double x) const { return Beam_Px(W, x, 12.0, kTreeWidth); }
};

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

TEST(ObjectTree, MarksFollowTheSelectionBothWays)
{
    TreeRun t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const int side = t.lines.back();
    const std::string script = "click " + At(t.px(9.0), side) + "\nscreenshot " + t.run.file("picked.png") +
                               "\npress #-12\nscreenshot " + t.run.file("cleared.png") +
                               "\npress B: bei x = 6.00 m\nscreenshot " + t.run.file("marked.png") + "\n";
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    Screenshot start(t.run.file("start.png")), picked(t.run.file("picked.png")), cleared(t.run.file("cleared.png")),
        marked(t.run.file("marked.png"));
    ASSERT_TRUE(start.ok() && picked.ok() && cleared.ok() && marked.ok());
    EXPECT_EQ(start.count_if(Marked, kTreeX0, kTreeY0, kTreeX1, kTreeY1), 0);
    // span 2 picked: one marked row in the tree
    EXPECT_GT(picked.count_if(Marked, kTreeX0, kTreeY0, kTreeX1, kTreeY1), 300);
    EXPECT_EQ(cleared.count_if(Marked, kTreeX0, kTreeY0, kTreeX1, kTreeY1), 0);
    // support B marked in the tree: selected, its symbol red in both views
    EXPECT_GT(marked.count_if(Marked, kTreeX0, kTreeY0, kTreeX1, kTreeY1), 300);
    for (int y : t.lines)
        EXPECT_GT(marked.count_if(Reddish, t.px(6.0) - 12, y - 20, t.px(6.0) + 12, y + 20), 5) << y;
    EXPECT_EQ(start.count_if(Reddish, t.px(6.0) - 12, side - 20, t.px(6.0) + 12, side + 20), 0);
}

TEST(ObjectTree, ANewPointLoadGetsItsRow)
{
    TreeRun t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    Screenshot start(t.run.file("start.png"));
    const int before = Text_Rows(start);
    EXPECT_GE(before, 16) << "root, two folders with 2 sections and 3 supports, actions with load cases and loads";
    ASSERT_EQ(t.run.run("press Einzellast\\nerzeugen\nset @2 3\npress #11\npress #16\npress #9\nset #3 no\npress OK\n"), 0)
        << t.run.transcript();
    ASSERT_EQ(t.run.run("screenshot " + t.run.file("after.png") + "\n"), 0);
    Screenshot after(t.run.file("after.png"));
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(Text_Rows(after), before + 1);
}

}  // namespace
