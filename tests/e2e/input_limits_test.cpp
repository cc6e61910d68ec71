// Input files with numbers no beam can have, made from the three-span example
// by editing its numbers: each is refused when it is read, with a message and
// a non-zero status, the input byte for byte as it was and nothing written.
// A beam of the user's own near the limits (a short free end, partial loads
// and a point load) still reads and calculates, its support forces summing
// to the loads worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/section_editor_util.h"

namespace {

// Calculates, prints to a PDF, saves and ends: every file a run can write.
const char* const kCalculatePrintAndSave =
    "press Berechnung\\nstarten\npress #-14\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";

// The example's one line load (kind 23, sections 0 to 2, 9 m long).
const char* const kLineLoad = "0 2 0.000000 0.000000 10.000000 10.000000 0.000000 9.000000 5 0 23";

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), by);
    return text;
}

// The "Abschnitte" block of the example cut into its node texts: the nodes
// (each from its length line on), what stands before and after the block.
struct Sections {
    std::string before;
    std::vector<std::string> nodes;  // the end node last
    std::string after;
};

Sections Split_Sections(const std::string& text) {
    Sections s;
    const size_t count = text.find("\n4\n4.000000\n") + 1;
    s.before = text.substr(0, count);
    size_t at = count + 2;
    // Every node text ends before the next length line that a "0.000000
    // 1.000000" line follows; the example's nodes are 4, 5, 3 m and the end.
    for (const char* next : {"5.000000\n0.000000 1.000000", "3.000000\n0.000000 1.000000",
                             "0.000000\n0.000000 1.000000"}) {
        const size_t end = text.find(next, at);
        s.nodes.push_back(text.substr(at, end - at));
        at = end;
    }
    const size_t actions = text.find("\n1\n0x1 1", at) + 1;
    s.nodes.push_back(text.substr(at, actions - at));
    s.after = text.substr(actions);
    return s;
}

// A node text with another length.
std::string With_Length(const std::string& node, double length) {
    char line[32];
    std::snprintf(line, sizeof line, "%f", length);
    return line + node.substr(node.find('\n'));
}

// The example's beam with `spans` spans of 1 m (the loads stay on it).
std::string With_Spans(const std::string& text, int spans) {
    const Sections s = Split_Sections(text);
    std::string out = s.before + std::to_string(spans + 1) + "\n";
    for (int i = 0; i < spans; ++i) out += With_Length(s.nodes[1], 1.0);
    return out + s.nodes.back() + s.after;
}

// The example's division line: automatic division, 3 haunch parts, element
// length, the three length factors and the result-point distance 0.1 m.
const char* const kDivisionLine = "1 3 1.000000E+00 1.000000E+00 5.000000E-01 1.000000E+00 1.000000E-01";

struct Refused {
    const char* name;
    std::string (*edit)(const std::string&);
    const char* message;  // a line of the transcript (UTF-8)
};

