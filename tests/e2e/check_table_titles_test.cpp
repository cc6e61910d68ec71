// The check tables of the printed list title their two stress columns by
// what they hold: the two-span beam (with a hand-written load collective,
// 1.35 G, beside its generation rule) is checked as spatial, so every check
// table of its list gives the smallest and the largest normal stress of
// each point under "σmin" and "σmax", never the fibre titles of a plane
// check.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/check_protocol_util.h"

namespace {

// The column-title line of each check table ("Nachweisergebnisse",
// "Stahlspannungen") of the printed text, with the case heading above it.
struct Table {
    std::string heading, titles;
};

std::vector<Table> Check_Tables(const std::string& text)
{
    std::vector<Table> tables;
    std::istringstream in(text);
    std::string line, heading;
    bool in_table = false;
    while (std::getline(in, line)) {
        if (line.find("Lastkollektiv") != std::string::npos || line.find("Lastkollektivgruppe") != std::string::npos ||
            line.find("Zusammenfassung") != std::string::npos)
            heading = line;
        if (line.find("Nachweisergebnisse") != std::string::npos || line.find("Stahlspannungen") != std::string::npos)
            in_table = true;
        else if (in_table && line.find("Pkt") != std::string::npos) {
            tables.push_back({heading, line});
            in_table = false;
        }
    }
    return tables;
}

}  // namespace

TEST(CheckTableTitles, EveryCheckTableOfASpatialCheckNamesTheSmallestAndLargestStress)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    run.useDefaultPrintSelection();
    std::string input = testsupport::readFile(comp + "-.INP");
    ASSERT_TRUE(e2e::Add_Hand_Collective(input, "\xAE" "EC3 Tragf\x84higkeit (Th. I. Ord.)\xAF 1 0\n211\n"));
    ASSERT_TRUE(e2e::Write_File(comp + "-.INP", input));
    ASSERT_EQ(run.run("press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n"), 0) << run.transcript();
    const std::string text = testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' - 2>/dev/null");
    const std::vector<Table> tables = Check_Tables(text);
    EXPECT_GE(tables.size(), 4u) << text.substr(0, 20000);
    for (const Table& t : tables) {
        SCOPED_TRACE(t.heading);
        EXPECT_NE(t.titles.find("\xCF\x83min"), std::string::npos) << t.titles;
        EXPECT_NE(t.titles.find("\xCF\x83max"), std::string::npos) << t.titles;
        EXPECT_EQ(t.titles.find("\xCF\x83u"), std::string::npos) << t.titles;
        EXPECT_EQ(t.titles.find("\xCF\x83o"), std::string::npos) << t.titles;
    }
}
