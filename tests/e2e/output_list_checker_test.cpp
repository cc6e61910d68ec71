// The printed list as a checking engineer gets it from the bundled
// examples: a few dozen pages that hold the check protocol and the
// supports, every result block once, the PDF titled with its component.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "support/scratch.h"

namespace {

const char* const kCalculateAndPrint = "press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n";

// The numbers of every block of a result list ("#SHOWTABLE" or
// "#SHOWXYPLOT" up to the next directive): the tokens with a decimal point,
// in their order.  Integers (counts, flags, point numbers) are left out.
std::vector<std::pair<std::string, std::vector<std::string>>> Blocks(const std::string& list)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    std::istringstream in(list);
    std::string heading;
    bool open = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') {
            open = line == "#SHOWTABLE" || line == "#SHOWXYPLOT";
            if (open) out.push_back({heading + " / " + line, {}});
            continue;
        }
        if (!open) {
            if (line.size() > 1) heading = line;
            continue;
        }
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            char* end = nullptr;
            std::strtod(w.c_str(), &end);
            if (end && *end == '\0' && w.find('.') != std::string::npos) out.back().second.push_back(w);
        }
    }
    return out;
}

struct Example {
    const char* name;
    int maxPages;
};

}  // namespace

// two-span, two-span-din and three-span-design: the list stays within its
// pages and still holds the protocol of a member point and of every
// support; no two result blocks repeat the same numbers (a block of twelve
// numbers or more); the PDF's title names the component.  three-span-design
// checks in second order with its lateral bow imperfections: they stand in
// that check's load collectives and in its protocol.
TEST(OutputListChecker, TheBundledExamplesPrintEachResultOnceInAFewDozenPages)
{
    const Example examples[] = {{"two-span", 30}, {"two-span-din", 30}, {"three-span-design", 120}};
    for (const Example& ex : examples) {
        SCOPED_TRACE(ex.name);
        e2e::BrelRun run;
        const std::string comp = run.useExample(ex.name);
        ASSERT_EQ(run.run(kCalculateAndPrint), 0) << run.transcript();
        const std::string pdf = comp + "-.pdf";
        const std::string info = testsupport::commandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
        const size_t at = info.find("Pages:");
        ASSERT_NE(at, std::string::npos) << info;
        const int pages = std::atoi(info.c_str() + at + 6);
        EXPECT_GT(pages, 3);
        EXPECT_LE(pages, ex.maxPages);
        const std::string prefix = comp.substr(comp.find_last_of('/') + 1);
        const size_t title = info.find("Title:");
        ASSERT_NE(title, std::string::npos) << info;
        EXPECT_EQ(info.find("Bauteil: " + prefix + "\n", title), info.find_first_not_of(' ', title + 6)) << info;

        const std::string text = testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
        EXPECT_NE(text.find("Abschnitt 1 bei x ="), std::string::npos);
        EXPECT_NE(text.find("Max. Ausnutzung"), std::string::npos);
        for (const char* support : {"Auflager A bei x =", "Auflager B bei x =", "Auflager C bei x ="})
            EXPECT_NE(text.find(support), std::string::npos) << support;
        EXPECT_NE(text.find("Lagerangaben"), std::string::npos);
        if (std::string(ex.name) == "three-span-design") {
            const size_t second = text.find("Lastkollektive der Generierungsvorschrift 1 zum Nachweis 2");
            ASSERT_NE(second, std::string::npos);
            const size_t head = text.find("\n LK ", second);
            ASSERT_NE(head, std::string::npos);
            EXPECT_NE(text.substr(head, text.find('\n', head + 1) - head).find(" -1"), std::string::npos)
                << "the imperfection case is not among the collectives of the second-order check";
            const size_t protocol = text.find("Abschnitt 1 bei x =");
            ASSERT_NE(protocol, std::string::npos);
            EXPECT_NE(text.find("Imperfektionen", protocol), std::string::npos);
            EXPECT_NE(text.find("Th. II. Ord.", protocol), std::string::npos);
        }

        std::map<std::vector<std::string>, std::string> seen;
        for (const auto& [name, numbers] : Blocks(testsupport::readFile(comp + "_ERG.JOX"))) {
            if (numbers.size() < 12) continue;
            const auto [it, fresh] = seen.emplace(numbers, name);
            EXPECT_TRUE(fresh) << name << " repeats " << it->second;
        }
        EXPECT_GE(seen.size(), 5u);
    }
}