const Refused kRefused[] = {
    {"span 0", [](const std::string& t) { return Replaced(t, "\n4\n4.000000\n", "\n4\n0\n"); },
     "line: Abschnitt 1 hat die L\xC3\xA4nge 0 m;"},
    {"span -5", [](const std::string& t) { return Replaced(t, "\n4\n4.000000\n", "\n4\n-5\n"); },
     "line: Abschnitt 1 hat die L\xC3\xA4nge -5 m;"},
    {"span NaN", [](const std::string& t) { return Replaced(t, "\n4\n4.000000\n", "\n4\nNaN\n"); },
     "line: den Wert NaN,"},
    {"span inf", [](const std::string& t) { return Replaced(t, "\n4\n4.000000\n", "\n4\ninf\n"); },
     "line: den Wert inf,"},
    {"span 1e308", [](const std::string& t) { return Replaced(t, "\n4\n4.000000\n", "\n4\n1e308\n"); },
     "line: den Wert 1e308;"},  // beyond the bound of every number of the file
    {"span 600 m", [](const std::string& t) { return Replaced(t, "\n4\n4.000000\n", "\n4\n600.000000\n"); },
     "line: Abschnitt 1 hat die L\xC3\xA4nge 600 m;"},
    {"end node -1 m", [](const std::string& t) { return Replaced(t, "\n0.000000\n0.000000 1.000000", "\n-1\n0.000000 1.000000"); },
     "line: Der Endpunkt des Tr\xC3\xA4gers hat die L\xC3\xA4nge -1 m;"},
    // The end node carries the last support and no span: the analysis core
    // would find a stretch of the beam without a section.
    {"end node 500 m",
     [](const std::string& t) { return Replaced(t, "\n0.000000\n0.000000 1.000000", "\n500.000000\n0.000000 1.000000"); },
     "line: Der Endpunkt des Tr\xC3\xA4gers hat die L\xC3\xA4nge 500 m;"},
    // Middle spans shorter than 1 cm, which the analysis core does not
    // resolve on a beam of 12 m (it merges positions within 0.12 mm).
    {"middle span 1e-9 m",
     [](const std::string& t) { return Replaced(t, "\n5.000000\n0.000000 1.000000", "\n1e-9\n0.000000 1.000000"); },
     "line: Abschnitt 2 hat die L\xC3\xA4nge 1e-09 m;"},
    {"middle span 0.5 mm",
     [](const std::string& t) { return Replaced(t, "\n5.000000\n0.000000 1.000000", "\n0.000500\n0.000000 1.000000"); },
     "line: Abschnitt 2 hat die L\xC3\xA4nge 0.0005 m;"},
    {"middle span 1e-300 m",
     [](const std::string& t) { return Replaced(t, "\n5.000000\n0.000000 1.000000", "\n1e-300\n0.000000 1.000000"); },
     "line: Abschnitt 2 hat die L\xC3\xA4nge 1e-300 m;"},
    {"middle span 4.9e-324 m",
     [](const std::string& t) { return Replaced(t, "\n5.000000\n0.000000 1.000000", "\n4.9e-324\n0.000000 1.000000"); },
     "line: Abschnitt 2 hat die L\xC3\xA4nge 4.94066e-324 m;"},
    {"load length 1e6 m",
     [](const std::string& t) {
         return Replaced(t, kLineLoad, "0 2 0.000000 0.000000 10.000000 10.000000 0.000000 1000000.000000 5 0 23");
     },
     "line: Eine Linienlast des Lastfalls 1 liegt"},
    {"load length 1e300",
     [](const std::string& t) {
         return Replaced(t, kLineLoad, "0 2 0.000000 0.000000 10.000000 10.000000 0.000000 1e300 5 0 23");
     },
     "line: den Wert 1e300;"},
    {"load offset 1e6 m",
     [](const std::string& t) {
         return Replaced(t, kLineLoad, "0 2 1000000.000000 0.000000 10.000000 10.000000 0.000000 9.000000 5 0 23");
     },
     "line: Eine Linienlast des Lastfalls 1 liegt"},
    {"load span index 2^31-1",
     [](const std::string& t) {
         return Replaced(t, kLineLoad, "2147483647 2 0.000000 0.000000 10.000000 10.000000 0.000000 9.000000 5 0 23");
     },
     "line: Eine Linienlast des Lastfalls 1 liegt"},
    {"load end index 2^31-1",
     [](const std::string& t) {
         return Replaced(t, kLineLoad, "0 2147483647 0.000000 0.000000 10.000000 10.000000 0.000000 9.000000 5 0 23");
     },
     "line: Eine Linienlast des Lastfalls 1 liegt"},
    {"load value inf",
     [](const std::string& t) { return Replaced(t, "\n 10.000000 0.000000", "\n +INF 0.000000"); },
     "line: den Wert +INF,"},
    {"result-point distance 1e-6 m",
     [](const std::string& t) { return Replaced(t, kDivisionLine, "1 3 1.000000E+00 1.000000E+00 5.000000E-01 1.000000E+00 1.000000E-06"); },
     "line: Der maximale Abstand der Ergebnispunkte"},
    {"result-point distance 0.9 mm",
     [](const std::string& t) { return Replaced(t, kDivisionLine, "1 3 1.000000E+00 1.000000E+00 5.000000E-01 1.000000E+00 9.000000E-04"); },
     "line: Der maximale Abstand der Ergebnispunkte"},
    {"element length 1e-6 m",
     [](const std::string& t) { return Replaced(t, kDivisionLine, "0 3 1.000000E-06 1.000000E+00 5.000000E-01 1.000000E+00 1.000000E-01"); },
     "line: Die maximale Elementl\xC3\xA4nge von 1e-06 m"},
    {"26 spans", [](const std::string& t) { return With_Spans(t, 26); },
     "line: Der Tr\xC3\xA4ger der Eingabedatei hat 26 Abschnitte;"},
    {"10,000 spans", [](const std::string& t) { return With_Spans(t, 10000); },
     "line: Der Tr\xC3\xA4ger der Eingabedatei hat 10000 Abschnitte;"},
};

}  // namespace

