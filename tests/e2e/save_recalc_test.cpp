// Saving with automatic calculation in script runs of the two-span example:
// span 2 becomes a haunched section (h 30 to 40 cm) cut at its middle, the
// automatic calculation that follows is stopped with Esc, and "Speichern"
// then calculates anew and leaves the output list for printing, whose
// system sketch shows the three spans, the two pieces of span 2 each with
// the heights of its own ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/section_editor_util.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

// The quadrilaterals of the section bands of the output list's sketch, one
// vector of eight coordinates per span, one list per band.
std::vector<std::vector<std::vector<double>>> Section_Bands(const std::string& jox)
{
    std::vector<std::vector<std::vector<double>>> bands;
    const std::string head = "50 63 168 190\n59\n20 11\n60\n";
    for (size_t at = jox.find(head); at != std::string::npos; at = jox.find(head, at + 1)) {
        const size_t end = jox.find("61\n53\n60\n31\n", at);
        std::istringstream in(jox.substr(at + head.size(), end - at - head.size()));
        std::vector<std::vector<double>> quads;
        for (std::string l; std::getline(in, l);) {
            std::vector<double> q(8);
            if (std::sscanf(l.c_str(), "18 4 %lf %lf %lf %lf %lf %lf %lf %lf", &q[0], &q[1], &q[2], &q[3], &q[4],
                            &q[5], &q[6], &q[7]) == 8)
                quads.push_back(q);
        }
        bands.push_back(quads);
    }
    return bands;
}

}  // namespace

TEST(SaveWithAutomaticCalculation, WritesTheOutputListOfTheEditedSystem)
{
    SectionEditorRun t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    // Automatic calculation on in the stored settings.
    std::string inp = t.input();
    const size_t at = inp.find("\n560 0 0 0 0 0\n");
    ASSERT_NE(at, std::string::npos) << inp;
    inp.replace(at, 15, "\n560 1 0 0 0 0\n");
    t.run.dir().write(t.comp.substr(t.comp.rfind('/') + 1) + "-.INP", inp);
    auto click = [&](int x, int y) { return "click " + At(t.area_x() + x, t.area_y() + y) + "\n"; };
    // Span 2's values taken from its profile, haunched, h 40 at the end.
    const std::string haunch = click(290 + 16, 162 + 16) + click(440, 137) + click(115, 221) + "type 40\n" +
                               click(372 + 16, 205 + 16);
    // The cut at the middle, and the new node's support taken as it opens.
    const std::string field = At(t.W / 2 - 188 + 11 + 30, t.H / 2 - 161 + 42 + 86);
    const std::string cut = "press Teilung\npress #601\nclick " + field + "\ntype 1\npress OK\npress OK\n";
    // The automatic calculation after the edit is stopped, and so is the
    // one that the repaint of the views starts at once, after the message
    // list of the first was closed.
    const std::string stop = "polls 1\nkey Esc\nanswer yes\npress OK\npolls 1\nkey Esc\nanswer yes\n";
    ASSERT_FALSE(std::filesystem::exists(t.comp + "-.JOX"));
    ASSERT_EQ(t.run.run(t.open_span2() + haunch + cut + stop + kSaveAndQuit), 0)
        << t.run.transcript();
    const std::string log = t.run.transcript();
    const std::string jox = testsupport::readFile(t.comp + "-.JOX");
    ASSERT_FALSE(jox.empty()) << log;
    const auto bands = Section_Bands(jox);
    // The sketch of the system comes first; the load graphics repeat its bands.
    ASSERT_GE(bands.size(), 2u);
    for (size_t b = 0; b < 2; ++b) {
        const auto& band = bands[b];
        ASSERT_EQ(band.size(), 3u) << jox;
        // The pieces meet: the end of one is the start of the next.
        for (size_t k = 0; k + 1 < band.size(); ++k) {
            EXPECT_NEAR(band[k][4], band[k + 1][0], 1e-6);
            EXPECT_NEAR(band[k][5], band[k + 1][3], 1e-4) << k;
            EXPECT_NEAR(band[k][7], band[k + 1][1], 1e-4) << k;
        }
    }
    // In the side view (the band of the larger heights; its z axis points
    // down the page) the heights of 30, 35 and 40 cm: span 1 and the start
    // of the first piece 30, the cut 35, the end 40.
    auto start_h = [](const std::vector<double>& q) { return std::fabs(q[3] - q[1]); };
    auto end_h = [](const std::vector<double>& q) { return std::fabs(q[5] - q[7]); };
    const auto& side = start_h(bands[0][0]) > start_h(bands[1][0]) ? bands[0] : bands[1];
    const double h30 = start_h(side[0]);
    ASSERT_GT(h30, 0.0);
    EXPECT_NEAR(start_h(side[1]) / h30, 1.0, 1e-3);
    EXPECT_NEAR(end_h(side[1]) / h30, 35.0 / 30.0, 1e-3);
    EXPECT_NEAR(end_h(side[2]) / h30, 40.0 / 30.0, 1e-3);
    // The saved input holds the three spans, and the save calculated.
    EXPECT_NE(t.input().find("\n3.000000\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(t.comp + "NWLB.JOX")) << log;
}
