// The two-span example with its spans turned into U200 channels, driven
// through the program: it reads the component, looks the channel up in the
// profile table, calculates, saves and ends.  The saved sections carry the
// table's record of U200 and its dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/profile_run_util.h"

namespace {

using namespace profile_run;

// The two-span example with U200 spans (stale record number, the old
// dimensions); answers the component identifier.
std::string Use_Channel_Example(e2e::BrelRun& run)
{
    return Use_Two_Span(run, [](std::string& inp) {
        inp = Replace_All(inp, Ipe300_Profile_Line(), " 0 11 14 0 0 1 0 0 0 7319");
        inp = Replace_All(inp, "IPE300", "U200");
        return true;
    });
}

}  // namespace

// The result viewer's shell mesh of the U200 spans is drawn on the line model
// of the channel: three walls per span, and the flange walls follow the
// mid-thickness of the sloped flanges, from h/2 - t_tip/2 at the tip to
// h/2 - t_web/2 at the web (t = 11.5 mm at b/2, 8 % slope: 8.5 mm at the tip,
// 14.16 mm at the web axis).
TEST(ChannelSectionRun, ViewerMeshFollowsTheTaperedFlanges)
{
    e2e::BrelRun run;
    const std::string comp = Use_Channel_Example(run);
    const std::string script =
        "press Berechnung\\nstarten\n"
        "click 200 20\n"
        "click 578 20\n"
        // No viewer is installed here: a box says so.
        "press OK\n"
        "click 200 20\n"
        "click 650 20\n"
        "set #3 no\n"
        "press OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    ASSERT_TRUE(std::filesystem::exists(comp + "SYST.QXB")) << run.transcript();
    std::vector<std::string> lines;
    {
        std::istringstream in(testsupport::readFile(comp + "SYST.QXB"));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    ASSERT_GT(lines.size(), 22u);
    EXPECT_EQ(std::stoi(lines[4]), 2 * 3);  // two spans, three walls each
    // The first block is the first flange wall: after its name lines, frame
    // and counts, eleven stations of node lines "node index x y z ...".
    const std::vector<std::string> first = Fields(lines[11]);
    const std::vector<std::string> last = Fields(lines[21]);
    ASSERT_GE(first.size(), 5u);
    ASSERT_GE(last.size(), 5u);
    const double z_a = std::stod(first[4]), z_e = std::stod(last[4]);
    const double tip = -(0.100 - 0.0085 / 2), web = -(0.100 - 0.014160 / 2);
    EXPECT_NEAR(std::min(z_a, z_e), tip, 2e-6);
    EXPECT_NEAR(std::max(z_a, z_e), web, 2e-6);
}

TEST(ChannelSectionRun, SpansOfU200AreCalculatedWithTheTableProfile)
{
    const int record = Profil_Record("U200");
    ASSERT_GT(record, 0);
    e2e::BrelRun run;
    const std::string comp = Use_Channel_Example(run);
    ASSERT_NE(testsupport::readFile(comp + "-.INP").find("U200"), std::string::npos);
    const std::string script =
        testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/calculate.script");
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();
    EXPECT_FALSE(run.logged("line: Lesefehler !!!"));
    const std::string log = testsupport::readFile(comp + "CMSG.JOX");
    EXPECT_EQ(log.find("Profil nicht bekannt"), std::string::npos) << log;

    // Saved with the table's record of U200 and its h, b, t and s.
    const std::string saved = testsupport::readFile(comp + "-.INP");
    EXPECT_EQ(saved.find("IPE300"), std::string::npos);
    EXPECT_NE(saved.find("U200"), std::string::npos);
    char header[64];
    std::snprintf(header, sizeof header, " 0 11 14 0 0 %d 0 0 0 7319", record);
    EXPECT_NE(saved.find(header), std::string::npos) << saved;
    EXPECT_NE(saved.find(" 20.000000 7.500000 0.000000 0.000000 0.000000 1.150000 0.850000"),
              std::string::npos)
        << saved;
}

// The output list of the U200 run prints the section values the beam
// element works with: the table's torsion and warping constants of U200
// (I_T 11.9 cm4, I_w 9070 cm6) and its shear centre 3.94 cm behind the
// centroid, not the values of a model with parallel flanges.
TEST(ChannelSectionRun, OutputListCarriesTheTableValuesOfU200)
{
    e2e::BrelRun run;
    const std::string comp = Use_Channel_Example(run);
    const std::string script = "press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    ASSERT_TRUE(std::filesystem::exists(comp + "-.JOX")) << run.transcript();
    const std::string list = testsupport::readFile(comp + "-.JOX");
    const size_t table = list.find("Querschnittswerte der Stababschnitte");
    ASSERT_NE(table, std::string::npos) << list;
    // The first row after the two heading lines: section 1.
    std::string line;
    const std::vector<std::string> row = First_Section_Row(list, table, &line);
    // Abs., eY, eZ, angle, YSM, ZSM, A, I1, I2, IT, Iw, iM, r1, r2, rw
    ASSERT_GE(row.size(), 11u) << list.substr(table, 1200);
    EXPECT_NEAR(std::fabs(std::stod(row[4]) + std::stod(row[5])), 3.94, 0.005) << line;
    EXPECT_NEAR(std::stod(row[6]), 32.2, 0.05) << line;
    EXPECT_NEAR(std::stod(row[9]), 11.90, 0.005) << line;
    EXPECT_NEAR(std::stod(row[10]), 9070, 0.5) << line;
}
