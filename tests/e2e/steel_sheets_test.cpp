// The steel section sheets through the program: on page 5 of the set-up
// "Bauteil einrichten" a shape is chosen and "Profilwahl" opens its sheet,
// drawn with its picture: the welded box with overhanging flanges, the tube.
#include <gtest/gtest.h>

#include <string>

#include "e2e/brel_run.h"

namespace {

// Screen point of a content point of the set-up's view area (the sheet of
// 521 x 420 pixels centred on the 1280 x 1024 screen).
std::string Click(int x, int y) {
    return "click " + std::to_string(380 + 5 + x) + " " + std::to_string(302 + 35 + y) + "\n";
}

}  // namespace

TEST(SteelSheets, ChooserOpensTheSheetOfTheChosenShapeWithItsPicture) {
    e2e::BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    run.setComponent(run.dir().file("B0043"));
    const std::string next = Click(450, 363);
    std::string script = next + next + next + next;                  // to page 5
    script += Click(162, 181) + Click(97, 133) + "press OK\n";       // flanged box
    script += Click(445, 109) + Click(97, 133) + "press Abbrechen\n"; // tube
    script += "key Esc\nanswer yes\n";
    run.run(script);
    EXPECT_TRUE(run.logged("sheet: STAHLBAU-SONDERPROFIL")) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: STAHLBAU-ROHRPROFIL")) << run.transcript();
    EXPECT_FALSE(run.logged("picture missing: QTSTHL07.RPC")) << run.transcript();
    EXPECT_FALSE(run.logged("picture missing: FR3DQS06.RPC")) << run.transcript();
}
