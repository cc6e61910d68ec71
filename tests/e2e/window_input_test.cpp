// The program in its SDL window, driven by real X input events (xdotool)
// instead of a UI script: a double click on a load opens its dialog, a burst
// of wheel steps leaves no backlog before the next click, and a click on
// "Berechnung\nstarten" calculates and writes the same check protocol as the
// script run.  Needs a display: under CTest it runs inside Xvfb (see
// tests/e2e/extra.cmake); elsewhere it is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

// Generous: a hung program fails the test instead of stopping the suite.
constexpr int kGuardMs = 60000;

// The position of the first occurrence of a transcript line after `from`.
size_t Line_At(const std::string& log, const std::string& line, size_t from = 0)
{
    for (size_t at = log.find(line, from); at != std::string::npos; at = log.find(line, at + 1))
        if ((at == 0 || log[at - 1] == '\n') && (at + line.size() == log.size() || log[at + line.size()] == '\n'))
            return at;
    return std::string::npos;
}

TEST(WindowInput, DoubleClickWheelBurstAndCalculationByRealEvents)
{
    if (!Have_Display()) {
        if (std::getenv("KWX_REQUIRE_WINDOW")) FAIL() << "no display although the window test was asked for";
        GTEST_SKIP() << "no display: the window test runs under xvfb-run (see tests/e2e/extra.cmake)";
    }
    BrelRun run;
    const std::string comp = Use_Two_Span(run, 560);
    ASSERT_FALSE(comp.empty());
    // A script run finds the lane of load Q and gives the protocol to expect.
    ASSERT_EQ(run.run("screenshot " + run.file("start.png") + "\npress Berechnung\\nstarten\n"), 0)
        << run.transcript();
    Screenshot shot(run.file("start.png"));
    ASSERT_TRUE(shot.ok());
    const int load_x = Beam_Px(shot.width(), 4.5, 12.0);
    int q_row = -1;
    for (int y = 46; y < 604 && q_row < 0; ++y)
        if (shot.at(load_x, y) == kBlue) q_row = y;
    ASSERT_GT(q_row, 0);
    const std::string protocol = testsupport::readFile(comp + "NWLB.JOX");
    ASSERT_FALSE(protocol.empty());
    std::filesystem::remove(comp + "NWLB.JOX");
    const std::string log_path = run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };

    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window";
    ASSERT_TRUE(Wait_Until([&] { return Line_At(log(), "sheet: (ohne Titel)") != std::string::npos; }, kGuardMs));

    // A double click on the arrows of Q over span 1 opens the load's dialog.
    ASSERT_TRUE(w.click(load_x, q_row + 8, 2));
    const std::string dialog = "sheet: individuelle Bearbeitung einer Linienlast";
    ASSERT_TRUE(Wait_Until([&] { return Line_At(log(), dialog) != std::string::npos; }, kGuardMs)) << log();
    ASSERT_TRUE(w.key("Escape"));
    const size_t opened = Line_At(log(), dialog);
    ASSERT_TRUE(Wait_Until([&] { return log().find("\ncode: ", opened) != std::string::npos; }, kGuardMs)) << log();

    // 40 wheel steps over the system view, then the click on the button.
    ASSERT_TRUE(w.wheel_down(640, 300, 40));
    ASSERT_TRUE(w.click(300, 35));
    const size_t closed = log().find("\ncode: ", opened);
    ASSERT_TRUE(Wait_Until([&] { return Line_At(log(), "code: 11", closed) != std::string::npos; }, kGuardMs))
        << log();
    ASSERT_TRUE(Wait_Until([&] { return testsupport::readFile(comp + "NWLB.JOX") == protocol; }, kGuardMs))
        << "the window's calculation writes the protocol of the script run";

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