TEST(InputLimits, NumbersNoBeamCanHaveAreRefusedAndNothingIsWritten) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.name);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span");
        const std::string example = testsupport::readFile(comp + "-.INP");
        const std::string input = c.edit(example);
        run.dir().write(std::filesystem::path(comp + "-.INP").filename().string(), input);
        // A guard against a hang, not a measure of time.
        const int status = run.runWithin(kCalculatePrintAndSave, 5);
        EXPECT_NE(status, -2) << "still running after 5 s";
        EXPECT_NE(status, 0);
        EXPECT_TRUE(run.logged(c.message)) << run.transcript();
        EXPECT_TRUE(run.logged("line: Lesefehler !!!")) << run.transcript();
        // No English internal warning reaches the user.
        EXPECT_EQ(run.transcript().find("ClcBrel"), std::string::npos) << run.transcript();
        EXPECT_TRUE(testsupport::readFile(comp + "-.INP") == input) << "the input file changed";
        for (const char* written : {"-.pdf", "-.JOX", "_KWX.JOX", "4KWX.JOX", "_ERG.JOX", ".HIS", "-.INP.TMP"})
            EXPECT_FALSE(std::filesystem::exists(comp + written)) << written;
        for (const auto& e : std::filesystem::recursive_directory_iterator(run.dir().path())) {
            if (!e.is_regular_file() || e.path() == comp + "-.INP") continue;
            EXPECT_LE(e.file_size(), example.size()) << e.path();
        }
    }
}

namespace {

// The support forces APZ of every "Lagerkräfte" table of the printed list,
// summed per table, in the order of the tables.
std::vector<double> Support_Force_Sums(const std::string& text) {
    std::vector<double> sums;
    std::istringstream in(text);
    bool in_table = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "Lagerkr\xC3\xA4" "fte") {
            in_table = true;
            sums.push_back(0.0);
            continue;
        }
        if (!in_table) continue;
        if (line.compare(0, 3, "min") == 0) {
            in_table = false;
            continue;
        }
        std::istringstream row(line);
        std::string letter;
        double x = 0, apx = 0, apy = 0, apz = 0;
        if (row >> letter >> x >> apx >> apy >> apz && letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z')
            sums.back() += apz;
    }
    return sums;
}

}  // namespace

// Four spans of 6, 5 and 6 m and a free end of 1.5 m; in load case 1 a
// partial line load of 10 kN/m from 1.0 m behind support B to 0.5 m before
// support C (3.5 m, 35 kN), 2 kN/m over the whole beam (37 kN) and 20 kN at
// the free end.  The load case is calculated span by span: the support
// forces of each part sum to the load on that span, 2 kN/m x 6 m = 12 kN,
// 2 x 5 + 35 = 45 kN, 12 kN and 2 x 1.5 + 20 = 23 kN, in all 92 kN.
TEST(InputLimits, ABeamOfOnesOwnWithAFreeEndAndPartialLoadsCalculates) {
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span");
    const Sections s = Split_Sections(testsupport::readFile(comp + "-.INP"));
    const std::string rigid = " 0.000000 -1.000000 -1.000000 -1.000000 0.000000 0.000000 0.000000";
    const std::string end = Replaced(s.nodes.back(), rigid, " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000");
    std::string text = s.before + "5\n" + With_Length(s.nodes[0], 6.0) + With_Length(s.nodes[1], 5.0) +
                       With_Length(s.nodes[1], 6.0) + With_Length(s.nodes[1], 1.5) + end + s.after;
    auto values = [](double q) {
        char v[200];
        std::snprintf(v, sizeof v,
                      " %f 0.000000 0.000000 0.000000 0.000000 0.000000\n"
                      " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n",
                      q);
        return std::string(v);
    };
    const size_t loads = text.find(std::string("1\n2\n") + kLineLoad);
    const size_t loads_end = text.find("107\n", loads);
    ASSERT_NE(loads, std::string::npos);
    text.replace(loads, loads_end - loads,
                 "3\n"
                 "2\n1 2 1.000000 0.500000 10.000000 10.000000 7.000000 3.500000 5 0 23\n" +
                     values(10) + values(10) +
                     "2\n0 4 0.000000 0.000000 2.000000 2.000000 0.000000 18.500000 5 0 23\n" + values(2) +
                     values(2) + "1\n3 1.500000 20.000000 0.000000 18.500000 0 0 7 0\n" + values(20));
    run.dir().write(std::filesystem::path(comp + "-.INP").filename().string(), text);

    ASSERT_EQ(run.run(kCalculatePrintAndSave), 0) << run.transcript();
    EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
    const std::string list = testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' -");
    const std::vector<double> sums = Support_Force_Sums(list);
    ASSERT_GE(sums.size(), 4u) << list.substr(0, 2000);
    const double expected[4] = {-12.0, -45.0, -12.0, -23.0};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(sums[i], expected[i], 0.005) << i;
    // The saved file still reads: the beam and its loads as they were.
    const std::string saved = testsupport::readFile(comp + "-.INP");
    EXPECT_NE(saved.find("\n5\n6.000000\n"), std::string::npos);
    EXPECT_NE(saved.find("1 2 1.000000 0.500000 10.000000 10.000000 7.000000 3.500000 5 0 23"), std::string::npos);
    ASSERT_EQ(run.run("press #9\nset #3 no\npress OK\n"), 0) << run.transcript();
    EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
}

