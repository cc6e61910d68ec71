// The section editor in script runs of the two-span example (IPE 300 on
// both spans): a double click on span 2 opens it, the name list of the
// material page offers the profile series, and what it accepts reaches the
// saved input file and the next calculation; "Abbrechen" leaves the file as
// it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

const char* const kSaveAndQuit = "press #16\npress #9\nset #3 no\npress OK\n";

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

struct TwoSpan {
    BrelRun run;
    std::string comp;
    std::vector<int> lines;
    int W = 1280, H = 1024;

    bool setUp()
    {
        comp = Use_Two_Span(run, 560);
        if (comp.empty() || run.run("screenshot " + run.file("start.png") + "\n") != 0) return false;
        Screenshot shot(run.file("start.png"));
        if (!shot.ok()) return false;
        W = shot.width(), H = shot.height();
        lines = Span_Lines(shot, Beam_Px(W, 3.0, 12.0), 46, 604);
        return lines.size() == 2;
    }
    int px(double x) const { return Beam_Px(W, x, 12.0); }
    std::string input() const { return testsupport::readFile(comp + "-.INP"); }
    // The editor sheet is centred on the screen; its page area starts at
    // (x0 + 15, y0 + 70).
    int area_x() const { return W / 2 - 367 + 15; }
    int area_y() const { return H / 2 - 257 + 70; }
    std::string open_span2() const { return "dclick " + At(px(9.0), lines.back()) + "\n"; }
    // A click into the profile-name choice of the material page.
    std::string name_choice() const { return "click " + At(area_x() + 260, area_y() + 132) + "\n"; }
};

// Names of the profiles of the file's section records, in file order.
std::vector<std::string> Names_In_Order(const std::string& inp)
{
    std::vector<std::pair<size_t, std::string>> hits;
    for (const char* name : {"IPE300", "HEB300"})
        for (size_t at = inp.find(name); at != std::string::npos; at = inp.find(name, at + 1)) hits.push_back({at, name});
    std::sort(hits.begin(), hits.end());
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.second);
    return names;
}

TEST(SectionEditor, HebFromTheSeriesListReachesTheFileOfSpanTwo)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string before = t.input();
    ASSERT_NE(before.find("IPE300"), std::string::npos);
    ASSERT_EQ(before.find("HEB300"), std::string::npos);
    const std::string script = t.open_span2() + "screenshot " + t.run.file("editor.png") + "\n" + t.name_choice() +
                               "press HEB300\npress OK\n" + kSaveAndQuit;
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    const std::string log = t.run.transcript();
    EXPECT_NE(log.find("sheet: Abschnitt 2"), std::string::npos) << log;
    const std::string after = t.input();
    const size_t heb = after.find("HEB300");
    ASSERT_NE(heb, std::string::npos) << log;
    // Span 1 keeps IPE 300 and comes first in the file; span 2 holds HEB 300.
    const std::vector<std::string> names = Names_In_Order(after);
    ASSERT_GE(names.size(), 2u) << after;
    EXPECT_EQ(names[0], "IPE300");
    EXPECT_EQ(names[1], "HEB300");
}

TEST(SectionEditor, CancelLeavesTheFileAsItWas)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string before = t.input();
    const std::string script = t.open_span2() + t.name_choice() + "press HEB300\npress Abbrechen\n" + kSaveAndQuit;
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    EXPECT_NE(t.run.transcript().find("sheet: Abschnitt 2"), std::string::npos);
    EXPECT_EQ(t.input().find("HEB300"), std::string::npos);
    EXPECT_EQ(t.input(), before);
}

}  // namespace
