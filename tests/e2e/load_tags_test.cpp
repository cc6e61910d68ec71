// The load-case tag of a load drawn by symbols (self weight, temperature)
// or as a box (axial load) stands centred in the symbols' band or the box,
// in the system view of the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace {

// three-span-design with the loads of load cases 1, 2 and 5 turned into a
// self weight, a temperature difference and an axial load, each over the
// first 2 m of span 1 (its middle, x = 1 m, is no other load's middle and
// has no ruler label).
std::string Loads_On_Span_One(e2e::BrelRun& run) {
    const std::string comp = e2e::Use_Example_With_Split(run, "three-span-design", 900);
    if (comp.empty()) return comp;
    std::string inp = testsupport::readFile(comp + "-.INP");
    const struct {
        const char *from, *to;
    } loads[] = {
        {"0 3 0.000000 0.000000 1.170000 1.170000 0.000000 16.000000 5 0 23",
         "0 1 0.000000 3.000000 1.170000 1.170000 0.000000 2.000000 5 0 42"},
        {"0 1 0.000000 0.000000 6.000000 6.000000 0.000000 5.000000 5 0 23",
         "0 1 0.000000 3.000000 6.000000 6.000000 0.000000 2.000000 5 0 43"},
        {"0 3 0.000000 0.000000 2.000000 2.000000 0.000000 16.000000 5 0 23",
         "0 1 0.000000 3.000000 2.000000 2.000000 0.000000 2.000000 5 0 41"},
    };
    for (const auto& l : loads) {
        const size_t at = inp.find(l.from);
        if (at == std::string::npos) return std::string();
        inp.replace(at, std::string(l.from).size(), l.to);
    }
    run.dir().write(comp.substr(comp.rfind('/') + 1) + "-.INP", inp);
    return comp;
}

struct Rows {
    int top, bottom;
};

// Runs of rows (gaps of at most `gap`) where the test holds somewhere in
// the columns x0..x1.
template <class Test>
std::vector<Rows> Row_Runs(int x0, int x1, int y0, int y1, int gap, Test test) {
    std::vector<Rows> out;
    for (int y = y0; y <= y1; ++y) {
        bool hit = false;
        for (int x = x0; x <= x1 && !hit; ++x) hit = test(x, y);
        if (!hit) continue;
        if (!out.empty() && y - out.back().bottom <= gap + 1) out.back().bottom = y;
        else out.push_back({y, y});
    }
    return out;
}

}  // namespace

TEST(LoadTags, StandCentredInTheBandOfTheirSymbolsAndInTheAxialBox) {
    e2e::BrelRun run;
    ASSERT_FALSE(Loads_On_Span_One(run).empty());
    ASSERT_EQ(run.run("screenshot " + run.file("shot.png") + "\n"), 0) << run.transcript();
    e2e::Screenshot shot(run.file("shot.png"));
    ASSERT_TRUE(shot.ok());
    const int W = shot.width(), x = e2e::Beam_Px(W, 1.0, 16.0), y0 = 46, y1 = 944;
    // The tags: black pixels at the load's middle that do not belong to a
    // line running along the beam.
    const std::vector<Rows> tags = Row_Runs(x - 4, x + 4, y0, y1, 1, [&](int px, int py) {
        return e2e::Dark(shot.at(px, py)) && !e2e::Dark(shot.at(x - 40, py)) && !e2e::Dark(shot.at(x + 40, py));
    });
    // The bands: blue symbols beside the tag, and the axial box from its
    // top line to its bottom line.
    const std::vector<Rows> bands = Row_Runs(x - 40, x - 9, y0, y1, 4, [&](int px, int py) {
        return shot.at(px, py) == e2e::kBlue;
    });
    // Each tag (a run of at least 5 rows, the digit's height) with a band
    // beside it or at most 12 rows away: self weight (Z lane), temperature
    // and axial load (Y and Z lanes each).
    int checked = 0;
    for (const Rows& t : tags) {
        if (t.bottom - t.top < 4) continue;   // the lanes' dotted frames
        const auto band = std::find_if(bands.begin(), bands.end(), [&](const Rows& b) {
            return b.top <= t.bottom + 12 && b.bottom >= t.top - 12;
        });
        if (band == bands.end()) continue;   // captions
        ++checked;
        SCOPED_TRACE("tag rows " + std::to_string(t.top) + ".." + std::to_string(t.bottom) + ", band " +
                     std::to_string(band->top) + ".." + std::to_string(band->bottom));
        EXPECT_GE(t.top, band->top);
        EXPECT_LE(t.bottom, band->bottom);
        EXPECT_LE(std::abs((t.top + t.bottom) - (band->top + band->bottom)), 3);
    }
    EXPECT_EQ(checked, 5);
}

// The axial load's box over the first 2 m of span 1 stands on the load side
// of its lane, beside the beam's support letter A and the view's caption
// below the beam, not over them: no pixel of the box's blue lies on the
// letter or in the caption's rows under it.
TEST(LoadTags, TheAxialBoxLeavesTheSupportLetterAndTheCaptionFree) {
    e2e::BrelRun run;
    ASSERT_FALSE(Loads_On_Span_One(run).empty());
    ASSERT_EQ(run.run("screenshot " + run.file("shot.png") + "\n"), 0) << run.transcript();
    e2e::Screenshot shot(run.file("shot.png"));
    ASSERT_TRUE(shot.ok());
    const int W = shot.width(), a = e2e::Beam_Px(W, 0.0, 16.0), mid = e2e::Beam_Px(W, 1.0, 16.0);
    auto yellow = [](uint32_t c) { return e2e::S::red(c) > 200 && e2e::S::green(c) > 200 && e2e::S::blue(c) < 80; };
    // the letters A: yellow on black at the first support, one per view
    const std::vector<Rows> letters = Row_Runs(a - 4, a + 4, 46, 944, 1, [&](int px, int py) { return yellow(shot.at(px, py)); });
    ASSERT_GE(letters.size(), 3u);
    int boxes = 0, box_y = -1;
    for (const Rows& l : letters) {
        SCOPED_TRACE("the letter A in rows " + std::to_string(l.top) + ".." + std::to_string(l.bottom));
        EXPECT_EQ(shot.count(e2e::kBlue, a - 6, l.top - 1, a + 6, l.bottom + 1), 0) << "the box covers the letter";
        EXPECT_EQ(shot.count(e2e::kBlue, a - 30, l.bottom + 1, a + 60, l.bottom + 12), 0) << "the box covers the caption";
        // the views of Y and Z carry the box: above the letter, in the lane
        boxes += shot.count(e2e::kBlue, mid - 20, l.top - 40, mid + 20, l.top - 1) > 20 ? 1 : 0;
        // the box's top and bottom lines over the load's first quarter
        const std::vector<Rows> lines = Row_Runs(mid - 30, mid - 30, l.top - 40, l.top - 1, 0,
                                                 [&](int px, int py) { return shot.at(px, py) == e2e::kBlue; });
        if (box_y < 0 && lines.size() >= 2) box_y = (lines.front().top + lines.back().bottom) / 2;
    }
    EXPECT_GE(boxes, 2);
    // The box is where its pick area is: a double click inside it opens the
    // load's dialog.
    ASSERT_GT(box_y, 0);
    ASSERT_EQ(run.run("dclick " + std::to_string(mid - 30) + " " + std::to_string(box_y) + "\nkey Esc\n"), 0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: individuelle Bearbeitung einer Linienlast")) << run.transcript();
}
