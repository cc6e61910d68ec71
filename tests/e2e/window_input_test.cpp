// The program in its SDL window, driven by real X input events (xdotool)
// instead of a UI script: every double click on a load or a span opens its
// dialog, a load picked while it is scrolled partly out of the system view
// is drawn inside the view only, a burst of wheel steps leaves no backlog
// before the next click, a click on "Berechnung\nstarten" calculates and
// writes the same check protocol as the script run, and a choice in the
// result list leaves the system view as it was, and Esc in the main window
// changes nothing.  What the window shows is
// read back from the X server (xwd).  Needs a display: under CTest it runs
// inside Xvfb (see tests/e2e/extra.cmake); elsewhere it is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

// Generous: a hung program fails the test instead of stopping the suite.
constexpr int kGuardMs = 60000;
// A dialog that a double click opens is there well within this.
constexpr int kDialogMs = 10000;

bool Reddish(uint32_t c) { return S::red(c) > 150 && S::green(c) < 90 && S::blue(c) < 90; }

// How often a transcript line occurs.
int Count_Lines(const std::string& log, const std::string& line)
{
    int n = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        if ((at == 0 || log[at - 1] == '\n') && (at + line.size() == log.size() || log[at + line.size()] == '\n')) ++n;
    return n;
}

// The first row from y0 down at column x with the colour.
int First_Row(const WindowDump& d, int x, int y0, int y1, uint32_t rgb)
{
    for (int y = y0; y < y1; ++y)
        if (d.at(x, y) == rgb) return y;
    return -1;
}

// The position of the first occurrence of a transcript line after `from`.
size_t Line_At(const std::string& log, const std::string& line, size_t from = 0)
{
    for (size_t at = log.find(line, from); at != std::string::npos; at = log.find(line, at + 1))
        if ((at == 0 || log[at - 1] == '\n') && (at + line.size() == log.size() || log[at + line.size()] == '\n'))
            return at;
    return std::string::npos;
}

