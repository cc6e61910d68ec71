// Numbers beyond anything a beam can have, one in every block of the input
// file of three-span-design: each is refused when the file is read, with a
// message that names its line and the allowed magnitude, "Lesefehler" and
// a non-zero status, and the input stays as it was.  Every bundled example
// still reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "support/text_lines.h"

namespace {

const char* const kCalculatePrintAndSave =
    "press Berechnung\\nstarten\npress #-14\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";

using testsupport::Lines;

struct Bound {
    const char* block;
    int line;              // 1-based line of three-span-design's input file
    const char* was;       // what stands there (a part of the line)
    const char* becomes;   // what replaces that part
    const char* message;   // the line of the message that names the value (UTF-8)
};

// The example's lines: 4 a user steel grade, 33 the iteration tolerances,
// 43 the start eccentricities of span 1 (cm), 47 its end values, 53 its
// cross-section's dimensions, 59 and 60 the support's restraints and
// geometry (the second geometry value the eccentricity in m), 140 to 150
// the two line loads of load case 1 (140 the first one's line, 141 its
// start values, 142 its start geometry), 208 the wind load, 223 the bow's
// start values, 250 the reals of check 1.
const Bound kBounds[] = {
    {"material", 4, "210000.000000", "2.1e9", "line: den Wert 2100000000 (Wert einer Stahlsorte);"},
    {"global data", 33, "1.000000E-07", "1e13", "line: den Wert 1e13;"},
    {"section eccentricity", 43, " 0.000000 0.000000 0.000000", " 0.000000 100000 0.000000",
     "line: den Wert 100000 cm (Exzentrizit\xC3\xA4t des Querschnitts);"},
    {"section end values", 47, " 0.000000 0.000000 0.000000 0.000000", " 1e15 0.000000 0.000000 0.000000",
     "line: den Wert 1e15;"},
    {"cross-section", 53, " 30.000000 30.000000", " 3e14 30.000000", "line: den Wert 3e14;"},
    {"support spring", 59, " -1.000000 -1.000000 -1.000000", " 2e12 -1.000000 -1.000000", "line: den Wert 2e12;"},
    {"support eccentricity", 60, " 0.000000 0.000000 0.000000", " 0.000000 600 0.000000",
     "line: den Wert 600 m (Exzentrizit\xC3\xA4t des Lagers);"},
    {"dead load ordinate", 141, " 1.170000 0.000000", " 2e7 0.000000",
     "line: den Wert 20000000 (Wert einer Linienlast);"},
    {"load eccentricity", 142, " 0.000000 0.000000 0.000000", " 0.000000 -1000 0.000000",
     "line: den Wert -1000 m (Exzentrizit\xC3\xA4t einer Linienlast);"},
    {"temperature", 140, "5 0 23", "5 0 43", nullptr},  // made a temperature load, refused below
    {"wind ordinate", 208, "1.500000 1.500000", "1.500000 5e7", "line: den Wert 50000000 (Ordinate einer Linienlast);"},
    {"imperfection ordinate", 223, "100.000000", "1e9", "line: den Wert 1000000000 (Wert einer Linienlast);"},
    {"check parameter", 250, "1.250000", "1.25e13", "line: den Wert 1.25e13;"},
};

std::string Edited(const std::string& text, const Bound& b, std::string* error) {
    std::vector<std::string> lines = Lines(text);
    if (b.line < 1 || size_t(b.line) > lines.size()) return *error = "no such line", text;
    std::string& l = lines[size_t(b.line - 1)];
    const size_t at = l.find(b.was);
    if (at == std::string::npos) return *error = "line " + std::to_string(b.line) + " is " + l, text;
    l.replace(at, std::string(b.was).size(), b.becomes);
    std::string out;
    for (const std::string& s : lines) out += s + "\n";
    return out;
}

}  // namespace

TEST(InputBounds, ANumberNoBeamCanHaveIsRefusedWithItsLine) {
    struct Run {
        std::vector<const Bound*> edits;
        int line;
        const char* message;
    };
    std::vector<Run> runs;
    for (const Bound& b : kBounds)
        if (b.message) runs.push_back({{&b}, b.line, b.message});
    // a temperature of 3e7 K on the dead load's line (its kind made 43)
    static const Bound hot = {"temperature", 141, " 1.170000 0.000000", " 3e7 0.000000", nullptr};
    runs.push_back({{&kBounds[9], &hot}, 141, "line: den Wert 30000000 (Wert einer Linienlast);"});
    // a settlement of 1e8 mm: the second load of load case 1 made a point
    // load (kind 21, an imposed displacement in z) at 2 m in span 2
    static const Bound settlement = {
        "settlement", 145, "2", "1\n1 2.000000 0.000000 0.000000 7.000000 0 0 21 0\n 0 0 1e8 0 0 0\n 0 0 0 0 0 0\n#", nullptr};
    runs.push_back({{&settlement}, 147, "line: den Wert 100000000 (Wert einer Einzellast);"});
    for (const Run& r : runs) {
        SCOPED_TRACE(r.edits.back()->block);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        std::string input = testsupport::readFile(comp + "-.INP");
        std::string error;
        for (const Bound* b : r.edits) input = Edited(input, *b, &error);
        if (r.edits.back() == &settlement) {
            // the point load stands in for the second line load: its record
            // (the line "#" marks, and its five lines) goes
            const size_t mark = input.find("\n#\n0 3 0.000000 0.000000 8.000000");
            ASSERT_NE(mark, std::string::npos);
            size_t end = mark + 1;
            for (int k = 0; k < 6; ++k) end = input.find('\n', end) + 1;
            input.erase(mark + 1, end - mark - 1);
        }
        ASSERT_EQ(error, "");
        run.dir().write(std::filesystem::path(comp + "-.INP").filename().string(), input);
        // A guard against a hang, not a measure of time.
        const int status = run.runWithin(kCalculatePrintAndSave, 60);
        EXPECT_NE(status, -2) << "still running after 60 s";
        EXPECT_NE(status, 0);
        EXPECT_TRUE(run.logged("line: Zeile " + std::to_string(r.line) + " der Eingabedatei enth\xC3\xA4lt"))
            << run.transcript();
        EXPECT_TRUE(run.logged(r.message)) << run.transcript();
        EXPECT_NE(run.transcript().find("line: Lesefehler"), std::string::npos) << run.transcript();
        EXPECT_TRUE(testsupport::readFile(comp + "-.INP") == input) << "the input file changed";
        EXPECT_FALSE(std::filesystem::exists(comp + "-.pdf"));
    }
}

// Every bundled example reads and calculates within the bounds.
TEST(InputBounds, TheExamplesRead) {
    for (const char* example : {"two-span", "two-span-din", "three-span", "three-span-design"}) {
        SCOPED_TRACE(example);
        e2e::BrelRun run;
        const std::string comp = run.useExample(example);
        EXPECT_EQ(run.run(kCalculatePrintAndSave), 0) << run.transcript();
        EXPECT_TRUE(std::filesystem::exists(comp + "-.pdf"));
        EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
        EXPECT_EQ(run.transcript().find("der Eingabedatei enth"), std::string::npos) << run.transcript();
    }
}
