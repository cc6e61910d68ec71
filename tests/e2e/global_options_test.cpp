// The global options through the program: the left button area's "globale
// Einstellungen" opens the sheet "globale Optionen"; switching the Wagner
// effect (an effect of the second-order analysis) off, saving, and in a
// second run on again changes the calculation flags in the saved file and
// back.
#include <gtest/gtest.h>

#include <string>

#include "e2e/brel_run.h"

namespace {

// The flags line of "globale Daten": bits 0 to 4 (degrees of freedom) and,
// with the Wagner effect, bit 28.
constexpr const char* kWithWagner = "\n268435487\n";
constexpr const char* kWithoutWagner = "\n31\n";

// The sheet of 450 x 400 pixels around the centre of the 1280 x 1024
// screen; the page "Berechnung" holds a view area from (15, 72) with the
// check box "Wagner-Effekt" at (35, 146).
std::string Toggle_Wagner_And_Save()
{
    return "click 20 20\n"
           "press Berechnung\n"
           "click 460 526\n"
           "press OK\n"
           "click 200 20\n"
           "click 650 20\n"
           "set #3 no\n"
           "press OK\n";
}

}  // namespace

TEST(GlobalOptions, WagnerEffectSwitchedOffAndOnAgainIsSaved)
{
    e2e::BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    const std::string comp = run.useExample("two-span");
    ASSERT_NE(testsupport::readFile(comp + "-.INP").find(kWithWagner), std::string::npos);
    ASSERT_EQ(run.run(Toggle_Wagner_And_Save()), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: globale Optionen")) << run.transcript();
    const std::string off = testsupport::readFile(comp + "-.INP");
    EXPECT_EQ(off.find(kWithWagner), std::string::npos);
    EXPECT_NE(off.find(kWithoutWagner), std::string::npos);
    ASSERT_EQ(run.run(Toggle_Wagner_And_Save()), 0) << run.transcript();
    EXPECT_NE(testsupport::readFile(comp + "-.INP").find(kWithWagner), std::string::npos);
}
