// The window manager's close of the SDL window (a WM_DELETE_WINDOW client
// message, as a click on the close box sends it) is one close press: one
// end question, and once it is answered "no" the program goes on without
// asking again.  Needs a display: under CTest it runs inside Xvfb (see
// tests/e2e/extra.cmake).
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/close_request.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

// Generous: a hung program fails the test instead of stopping the suite.
constexpr int kGuardMs = 60000;

}  // namespace

TEST(WindowClose, OneCloseOfTheWindowManagerAsksOnce)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span");
    ASSERT_EQ(run.run(""), 0) << run.transcript();
    const std::string log_path = run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };
    const std::string question = "line:         Datensicherung?";

    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs));
    ASSERT_TRUE(Send_Close_Request(w.window()));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), question); }, kGuardMs)) << log();
    // "No": the program goes on.
    ASSERT_TRUE(w.key("Escape"));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "answer: no"); }, kGuardMs)) << log();
    // The end button of the button bar opens its sheet after every event
    // that came before it: a second close press would have asked first.
    bool open = false;
    for (int k = 0; k < 5 && !open; ++k) {
        ASSERT_TRUE(w.click(650, 20));
        open = Wait_Until([&] { return Has_Line(log(), "sheet: BEARBEITUNG BEENDEN"); }, 3000);
    }
    ASSERT_TRUE(open) << log();
    const std::string t = log();
    EXPECT_EQ(Count_Lines_Starting(t, question), 1) << t;
    EXPECT_EQ(Count_Lines_Starting(t, "answer:"), 1) << t;
    ASSERT_EQ(kill(w.pid(), SIGTERM), 0);
    EXPECT_EQ(w.wait_exit(kGuardMs), 128 + SIGTERM) << log();
}