// The section editor takes no length the reader would refuse: on the
// "Teilung" page of span 2 (6 m) of the two-span example a length of 0 or
// of 600 m is refused with the limits and the span keeps its 6 m; 7.5 m
// is taken.
TEST(InputLimits, TheSectionEditorRefusesTheLengthsTheReaderRefuses) {
    struct Case {
        const char* typed;
        bool refused;
        const char* saved;  // the length line of span 2 in the saved file
    };
    const Case cases[] = {{"0", true, "\n6.000000\n"}, {"600", true, "\n6.000000\n"}, {"7.5", false, "\n7.500000\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        e2e::SectionEditorRun t;
        ASSERT_TRUE(t.setUp()) << t.run.transcript();
        const int x0 = t.W / 2 - 367, y0 = t.H / 2 - 257;
        const std::string script = t.open_span2() + "press Teilung\nclick " + e2e::At(x0 + 130, y0 + 178) +
                                   "\ntype " + c.typed + "\npress OK\n" + e2e::kSaveAndQuit;
        ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
        EXPECT_EQ(t.run.logged("line: Die Abschnittsl\xC3\xA4nge muss gr\xC3\xB6\xC3\x9F" "er als 0"), c.refused)
            << t.run.transcript();
        const std::string inp = t.input();
        // span 1 is 6 m as well: span 2 is the second length line
        const size_t first = inp.find("\n6.000000\n");
        ASSERT_NE(first, std::string::npos) << inp;
        EXPECT_NE(inp.find(c.saved, first + 1), std::string::npos) << inp;
    }
}

// Cutting span 2 of the two-span example into equal parts ("Abschnitt
// unterteilen"): 23 intermediate points make 24 parts and a beam of 25
// spans; 24 points would make 26 spans, and the span stays whole.
TEST(InputLimits, TheSubdivisionMakesNoMoreThanTwentyFiveSpans) {
    struct Case {
        const char* count;
        bool refused;
        int records;  // section records of IPE 300 in the saved file (spans and end node)
    };
    const Case cases[] = {{"23", false, 26}, {"24", true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        e2e::SectionEditorRun t;
        ASSERT_TRUE(t.setUp()) << t.run.transcript();
        const std::string field = e2e::At(t.W / 2 - 188 + 11 + 30, t.H / 2 - 161 + 42 + 86);
        std::string script = t.open_span2() + "press Teilung\npress #601\nclick " + field + "\ntype " + c.count +
                             "\npress OK\n";
        if (!c.refused) script += "press OK\n";  // the support sheet of the new nodes
        ASSERT_EQ(t.run.run(script + e2e::kSaveAndQuit), 0) << t.run.transcript();
        EXPECT_EQ(t.run.logged("line: Der Tr\xC3\xA4ger kann h\xC3\xB6" "chstens 25 Abschnitte haben;"), c.refused)
            << t.run.transcript();
        const std::string inp = t.input();
        int names = 0;
        for (size_t at = inp.find("IPE300"); at != std::string::npos; at = inp.find("IPE300", at + 1)) ++names;
        EXPECT_EQ(names, c.records) << t.run.transcript();
        // What was saved reads again.
        ASSERT_EQ(t.run.run("press #9\nset #3 no\npress OK\n"), 0) << t.run.transcript();
        EXPECT_EQ(t.run.transcript().find("Lesefehler"), std::string::npos) << t.run.transcript();
    }
}

// The sheet "globale Optionen" takes no element length or result-point
// distance the reader would refuse: on its page "Teilung" (sheet of 450 x
// 400 pixels around the centre of the 1280 x 1024 screen; the element
// length at (301, 120), active once automatic division is switched off at
// (43, 88); the distance at (301, 316)) a value below 1 mm is refused with
// the limit and the sheet stays on that page; a value typed into the same
// field then is taken and saved.
TEST(InputLimits, TheOptionsSheetRefusesWhatTheReaderRefuses) {
    struct Case {
        const char* name;
        const char* before;  // script lines after the page is shown
        int field_y;
        const char* refused, *taken;
        const char* message;  // second line of the message
        const char* saved;    // in the saved division line
    };
    const Case cases[] = {
        {"distance", "", 316, "0.0005", "0.002", "line: von 0.0005 m ist kleiner als 0.001 m !!!",
         " 1.000000E+00 2.000000E-03\n"},
        {"element length", "click 480 408\n", 120, "0.0001", "0.5",
         "line: ist kleiner als 0.001 m !!!", "\n0 3 5.000000E-01 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::BrelRun run;
        run.setEnv("KWX_SCREEN=1280x1024");
        const std::string comp = run.useExample("two-span");
        const std::string field = e2e::At(640 - 225 + 301 + 20, 512 - 200 + c.field_y + 6);
        const std::string script = std::string("click 20 20\npress Teilung\n") + c.before + "click " + field +
                                   "\ntype " + c.refused + "\npress OK\nclick " + field + "\ntype " + c.taken +
                                   "\npress OK\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";
        ASSERT_EQ(run.run(script), 0) << run.transcript();
        EXPECT_TRUE(run.logged(c.message)) << run.transcript();
        const std::string saved = testsupport::readFile(comp + "-.INP");
        EXPECT_NE(saved.find(c.saved), std::string::npos) << saved.substr(0, 1200);
        // What was saved reads again.
        ASSERT_EQ(run.run("press #9\nset #3 no\npress OK\n"), 0) << run.transcript();
        EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
    }
}

// The finest distance the input allows on the three-span example (12 m,
// 1 mm would be 12,001 points) calculates, prints and saves: the engine
// spreads its 10,000 points over the beam, and the load case's support
// forces still sum to its load.
TEST(InputLimits, TheFinestResultPointDistanceCalculates) {
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span");
    const std::string coarse = testsupport::readFile(comp + "-.INP");
    run.dir().write(std::filesystem::path(comp + "-.INP").filename().string(),
                    Replaced(coarse, kDivisionLine,
                             "1 3 1.000000E+00 1.000000E+00 5.000000E-01 1.000000E+00 1.000000E-03"));
    // A guard against a hang, not a measure of time.
    ASSERT_EQ(run.runWithin(kCalculatePrintAndSave, 240), 0) << run.transcript();
    EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
    const std::string fine = testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' -");
    EXPECT_NE(testsupport::readFile(comp + "-.INP").find(" 1.000000E-03\n"), std::string::npos);
    // the same support forces as at the example's own 0.1 m
    e2e::BrelRun base;
    const std::string comp0 = base.useExample("three-span");
    ASSERT_EQ(base.run(kCalculatePrintAndSave), 0) << base.transcript();
    const std::vector<double> expected =
        Support_Force_Sums(testsupport::commandOutput("pdftotext -layout '" + comp0 + "-.pdf' -"));
    const std::vector<double> sums = Support_Force_Sums(fine);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(sums.size(), expected.size());
    for (size_t i = 0; i < sums.size(); ++i) EXPECT_NEAR(sums[i], expected[i], 0.005) << i;
}
