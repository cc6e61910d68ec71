// The generation rules of the three-span-design example through the
// program: its member check of first order generates its load collectives
// from G and the three independent variable actions Q (span by span), S and W after EN 1990
// with the factors of the annex "Deutschland"; switched to a rule after
// DIN 1055-100, whose factors are the same, it gives the same collectives.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/plastic_reference.h"

namespace {

// The load-collective lines of the first check at the detail point "Stütze B"
// and the combinations of its rows in the table of the load combinations.
int Collectives_At_Support_B(e2e::BrelRun& run, const std::string& comp, std::set<std::string>* combinations)
{
    EXPECT_EQ(run.run(testsupport::readFile(e2e::sourceRoot() + "/examples/three-span-design/calculate.script")), 0)
        << run.transcript();
    const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
    const std::string b = e2e::point_section(nwlb, " Abschnitt 1 bei x = 5.00 m");
    const size_t first = b.find(" Nachweis 1:");
    const size_t second = b.find(" Nachweis 2:");
    if (first == std::string::npos) return -1;
    const std::string check = b.substr(first, second == std::string::npos ? std::string::npos : second - first);
    std::istringstream in(check.substr(0, check.find("#END_OF_TEXT", check.find("Ergebnisse der Lastkombinationen"))));
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        int number = 0;
        std::string last;
        if (!(l >> number)) continue;
        for (std::string w; l >> w;) last = w;
        if (last.find("Lf") != std::string::npos) combinations->insert(last);
    }
    int n = 0;
    for (size_t at = check.find(", Lastkollektivgruppe 1:"); at != std::string::npos;
         at = check.find(", Lastkollektivgruppe 1:", at + 1))
        ++n;
    return n;
}

// The example's detail points print their protocol summarised; with the
// standard print options they print one block per load collective.
std::string With_Standard_Print_Options(std::string text)
{
    for (size_t at = text.find(" 1 1 2 277435 "); at != std::string::npos; at = text.find(" 1 1 2 277435 ", at))
        text.replace(at, 14, " 1 1 1 0 ");
    return text;
}

}  // namespace

TEST(GenerationRules, Din1055RuleGivesTheCollectivesOfTheEurocodeRule)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    {
        const std::string text = With_Standard_Print_Options(testsupport::readFile(comp + "-.INP"));
        std::ofstream(comp + "-.INP", std::ios::binary | std::ios::trunc) << text;
    }
    std::set<std::string> en1990, din1055;
    const int eurocode = Collectives_At_Support_B(run, comp, &en1990);
    // G with 1.35 or 1.00 times the choices of the variable actions, Q on
    // any of its 7 non-empty sets of spans: one action alone 7 + 1 + 1, two
    // with either leading 2 * 7 + 2 * 7 + 2, all three with any leading
    // 3 * 7: 2 * 60 = 120.
    EXPECT_EQ(eurocode, 120);

    // The first check's rule after DIN 1055-100 with its first factor set
    // (rule values 0 0 0; the example's 1 0 1 is EN 1990, 2 would be DIN 18800).
    std::string text =
        With_Standard_Print_Options(testsupport::readFile(e2e::sourceRoot() + "/examples/three-span-design/B0004-.INP"));
    const std::string rule = "\xAEStandardlastkollektive\xAF 1 0\n100\n4 120 0 1 0 1 ";
    const size_t at = text.find(rule);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, rule.size(), "\xAEStandardlastkollektive\xAF 1 0\n100\n4 120 0 0 0 0 ");
    {
        std::ofstream out(comp + "-.INP", std::ios::binary | std::ios::trunc);
        out << text;
    }
    EXPECT_EQ(Collectives_At_Support_B(run, comp, &din1055), eurocode);
    EXPECT_EQ(din1055.size(), 120u);
    EXPECT_EQ(din1055, en1990);
}
