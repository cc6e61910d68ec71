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

// The flanged box sheet refuses a negative height on OK with the message
// and stays open; "Abbrechen" then leaves the set-up's section alone.
TEST(SteelSheets, SpecialSheetRefusesANegativeHeight) {
    e2e::BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    run.setComponent(run.dir().file("B0043"));
    const std::string next = Click(450, 363);
    std::string script = next + next + next + next;
    script += Click(162, 181) + Click(97, 133) + "type -40\npress OK\npress OK\npress Abbrechen\n";
    script += "key Esc\nanswer yes\n";
    run.run(script);
    const std::string log = run.transcript();
    ASSERT_TRUE(run.logged("sheet: STAHLBAU-SONDERPROFIL")) << log;
    EXPECT_TRUE(run.logged("line: Unzul\u00e4ssige Querschnittsabmessung:")) << log;
    // Cancel (code 3) follows the refused OK (2) on the same sheet.
    const size_t refused = log.find("line: Unzul\u00e4ssige Querschnittsabmessung:");
    ASSERT_NE(refused, std::string::npos);
    EXPECT_NE(log.find("code: 3", refused), std::string::npos) << log;
}
