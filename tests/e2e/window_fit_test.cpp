// Without a screen size of its own the program's window fits the display it
// opens on and lies wholly on it: on a display 1000 pixels high (less than
// the default screen) the window is 1000 high and starts at its top, so
// that the button bar is not cut off.  Needs a display of that size: under
// CTest it runs inside Xvfb (see tests/e2e/extra.cmake); elsewhere it is
// skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

// One number of xwininfo's report ("  Absolute upper-left Y:  -12").
int Info_Value(const std::string& info, const std::string& label)
{
    const size_t at = info.find(label);
    if (at == std::string::npos) return -99999;
    std::istringstream in(info.substr(at + label.size()));
    int v = -99999;
    in >> v;
    return v;
}

TEST(WindowFit, TheWindowLiesWhollyOnASmallerDisplay)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    const std::string root = Run_Program({"xwininfo", "-root"});
    const int display_w = Info_Value(root, "Width:"), display_h = Info_Value(root, "Height:");
    ASSERT_GT(display_h, 0) << root;
    ASSERT_LT(display_h, 1024) << "the test needs a display lower than the default screen";

    BrelRun run;
    const std::string comp = run.useExample("two-span");
    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(60000)) << "no window: " << w.early_ends();
    const std::string info = Run_Program({"xwininfo", "-id", w.window()});
    const int x = Info_Value(info, "Absolute upper-left X:"), y = Info_Value(info, "Absolute upper-left Y:");
    const int width = Info_Value(info, "Width:"), height = Info_Value(info, "Height:");
    EXPECT_GE(x, 0) << info;
    EXPECT_GE(y, 0) << info;
    EXPECT_LE(x + width, display_w) << info;
    EXPECT_LE(y + height, display_h) << info;
    EXPECT_EQ(height, display_h) << info;
    w.stop();
}

}  // namespace
