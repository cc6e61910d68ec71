// What the main window tells the user around a calculation: the status line
// names the shown result only while the results are current, and a
// calculation that cannot run says why instead of doing nothing.
#include <gtest/gtest.h>

#include <string>

#include "brel_run.h"
#include "screenshot.h"

namespace {

const char* const kQuit = "press #9\nset #3 no\npress OK\n";

// Dark (text) pixels in the second status field: on the 1280 x 1024 screen
// it runs from x 584 to 1275 at y 1003 .. 1018.
int Status_Text_Pixels(const std::string& png)
{
    e2e::Screenshot shot(png);
    if (!shot.ok()) return -1;
    return shot.count_if([](uint32_t c) { return (c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60; }, 588, 1005,
                         1272, 1016);
}

TEST(MainWindowFeedback, TheStatusLineIsEmptiedByAnEditThatMakesTheResultsStale)
{
    e2e::BrelRun run;
    run.useExample("two-span", true);
    // calculated: the status line names the shown load case; then support A
    // (the sixth row of the tree) gets a new restraint of its X shift
    const std::string script = "press Berechnung\\nstarten\nscreenshot " + run.file("calculated.png") +
                               "\ndclick 60 133\npress #112\npress OK\nscreenshot " + run.file("edited.png") + "\n" +
                               kQuit;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    ASSERT_TRUE(run.logged("sheet: Auflager A")) << run.transcript();
    EXPECT_GT(Status_Text_Pixels(run.file("calculated.png")), 50);
    EXPECT_EQ(Status_Text_Pixels(run.file("edited.png")), 0);
}

// A component made by the set-up with its defaults has no load: starting
// the calculation explains that in a message box.
TEST(MainWindowFeedback, ACalculationWithoutLoadsSaysWhy)
{
    e2e::BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    run.setComponent(run.dir().file("B0042"));
    // "weiter" on every page of the set-up, then "fertigstellen" in its place
    std::string script;
    for (int page = 0; page < 8; ++page) script += "click 835 700\n";
    script += "press Berechnung\\nstarten\n";
    ASSERT_EQ(run.run(script + kQuit), 0) << run.transcript();
    const std::string t = run.transcript();
    const size_t code = t.find("code: 11\n");
    ASSERT_NE(code, std::string::npos) << t;
    EXPECT_NE(t.find("line: Die Berechnung kann nicht gestartet werden:\n"
                     "line: Es ist keine Last definiert.\n"
                     "line: Bitte zuerst eine Linien- oder Einzellast eingeben.\n",
                     code),
              std::string::npos)
        << t;
}

}  // namespace
