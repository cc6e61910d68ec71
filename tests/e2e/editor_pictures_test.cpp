// The tool bars of the check editor and the action editor are drawn from
// their picture strips: on the two-span example (which has checks, so the
// action editor shows its info spot too) neither editor misses a picture,
// and below the main window's bar the screen shows the green plus of the
// faces that make new objects, which the framed name that stands in for a
// missing picture never has.
#include <gtest/gtest.h>

#include <string>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"

TEST(EditorPictures, CheckAndActionEditorToolBarsShowTheirFaces)
{
    e2e::BrelRun run;
    run.useExample("two-span");
    const std::string checks = run.file("checks.png"), actions = run.file("actions.png");
    const std::string script = "press Nachweise bearbeiten\n"
                               "screenshot " + checks + "\n"
                               "press Nachweisbearbeitung\\nabbrechen\n"
                               "click 130 20\n"
                               "screenshot " + actions + "\n"
                               "press Bearbeitung\\nabbrechen\n"
                               "click 200 20\n"
                               "click 650 20\n"
                               "set #3 no\n"
                               "press OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string log = run.transcript();
    EXPECT_TRUE(run.logged("sheet: Verwaltung der Nachweise")) << log;
    EXPECT_TRUE(run.logged("sheet: Verwaltung der Einwirkungen")) << log;
    EXPECT_EQ(log.find("picture missing:"), std::string::npos) << log;

    const uint32_t plus = 0x148C28;
    for (const std::string& shot : {checks, actions}) {
        e2e::Screenshot s(shot);
        ASSERT_TRUE(s.ok()) << shot;
        // Three "new ..." faces in either tool bar, each plus some 40 pixels.
        EXPECT_GT(s.count(plus, 0, 60, s.width() - 1, s.height() - 1), 80) << shot;
    }
}
