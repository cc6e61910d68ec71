// The program in its SDL window on a display smaller than the default
// screen (700 x 400, see tests/e2e/extra.cmake), driven by real X input
// events: the window is cut to the display, which shortens the system view
// of two-span's stored layout (400 pixels high) to what the display holds.
// The user drags the bar beside the object tree; the save at the end keeps
// the stored height of the system view and takes the tree width dragged.
// Needs a display: under CTest it runs inside Xvfb.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

constexpr int kGuardMs = 60000;

}  // namespace

TEST(WindowSmallScreen, TheTreeWidthDraggedIsSavedAndTheCutSystemViewKeepsItsHeight)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span", true);
    ASSERT_NE(testsupport::readFile(comp + "-.INP").find("\n400 0 240 0 0 0\n"), std::string::npos);
    const std::string log_path = run.file("ui.log");
    auto log = [&] { return Read_Text(log_path); };

    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: (ohne Titel)") > 0; }, kGuardMs));
    const WindowDump start = Settled(w);
    ASSERT_TRUE(start.ok());
    ASSERT_EQ(start.width(), 700) << "the window is not cut to the display";
    ASSERT_EQ(start.height(), 400);

    // The bar right of the tree's panel (x 4 to 240 + 3) dragged to x 300:
    // the tree becomes 300 - 4 pixels wide.
    const int sheets = Count_Lines_Starting(log(), "sheet: (ohne Titel)");
    ASSERT_TRUE(w.drag(249, 200, 300, 200));
    ASSERT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: (ohne Titel)") > sheets; }, kGuardMs))
        << log();

    // The end button of the button bar (clicked again when a click came
    // while its picture area started up), then Enter on the quit sheet:
    // saved, and the program ends normally.
    bool asked = false;
    for (int n = 0; n < 5 && !asked; ++n) {
        ASSERT_TRUE(w.click(650, 20));
        asked = Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: BEARBEITUNG BEENDEN") > 0; }, 3000);
    }
    ASSERT_TRUE(asked) << log();
    ASSERT_TRUE(w.key("Return"));
    ASSERT_EQ(w.wait_exit(kGuardMs), 0) << log();
    EXPECT_NE(testsupport::readFile(comp + "-.INP").find("\n400 0 296 0 0 0\n"), std::string::npos)
        << "the settings line is not the stored split with the dragged tree width";
}
