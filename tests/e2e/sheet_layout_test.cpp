// The sheets of the program as the user sees them: every sheet keeps its
// items inside its frame without one covering another (the runtime notes
// each fault as a "layout:" line of the transcript), and the two-span
// example opens with the object tree and the system view showing the beam.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "brel_run.h"
#include "screenshot.h"
#include "system_view_util.h"

namespace {

const char* const kQuit = "press #9\nset #3 no\npress OK\n";

std::string Layout_Lines(const std::string& transcript)
{
    std::istringstream in(transcript);
    std::string out;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("layout:", 0) == 0) out += l + "\n";
    return out;
}

struct SheetCase {
    const char* name;
    const char* script;   // opens the sheet(s), closes them again
    const char* sheet;    // a sheet the run must have shown
};

const SheetCase kSheets[] = {
    {"main window", "", "sheet: (ohne Titel)"},
    {"global options, every page",
     "click 20 20\npress Orientierung\npress Berechnung\npress Iteration\npress Teilung\npress Nachweis\n"
     "press Norm\npress Abbrechen\n",
     "sheet: globale Optionen"},
    {"new point load", "press #4\npress Einzellast\\nerzeugen\npress Abbrechen\n",
     "sheet: Punktlast neu erzeugen"},
    {"new line load", "press #4\npress Linienlast\\nerzeugen\npress Abbrechen\n",
     "sheet: Neue Linienlast erzeugen"},
    {"screen display options", "press #6\npress Abbrechen\n",
     "sheet: Darstellungsoptionen (Bildschirm)"},
    // the object tree 240 pixels wide, its rows 16 pixels high from y 45:
    // section 1 is the third row, support A the sixth
    {"section editor", "dclick 60 85\npress Abbrechen\n", "sheet: Abschnitt 1"},
    {"support dialog", "dclick 60 133\npress Abbrechen\n", "sheet: Auflager A"},
};

class SheetLayout : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetLayout, ItemsStayInsideTheirSheetAndApart)
{
    const SheetCase& c = GetParam();
    e2e::BrelRun run;
    run.useExample("two-span", true);
    ASSERT_EQ(run.run(std::string(c.script) + kQuit), 0) << run.transcript();
    EXPECT_TRUE(run.logged(c.sheet)) << run.transcript();
    EXPECT_EQ(Layout_Lines(run.transcript()), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(EverySheet, SheetLayout, testing::ValuesIn(kSheets),
                         [](const testing::TestParamInfo<SheetCase>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

// A list that would cover other items opens only while it is used: after a
// choice it is closed again and the views under it are whole.
TEST(SheetLayoutLists, TheResultListIsClosedBesideTheStartButton)
{
    e2e::BrelRun run;
    run.useExample("two-span", true);
    ASSERT_EQ(run.run("press Berechnung\\nstarten\nscreenshot " + run.file("after.png") + "\n" + kQuit), 0)
        << run.transcript();
    e2e::Screenshot shot(run.file("after.png"));
    ASSERT_TRUE(shot.ok());
    // Below the bar (y 45 on) the views start: nothing of the list hangs there.
    const auto brown = [](uint32_t c) { return c == 0xB18B5F || c == 0x94744F; };
    EXPECT_EQ(shot.count_if(brown, 300, 60, 420, 200), 0);
    EXPECT_EQ(Layout_Lines(run.transcript()), "");
}

// The two-span example opens with its stored layout: the object tree on
// the left, the beam with its supports and loads in the system view.
TEST(StartScreen, TwoSpanShowsTheTreeAndTheBeam)
{
    e2e::BrelRun run;
    run.useExample("two-span", true);
    ASSERT_EQ(run.run("screenshot " + run.file("start.png") + "\n" + kQuit), 0) << run.transcript();
    e2e::Screenshot shot(run.file("start.png"));
    ASSERT_TRUE(shot.ok());
    const int tree = 240;
    // tree texts: dark pixels in the tree panel (x 4 .. tree width + 3)
    EXPECT_GT(shot.count_if([](uint32_t c) { return (c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60; }, 4, 45,
                           tree + 3, 400),
              200);
    // the beam: the span line (black, light grey, black) under the loads,
    // at a quarter, the middle support and three quarters
    for (double x : {3.0, 9.0}) {
        const int px = e2e::Beam_Px(shot.width(), x, 12.0, tree);
        EXPECT_FALSE(e2e::Span_Lines(shot, px, 50, 440).empty()) << "x = " << x;
    }
    // the line loads above the beam in blue, the supports in dark green
    const auto blue = [](uint32_t c) {
        return e2e::Screenshot::blue(c) > 100 && e2e::Screenshot::red(c) < 80 && e2e::Screenshot::green(c) < 80;
    };
    EXPECT_GT(shot.count_if(blue, tree + 15, 50, shot.width() - 26, 440), 500);
    EXPECT_GT(shot.count(e2e::kDarkGreen, tree + 15, 50, shot.width() - 26, 440), 20);
}

}  // namespace