TEST(WindowInput, DoubleClicksPickingWheelBurstCalculationAndResultChoiceByRealEvents)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = Use_Two_Span(run, 560);
    ASSERT_FALSE(comp.empty());
    // A script run finds the lane of load Q and the span lines, and gives
    // the protocol to expect.
    ASSERT_EQ(run.run("screenshot " + run.file("start.png") + "\npress Berechnung\\nstarten\n"), 0)
        << run.transcript();
    Screenshot shot(run.file("start.png"));
    ASSERT_TRUE(shot.ok());
    const int W = shot.width();
    auto px = [&](double x) { return Beam_Px(W, x, 12.0); };
    const int load_x = px(4.5);
    int q_row = -1;
    for (int y = 46; y < 604 && q_row < 0; ++y)
        if (shot.at(load_x, y) == kBlue) q_row = y;
    ASSERT_GT(q_row, 0);
    const std::vector<int> lines = Span_Lines(shot, px(3.0), 46, 604);
    ASSERT_EQ(lines.size(), 2u);
    const std::string protocol = testsupport::readFile(comp + "NWLB.JOX");
    ASSERT_FALSE(protocol.empty());
    std::filesystem::remove(comp + "NWLB.JOX");
    const std::string log_path = run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };

    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Line_At(log(), "sheet: (ohne Titel)") != std::string::npos; }, kGuardMs));

    // Every double click opens the dialog of what it hit: on the arrows of Q
    // over span 1 the load's, on span 1 in the top view the section's.
    struct Target {
        int x, y;
        const char* dialog;
    };
    const Target targets[] = {{load_x, q_row + 8, "sheet: individuelle Bearbeitung einer Linienlast"},
                              {px(2.0), lines.front(), "sheet: Abschnitt 1"}};
    for (const Target& t : targets)
        for (int round = 0; round < 3; ++round) {
            const int before = Count_Lines(log(), t.dialog);
            ASSERT_TRUE(w.click(t.x, t.y, 2));
            EXPECT_TRUE(Wait_Until([&] { return Count_Lines(log(), t.dialog) > before; }, kDialogMs))
                << "double click " << round + 1 << " at " << t.x << " " << t.y << " opened no dialog:\n" << log();
            const size_t codes = log().size();
            ASSERT_TRUE(w.key("Escape"));
            ASSERT_TRUE(Wait_Until([&] { return log().find("\ncode: ", codes - 1) != std::string::npos; }, kGuardMs))
                << log();
        }

    // One wheel step scrolls Q's number out of the top of the system view;
    // picking Q then draws it red in the view and nothing above it (the
    // calculation controls and the result list stay as they were).
    ASSERT_TRUE(w.wheel_down(640, 300, 1));
    int scrolled_row = -1;
    ASSERT_TRUE(Wait_Until([&] {
        WindowDump d(w.window());
        scrolled_row = First_Row(d, load_x, 46, 604, kBlue);
        return scrolled_row > 0 && scrolled_row < q_row;
    }, kGuardMs)) << "dump " << WindowDump(w.window()).ok() << " row " << scrolled_row << " of " << q_row;
    const WindowDump scrolled(w.window());
    ASSERT_TRUE(scrolled.ok());
    ASSERT_TRUE(w.click(load_x, scrolled_row + 8));
    ASSERT_TRUE(Wait_Until([&] { return Reddish(WindowDump(w.window()).at(px(3.0), scrolled_row)); }, kGuardMs))
        << "Q is drawn selected";
    const WindowDump picked(w.window());
    EXPECT_EQ(picked.differing(scrolled, 230, 0, px(6.0), 44), 0) << "the pick drew over the button bar";

    // Esc in the main window ends its edit with its code and changes
    // nothing: Q stays selected, the system view stays as it was.
    const size_t esc = log().size();
    ASSERT_TRUE(w.key("Escape"));
    ASSERT_TRUE(Wait_Until([&] { return Line_At(log(), "code: 22", esc ? esc - 1 : 0) != std::string::npos; },
                           kGuardMs))
        << log();
    const WindowDump after_esc = Settled(w);
    ASSERT_TRUE(after_esc.ok());
    EXPECT_TRUE(Reddish(after_esc.at(px(3.0), scrolled_row))) << "Esc deselected Q";
    EXPECT_EQ(after_esc.differing(picked, 15, 45, W - 26, 45 + 560), 0) << "Esc changed the system view";

    // 40 wheel steps over the system view, then the click on the button.
    ASSERT_TRUE(w.wheel_down(640, 300, 40));
    ASSERT_TRUE(w.click(300, 35));
    ASSERT_TRUE(Wait_Until([&] { return Line_At(log(), "code: 11") != std::string::npos; }, kGuardMs)) << log();
    ASSERT_TRUE(Wait_Until([&] { return testsupport::readFile(comp + "NWLB.JOX") == protocol; }, kGuardMs))
        << "the window's calculation writes the protocol of the script run";

    // Back at the top, Q selected over span 1: a choice in the result list
    // (opened by a click, the next entry by the keyboard) repaints the
    // result window, and the system view under the list shows Q red over
    // its whole length as before.
    ASSERT_TRUE(w.wheel_up(640, 300, 40));
    ASSERT_TRUE(Wait_Until([&] { return Reddish(WindowDump(w.window()).at(px(3.0), q_row)); }, kGuardMs));
    const WindowDump before(w.window());
    const int view_x1 = W - 26, view_y1 = 45 + 560;
    ASSERT_TRUE(w.click(340, 24));
    ASSERT_TRUE(Wait_Until([&] { return WindowDump(w.window()).differing(before, 300, 45, 440, 120) > 0; }, kGuardMs))
        << "the list opens over the system view";
    const size_t chosen = log().size();
    ASSERT_TRUE(w.key("Down"));
    ASSERT_TRUE(w.key("Return"));
    ASSERT_TRUE(Wait_Until([&] { return Line_At(log(), "code: 12", chosen - 1) != std::string::npos; }, kGuardMs))
        << log();
    EXPECT_TRUE(Wait_Until([&] { return WindowDump(w.window()).differing(before, 15, 45, view_x1, view_y1) == 0; },
                           kDialogMs))
        << "the system view changed with the choice";
    const WindowDump after(w.window());
    int red = 0, blue = 0;
    for (int x = px(0.2); x <= px(5.8); ++x) {
        red += Reddish(after.at(x, q_row));
        blue += after.at(x, q_row) == kBlue;
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(blue, 0) << "Q over span 1 is partly blue after the choice";
    EXPECT_GT(after.differing(before, 15, view_y1 + 8, view_x1, after.height() - 30), 0)
        << "the result window shows the chosen entry";

    // Save, end, and confirm the end sheet with Enter.
    ASSERT_TRUE(w.click(200, 20));
    ASSERT_TRUE(w.click(650, 20));
    ASSERT_TRUE(Wait_Until([&] { return Line_At(log(), "sheet: BEARBEITUNG BEENDEN") != std::string::npos; },
                           kGuardMs))
        << log();
    ASSERT_TRUE(w.key("Return"));
    EXPECT_EQ(w.wait_exit(kGuardMs), 0) << log();
}

}  // namespace
