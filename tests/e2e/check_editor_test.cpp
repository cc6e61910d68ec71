// The check editor driven through the program on the two-span example: it
// opens from the main window's button, a new EN 1993 second-order member
// check is chosen in the type tree of the new-check dialog, "Ende
// Nachweise" hands the checks back, the calculation runs the new check
// (its protocol appears) and saving writes it into the checks section of
// the component file.
#include <gtest/gtest.h>

#include <string>

#include "e2e/brel_run.h"

namespace {

// The type-tree dialog is centred on the 1280 x 1024 screen: 700 x 470
// pixels, its tree area 20 pixels in and 45 down, the first row's box
// 30 pixels into the area, one row every 14 pixels.
constexpr int kTreeX = 640 - 350 + 20 + 30;
constexpr int kFirstRowY = 512 - 235 + 45 + 36;
constexpr int kRow = 14;

std::string click_row(int row) { return "click " + std::to_string(kTreeX) + " " + std::to_string(kFirstRowY + kRow * row) + "\n"; }

const char kSaveAndEnd[] =
    "click 200 20\n"
    "click 650 20\n"
    "set #3 no\n"
    "press OK\n";

}  // namespace

TEST(CheckEditor, NewSecondOrderMemberCheckIsStoredAndCalculated)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string script = std::string("press Nachweise bearbeiten\n"
                                           "press einen neuen\\nNachweis erzeugen\n") +
                               click_row(0) +  // opens "Stahlbau EN 1993-1-1"
                               click_row(2) +  // its second type: 212
                               "press OK\n"
                               "press Ende Nachweise\n"
                               "press Berechnung\\nstarten\n" +
                               kSaveAndEnd;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Verwaltung der Nachweise")) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: einen neuen Nachweis hinzuf\xC3\xBCgen")) << run.transcript();

    // The checks section of the saved file holds the new check of type 212.
    const std::string saved = testsupport::readFile(comp + "-.INP");
    const size_t at = saved.find(" 3 \xAE" "EC3 Tragf\x84higkeit (Th. II. Ord.)\xAF");
    ASSERT_NE(at, std::string::npos) << saved;
    EXPECT_NE(saved.find("\n212\n", at), std::string::npos);

    // The calculation ran it: its protocol part is in the check protocol.
    const std::string protocol = testsupport::readFile(comp + "NWLB.JOX");
    EXPECT_NE(protocol.find(" Nachweis 3:  EC3 Tragf\x84higkeit (Th. II. Ord.)"), std::string::npos);
}

TEST(CheckEditor, CancelKeepsTheChecksAsTheyWere)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string script = std::string("press Nachweise bearbeiten\n"
                                           "press einen neuen\\nNachweis erzeugen\n") +
                               click_row(0) + click_row(2) +
                               "press OK\n"
                               "press Nachweisbearbeitung\\nabbrechen\n" +
                               kSaveAndEnd;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string saved = testsupport::readFile(comp + "-.INP");
    EXPECT_EQ(saved.find("Th. II. Ord."), std::string::npos);
    EXPECT_NE(saved.find("\xAE" "EC3 Tragf\x84higkeit (Th. I. Ord.)\xAF"), std::string::npos);
}
