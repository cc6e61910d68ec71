// Help that says it is not there: the button bar's "Hilfe" and a dialog's
// "?" (here the question of "BEARBEITUNG BEENDEN", by its key F1) answer
// with a message box that no help is installed, naming the environment's
// help files; the box closes with OK and the program goes on.
#include <gtest/gtest.h>

#include <string>

#include "e2e/brel_run.h"

TEST(Help, TheButtonBarAndADialogSayThatNoHelpIsInstalled)
{
    e2e::BrelRun run;
    run.useExample("two-span");
    // "Hilfe" (the button bar's second picture from the right), OK; the end
    // question, its help, OK, and the end without saving.
    ASSERT_EQ(run.run("click 614 20\npress OK\nclick 650 20\nkey F1\npress OK\nset #3 no\npress OK\n"), 0)
        << run.transcript();
    const std::string log = run.transcript();
    const std::string box = "message: Hilfe\nline: Es ist keine Hilfe installiert.\n"
                            "line: Die Hilfedateien BRELS.HLP und EINWNCHW.HLP\n"
                            "line: geh\xC3\xB6ren zur Programmumgebung und fehlen hier.\nanswer: ok\n";
    const size_t bar = log.find("help: GlobalHelp\n" + box);
    EXPECT_NE(bar, std::string::npos) << log;
    const size_t dialog = log.find("help: FINISH_000\n" + box);
    EXPECT_NE(dialog, std::string::npos) << log;
    EXPECT_LT(bar, dialog);
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << log;
}
