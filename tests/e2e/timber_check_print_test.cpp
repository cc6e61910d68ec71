// An EN 1995 timber strength check through the program: a check-type
// catalogue with a timber type (a fixture beside the shipped data), the
// check added in the check editor on the two-span example with a third
// action S, a load collective from the table dialog, and the output list
// printed.  The check-definition print splits the automatic extremisation
// rule into cumulative kmod groups and gives the collective the annex's
// gamma_M and kmod: the test derives both from the annex file itself.  A
// generation rule of the check goes through the calculation, which reads
// its collectives back with their timber parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/check_editor_util.h"
#include "nad/nad_file.h"
#include "nad/nad_record.h"

namespace {

// The shipped data directory with a timber group in the Eurocode catalogue.
std::string Data_With_Timber_Type(const std::string& dir)
{
    const std::string type =
        "221 4 1 1 1 1 7 1 2 2 1\n"
        "\xAE" "EC5 Tragf\x84higkeit\xAF \xAEHolzbauteile nach EN 1995-1-1\xAF \xAE" "EC5_TRAG\xAF\n"
        "120 80 0\n-1\n1\n2 0 \xAESt\x84" "be\xAF\n1.00\n";
    return e2e::Data_With_Check_Type(dir, type, "* \xAEHolzbau EN 1995\xAF ( 1 1 1 5 6 )\n{\n  + 221 ( 0 2 2 5 6 )\n}\n");
}

// Gives the action with the header `header` the load-duration class (the
// last number of the line after the header).
void Set_Duration(const std::string& file, const std::string& header, int duration)
{
    std::string text = testsupport::readFile(file);
    const size_t at = text.find(header + "\n");
    ASSERT_NE(at, std::string::npos) << header;
    const size_t line = at + header.size() + 1, end = text.find('\n', line);
    const size_t last = text.rfind(' ', end);
    text.replace(last + 1, end - last - 1, std::to_string(duration));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The number after `key` in the line of `text` that holds it, from `from` on.
double Number_After(const std::string& text, const std::string& key, size_t from, size_t* at)
{
    *at = text.find(key, from);
    if (*at == std::string::npos) return -1;
    return std::atof(text.c_str() + *at + key.size());
}

}  // namespace

TEST(TimberCheck, EN1995RulesPrintTheAnnexKmodGroupsAndGammaM)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    e2e::Add_Action_S(comp + "-.INP");
    // G stays permanent ("ständig", 0); Q lasts "mittel" (2), S "kurz" (3).
    Set_Duration(comp + "-.INP", "0x1 2 \xAEQ\xAF 2 0", 2);
    Set_Duration(comp + "-.INP", "0x1 3 \xAES\xAF 3 0", 3);
    const std::string data = Data_With_Timber_Type(run.file("fixture"));
    run.setEnv("DATA=" + data);
    // The type tree: the groups "Stahlbau", "Auflager", "Schnittgrößen",
    // "Holzbau"; the fourth opens, its first type is the timber check.
    const std::string script = std::string("press Nachweise bearbeiten\n"
                                           "press einen neuen\\nNachweis erzeugen\n") +
                               e2e::Type_Tree_Row(3) + e2e::Type_Tree_Row(4) +
                               "press OK\n"
                               "press ein neues\\nLastkollektiv\\nhinzuf\xC3\xBCgen\n"
                               "press OK\n"
                               "press alle ausw\xC3\xA4hlen\n"
                               "press Lastkollektiv\\nentsprechend der\\naktuellen Einstellungen\\nerzeugen\n"
                               "press Ende Nachweise\n"
                               "press Berechnung\\nstarten\n"
                               "press #-14\n" +
                               e2e::kSaveAndEnd;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string list = testsupport::readFile(comp + "-.JOX");
    const size_t check = list.find("Extremalbildungsvorschrift zum Nachweis 3");
    ASSERT_NE(check, std::string::npos) << list;

