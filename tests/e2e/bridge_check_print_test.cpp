// A bridge check whose rule needs the EN 1992 prestress factors, through
// the program: a catalogue with the bridge type (a fixture beside the
// shipped data), the permanent load case G1 in a folder of pretensioned
// tendons, the check added in the check editor and the output list
// printed.  The standard rule of the check takes the partial factors of
// the prestress from the active annex (no zero factors): the test reads
// them from the annex file itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/check_editor_util.h"
#include "nad/nad_file.h"
#include "nad/nad_record.h"

namespace {

// The shipped data with a group "Brückenbau" holding the type of the
// infrequent serviceability check of road bridges.
std::string Data_With_Bridge_Type(const std::string& dir)
{
    const std::string type =
        "352 16 1 1 2 2 8 1 32 32 1\n"
        "\xAE" "EC2 Br\x81" "cke nicht-h\x84ufig\xAF \xAESpannungen, nicht-h\x84ufige Kombination\xAF \xAE" "EC2_NH\xAF\n"
        "0 80 120\n-1\n1\n2 0 \xAESt\x84" "be\xAF\n1.00\n";
    return e2e::Data_With_Check_Type(dir, type, "* \xAE" "Br\x81" "ckenbau\xAF ( 1 1 1 5 6 )\n{\n  + 352 ( 0 2 2 5 6 )\n}\n");
}

// Puts the load case G1 into a folder of pretensioned tendons under G.
void Put_G1_Into_A_Prestress_Folder(const std::string& file)
{
    std::string text = testsupport::readFile(file);
    const std::string from = "\n0\n1\n0x1 1 \xAEG1\xAF 1 0\n-1\n";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\n1\n0x3e8 1 \xAEVorspannung\xAF 11 0\n-1\n0 4\n1\n0x1 1 \xAEG1\xAF 1 0\n11\n");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

TEST(BridgeCheck, PrestressRowsTakeTheFactorsOfTheActiveAnnex)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    Put_G1_Into_A_Prestress_Folder(comp + "-.INP");
    const std::string data = Data_With_Bridge_Type(run.file("fixture"));
    run.setEnv("DATA=" + data);
    const std::string script = std::string("press Nachweise bearbeiten\n"
                                           "press einen neuen\\nNachweis erzeugen\n") +
                               e2e::Type_Tree_Row(3) + e2e::Type_Tree_Row(4) +
                               "press OK\n"
                               "press Ende Nachweise\n"
                               "press Berechnung\\nstarten\n"
                               "press #-14\n" +
                               e2e::kSaveAndEnd;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string list = testsupport::readFile(comp + "-.JOX");
    const size_t rule = list.find("Extremalbildungsvorschrift zum Nachweis 3");
    ASSERT_NE(rule, std::string::npos) << list;

    NADRecord annex{};
    FILE* f = std::fopen((data + "/NAD/Deutschland.NAD").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_NAD_File(f, &annex), 1);
    std::fclose(f);
    ASSERT_GT(annex.EC2.r_sup_pre, 0.0);
    ASSERT_GT(annex.EC2.r_inf_pre, 0.0);
    // factors no rule has built in: the row can only have them from the annex
    ASSERT_TRUE(annex.EC2.r_sup_pre != 1.0 && annex.EC2.r_inf_pre != 1.0)
        << annex.EC2.r_sup_pre << " " << annex.EC2.r_inf_pre;
    // The row of load case 1: psi 1, 1 and the annex's upper and lower
    // factors of pretensioned tendons.
    char row[64];
    std::snprintf(row, sizeof row, "\n   1    1.00  1.00  %5.2f %5.2f\n", annex.EC2.r_sup_pre, annex.EC2.r_inf_pre);
    EXPECT_NE(list.find(row, rule), std::string::npos) << row << list.substr(rule, 600);
}