    // The annex the program used: its kmod table and gamma_M, read here
    // from the same file.
    NADRecord annex{};
    FILE* f = std::fopen((data + "/NAD/Deutschland.NAD").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    const int read = Read_NAD_File(f, &annex);
    std::fclose(f);
    ASSERT_EQ(read, 1);
    size_t at = 0;
    const int service_class = int(Number_After(list, "Nutzungsklasse ", 0, &at)) - 1;
    ASSERT_GE(service_class, 0);
    ASSERT_LE(service_class, 2);
    const std::map<int, double> kmod = {{1, annex.EC5.k_mod[0][service_class]},
                                        {2, annex.EC5.k_mod[2][service_class]},
                                        {3, annex.EC5.k_mod[3][service_class]}};
    std::vector<double> groups;
    for (const auto& [action, k] : kmod)
        if (std::find(groups.begin(), groups.end(), k) == groups.end()) groups.push_back(k);
    std::sort(groups.begin(), groups.end());
    ASSERT_EQ(groups.size(), 3u);  // the three classes differ in the annex's table

    // Group g: its kmod, then every action row whose kmod does not exceed it.
    size_t from = check;
    for (size_t g = 0; g < groups.size(); ++g) {
        const double printed = Number_After(list, "Gruppe " + std::to_string(g + 1) + ": kmod = ", from, &at);
        ASSERT_NE(at, std::string::npos) << list.substr(check, 800);
        EXPECT_NEAR(printed, groups[g], 0.005) << g + 1;
        std::istringstream rows(list.substr(list.find('\n', at) + 1));
        std::vector<int> ids;
        std::string line;
        while (std::getline(rows, line) && line.find("Gruppe") == std::string::npos && line.rfind("#", 0) != 0) {
            int id = 0;
            double f[4];
            if (std::sscanf(line.c_str(), "%d %lf %lf %lf %lf", &id, &f[0], &f[1], &f[2], &f[3]) == 5) ids.push_back(id);
        }
        std::vector<int> expected;
        for (const auto& [action, k] : kmod)
            if (k <= groups[g] + 1e-4) expected.push_back(action);
        EXPECT_EQ(ids, expected) << "group " << g + 1 << "\n" << list.substr(at, 300);
        from = at + 1;
    }
    EXPECT_EQ(list.find("Gruppe " + std::to_string(groups.size() + 1) + ": kmod", check), std::string::npos);

    // The collective of all load cases in the table of the check's
    // collectives: its design situation, the largest kmod of its rows and
    // the annex's gamma_M of the fundamental combinations.
    const size_t table = list.find("Lastkollektive zum Nachweis 3", check);
    ASSERT_NE(table, std::string::npos) << list.substr(check);
    const size_t row = list.find("\n    1  ", table);
    ASSERT_NE(row, std::string::npos) << list.substr(table, 600);
    const std::string line = list.substr(row + 1, list.find('\n', row + 1) - row - 1);
    const size_t sv = line.find("SV");
    ASSERT_NE(sv, std::string::npos) << line;
    double collective_kmod = 0, gamma = 0;
    ASSERT_EQ(std::sscanf(line.c_str() + sv + 2, "%lf %lf", &collective_kmod, &gamma), 2) << line;
    EXPECT_NEAR(collective_kmod, groups.back(), 0.005) << line;
    EXPECT_NEAR(gamma, annex.EC5.gamma_M_solid, 0.005) << line;
}

// A generation rule of the timber check: the calculation reads the
// generated collectives back with their gamma_M and kmod parameters (no
// reading error), and the print lists them with the annex's gamma_M.
TEST(TimberCheck, GenerationRuleOfATimberCheckIsReadByTheCalculation)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    e2e::Add_Action_S(comp + "-.INP");
    const std::string data = Data_With_Timber_Type(run.file("fixture"));
    run.setEnv("DATA=" + data);
    const std::string script = std::string("press Nachweise bearbeiten\n"
                                           "press einen neuen\\nNachweis erzeugen\n") +
                               e2e::Type_Tree_Row(3) + e2e::Type_Tree_Row(4) +
                               "press OK\n"
                               "press Lastkollektive generieren\n"
                               "press OK\n"   // run the generator
                               "press OK\n"   // store the rule
                               "press Ende Nachweise\n"
                               "press Berechnung\\nstarten\n"
                               "press #-14\n" +
                               e2e::kSaveAndEnd;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
    const std::string list = testsupport::readFile(comp + "-.JOX");
    const size_t table = list.find("Lastkollektive der Generierungsvorschrift 1 zum Nachweis 3");
    ASSERT_NE(table, std::string::npos) << list;
    NADRecord annex{};
    FILE* f = std::fopen((data + "/NAD/Deutschland.NAD").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_NAD_File(f, &annex), 1);
    std::fclose(f);
    char gamma[16];
    std::snprintf(gamma, sizeof gamma, " %.2f\n", annex.EC5.gamma_M_solid);
    const size_t first = list.find("\n    1  ", table);
    ASSERT_NE(first, std::string::npos) << list.substr(table, 600);
    const std::string row = list.substr(first + 1, list.find('\n', first + 1) - first);
    EXPECT_NE(row.find("SV  "), std::string::npos) << row;
    EXPECT_NE(row.find(gamma), std::string::npos) << row;
}
