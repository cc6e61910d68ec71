// Calculations that solve nothing and check runs that fail, through the
// program.
//  - A beam free along its axis (the one longitudinal restraint of
//    three-span-design made free, and a single span of 6 m of one's own
//    with the same slip) is singular in uX: the elimination meets the zero
//    pivot at the last axial equation, the beam's end (x = 16 m and 6 m).
//    A cross-section eccentricity of 499.99 m (within the input bound)
//    leaves no second-order collective stable.  Each run ends with status 1
//    and one line on stderr that counts the collectives that failed and
//    gives the first message; the calculation log's sheet shows every
//    failed solution as before.  With workers and without.
//  - Under an address-space limit where the analysis fits but a check's
//    results do not (release program only): the check not made says so
//    under its heading in the printed list and in the check protocol, shows
//    no envelope at zero and no value of another check, and the summary of
//    all checks gives none.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/limit_program.h"
#include "e2e/single_span_check.h"
#include "support/text_lines.h"

namespace {

const char kCalculate[] = "press Berechnung\\nstarten\n";
const char kCalculateAndPrint[] = "press Berechnung\\nstarten\npress #-14\n";
const char kFailedLine[] = "brel: Berechnung fehlgeschlagen:";

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

using testsupport::Join;
using testsupport::Lines;

// Runs the program (the release program when `release`) through a wrapper
// that keeps its standard error; answers the file it goes to.
std::string Capture_Stderr(e2e::BrelRun& run, bool release)
{
    const std::string program = release && !e2e::Release_Program().empty() ? e2e::Release_Program() : BREL_EXE;
    const std::string err = run.file("stderr.txt");
    const std::string wrapper =
        run.dir().write("brel-stderr", "#!/bin/sh\nexec '" + program + "' \"$@\" 2>'" + err + "'\n");
    chmod(wrapper.c_str(), 0755);
    run.setProgram(wrapper);
    return err;
}

// Line `number` (1-based) of the component's input with `from` replaced by
// `to` once; false when the line does not hold it.
bool Edit_Line(const std::string& comp, size_t number, const std::string& from, const std::string& to)
{
    std::vector<std::string> l = Lines(testsupport::readFile(comp + "-.INP"));
    if (number < 1 || number > l.size()) return false;
    const size_t at = l[number - 1].find(from);
    if (at == std::string::npos) return false;
    l[number - 1].replace(at, from.size(), to);
    std::ofstream(comp + "-.INP", std::ios::binary) << Join(l, 0, l.size());
    return true;
}

// A beam of one's own: one span of 6 m of HEB 300 on fork supports with the
// example's sections and options, support A free along the axis, a uniform
// load of 10 kN/m and one EN 1993 check of second order whose generation
// rule makes the collectives of G with the lateral bow L/400 either way.
std::string Single_Span_Free_Along_Its_Axis()
{
    const std::vector<std::string> l =
        Lines(testsupport::readFile(e2e::sourceRoot() + "/examples/three-span-design/B0004-.INP"));
    size_t count = 0, checks = 0;
    while (count < l.size() && l[count] != "4") ++count;
    while (checks < l.size() && l[checks] != "107") ++checks;
    if (count + 1 + 4 * 23 > l.size() || checks + 8 > l.size()) return "";
    std::string span = Join(l, count + 2, count + 24);
    const std::string fixed = " -1.000000 -1.000000 -1.000000 -1.000000 ";
    const size_t at = span.find(fixed);
    if (at == std::string::npos) return "";
    span.replace(at, fixed.size(), " 0.000000 -1.000000 -1.000000 -1.000000 ");
    std::string s = Join(l, 0, count) + "2\n6.000000\n" + span + Join(l, count + 1 + 3 * 23, count + 1 + 4 * 23);
    const std::string zeros = " 0 0 0 0 0 0\n";
    s += "2\n0x0 1 \xAEG\xAF 1 0\n0 1 1 1 0\n0\n1\n0x1 1 \xAELast\xAF 1 0\n-1\n0\n1\n"
         "2\n0 1 0.000000 0.000000 10.000000 10.000000 0.000000 6.000000 5 0 23\n 10.000000 0 0 0 0 0\n" +
         zeros + " 10.000000 0 0 0 0 0\n" + zeros;
    s += Single_Span_Check_Tail(60, Join(l, checks + 2, checks + 8));
    return s;
}

struct Unsolvable {
    const char* name;
    const char* workers;  // BREL_WORKERS, null: the program's choice
    int line;             // of three-span-design's input; 0: the beam of one's own
    const char* from;
    const char* to;
    // What the stderr line says: the count and the first message (UTF-8);
    // null for a calculation that solves.
    const char* says;
};

const Unsolvable kUnsolvable[] = {
    {"RestraintFreeWithWorkers", "3", 59, " -1.000000 -1.000000", " 0.000000 -1.000000",
     " 240 von 240 Lastkollektiven nicht l\xC3\xB6sbar, die Lastf\xC3\xA4lle nicht l\xC3\xB6sbar; erste Meldung: "
     "Gleichungssystem singul\xC3\xA4r bei x = 16.00 [uX]"},
    {"RestraintFreeAlone", "0", 59, " -1.000000 -1.000000", " 0.000000 -1.000000",
     " 240 von 240 Lastkollektiven nicht l\xC3\xB6sbar, die Lastf\xC3\xA4lle nicht l\xC3\xB6sbar; erste Meldung: "
     "Gleichungssystem singul\xC3\xA4r bei x = 16.00 [uX]"},
    {"EccentricityOf499m", nullptr, 43, " 0.000000 0.000000 0.000000", " 0.000000 49999.000000 0.000000",
     " 240 von 240 Lastkollektiven nicht l\xC3\xB6sbar, die Lastf\xC3\xA4lle nicht l\xC3\xB6sbar; erste Meldung: "
     "Gleichungssystem instabil bei x = "},
    {"OwnSpanRestraintFree", "2", 0, nullptr, nullptr,
     " 2 von 2 Lastkollektiven nicht l\xC3\xB6sbar, die Lastf\xC3\xA4lle nicht l\xC3\xB6sbar; erste Meldung: "
     "Gleichungssystem singul\xC3\xA4r bei x = 6.00 [uX]"},
    {"AsGiven", nullptr, 59, " -1.000000 -1.000000", " -1.000000 -1.000000", nullptr},
};

void PrintTo(const Unsolvable& u, std::ostream* out) { *out << u.name; }

struct UnsolvableCalculation : ::testing::TestWithParam<Unsolvable> {};

}  // namespace

TEST_P(UnsolvableCalculation, EndsWithAFailureStatusAndALineOnStderr)
{
    const Unsolvable& u = GetParam();
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    if (u.line > 0) {
        ASSERT_TRUE(Edit_Line(comp, size_t(u.line), u.from, u.to));
    } else {
        const std::string own = Single_Span_Free_Along_Its_Axis();
        ASSERT_FALSE(own.empty());
        std::ofstream(comp + "-.INP", std::ios::binary) << own;
    }
    if (u.workers) run.setEnv(std::string("BREL_WORKERS=") + u.workers);
    const std::string err = Capture_Stderr(run, false);
    const int status = run.run(kCalculate);
    const std::string t = run.transcript(), e = testsupport::readFile(err);
    if (!u.says) {
        EXPECT_EQ(status, 0) << t;
        EXPECT_EQ(e.find(kFailedLine), std::string::npos) << e;
        return;
    }
    EXPECT_EQ(status, 1) << t;
    EXPECT_EQ(Count(e, kFailedLine), 1) << e;
    EXPECT_NE(e.find(std::string(kFailedLine) + u.says), std::string::npos) << e;
    // The calculation log's sheet as before: each failed solution (every
    // collective and the load cases) with its message, no check protocol.
    EXPECT_TRUE(run.logged("table: Berechnung")) << t;
    const int collectives = u.line > 0 ? 240 : 2;
    const std::string kind = u.line == 43 ? "row: Gleichungssystem instabil bei" : "row: Gleichungssystem singul";
    EXPECT_GE(Count(t, kind), u.line == 43 ? 1 : collectives + 1) << t;
    EXPECT_EQ(Count(t, "row: \xE2\x95\xAC_Lastkollektiv: "), collectives) << t;
    EXPECT_FALSE(std::filesystem::exists(comp + "NWLB.JOX"));
    // Workers hand over no solution that failed: the program solved each.
    if (u.workers && std::string(u.workers) != "0") {
        EXPECT_NE(t.find("workers: collectives: 0 of " + std::to_string(collectives) + " from "), std::string::npos) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, UnsolvableCalculation, ::testing::ValuesIn(kUnsolvable),
                         [](const ::testing::TestParamInfo<Unsolvable>& info) { return std::string(info.param.name); });

namespace {

std::string Pdf_Text(const std::string& pdf)
{
    return testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

// The text from the heading to the next heading of the same list (a line
// that starts without a blank); empty without the heading.
std::string Under(const std::string& text, const std::string& heading, size_t from = 0)
{
    const size_t at = text.find("\n" + heading, from);
    if (at == std::string::npos) return "";
    size_t end = at + 1 + heading.size();
    for (;;) {
        end = text.find('\n', end);
        if (end == std::string::npos || end + 1 >= text.size()) return text.substr(at + 1);
        const char c = text[end + 1];
        if (c != ' ' && c != '\n' && c != '\f' && text.compare(end + 1, 8, "Bauteil:") != 0) break;
        ++end;
    }
    return text.substr(at + 1, end - at - 1);
}

// The part of the printed list from the heading to the next item, check,
// section or support (its own tables and diagrams inside).
std::string Item(const std::string& text, const std::string& heading)
{
    const size_t at = text.find("\n" + heading + "\n");
    if (at == std::string::npos) return "";
    size_t end = std::string::npos;
    for (const char* next : {"\nNachweis ", "\nAbschnitt ", "\nAuflager ", "\nEinwirkung ", "\nZusammenfassung"})
        end = std::min(end, text.find(next, at + 1));
    return text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

const char kRule1[] = "Nachweis 1: Generierungsvorschrift 1: Standardlastkollektive";
const char kRule2[] = "Nachweis 2: Generierungsvorschrift 1: Standardlastkollektive";
const char kNoMemory[] = "Nachweis nicht gef\xC3\xBChrt: der Arbeitsspeicher reichte nicht f\xC3\xBCr die Nachweisergebnisse";

// The member check's heading at each member detail point of the printed
// protocol, and whatever stands under it up to the next check.
std::vector<std::string> Member_Check_Places(const std::string& text, const std::string& check)
{
    std::vector<std::string> out;
    for (size_t at = text.find("\n" + check); at != std::string::npos; at = text.find("\n" + check, at + 1)) {
        const size_t line = text.find('\n', at + 1);
        // A member point: the check's parameters follow, or (a check never
        // begun) the line at once; the support points' tables are those
        // of the support run.
        if (line == std::string::npos ||
            (text.compare(line + 1, 13, "  Plastischer") != 0 && text.compare(line + 1, 15, " Nachweis nicht") != 0))
            continue;
        size_t end = std::string::npos;
        for (const char* next : {"\nNachweis ", "\nZusammenfassung aller", "\nAbschnitt ", "\nAuflager "})
            end = std::min(end, text.find(next, at + 1));
        out.push_back(text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1));
    }
    return out;
}

}  // namespace

// The suite's own case: result points 1 mm apart under 2,900 MB without
// workers; the analysis fits, the first member check's results do not, so
// neither member check is made (the support run makes its own).
TEST(FailedCheckRun, ChecksNotMadeSaySoWhereTheirResultsWouldStand)
{
    if (!e2e::Can_Run_Under_A_Limit()) GTEST_SKIP() << "no release program for an address-space limit";
    e2e::BrelRun run;
    const std::string comp = e2e::Use_Changed_Three_Span(run, e2e::kPointDistance10cm, e2e::kPointDistance1mm);
    ASSERT_FALSE(comp.empty());
    run.setEnv("BREL_WORKERS=0");
    run.setAddressSpaceLimit(2900L << 20);
    const int status = run.runWithin(kCalculateAndPrint, 240);
    ASSERT_NE(status, -2);
    EXPECT_EQ(status, 1) << run.transcript();
    const std::string text = Pdf_Text(comp + "-.pdf");
    ASSERT_FALSE(text.empty());
    for (const char* rule : {kRule1, kRule2}) {
        const std::string item = Item(text, rule);
        SCOPED_TRACE(item);
        EXPECT_NE(item.find("Nachweis nicht gef\xC3\xBChrt: "), std::string::npos);
        // No envelope of the members; the support forces were made.
        EXPECT_EQ(item.find("Deformationen"), std::string::npos);
        EXPECT_EQ(item.find("Schnittgr\xC3\xB6\xC3\x9F" "en"), std::string::npos);
        EXPECT_NE(item.find("Lagerkr\xC3\xA4" "fte"), std::string::npos);
    }
    EXPECT_NE(Item(text, kRule1).find(kNoMemory), std::string::npos);
    EXPECT_NE(Item(text, kRule2).find("nach dem Fehler in Nachweis 1 nicht begonnen"), std::string::npos);
    // Every member detail point: both checks named not made, no empty table.
    for (const char* check : {"Nachweis 1: EC3 Tragf\xC3\xA4higkeit (Th. I. Ord.)",
                              "Nachweis 2: EC3 Tragf\xC3\xA4higkeit (Th. II. Ord.)"}) {
        const std::vector<std::string> places = Member_Check_Places(text, check);
        EXPECT_FALSE(places.empty()) << check;
        for (const std::string& p : places) {
            EXPECT_NE(p.find("Nachweis nicht gef\xC3\xBChrt: "), std::string::npos) << p;
            EXPECT_EQ(p.find("Ergebnisse der Lastkombinationen"), std::string::npos) << p;
        }
    }
    const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
    EXPECT_NE(nwlb.find("Nachweis nicht gef\x81hrt: der Arbeitsspeicher reichte nicht"), std::string::npos);
}

// The first span at 500 m without workers: at a limit where the first
// member check is made and the second's results cannot be had (about
// 2.6 GB in a release build; the limit is looked for around it, since it
// moves with the build).  Check 2 says it was not made under its rule and
// at every detail point, with no envelope at zero; check 1 keeps its
// results; the summary of all checks gives no utilisation of check 1 as
// that of both.
TEST(FailedCheckRun, TheSecondCheckNotMadeShowsNothingOfTheFirst)
{
    if (!e2e::Can_Run_Under_A_Limit()) GTEST_SKIP() << "no release program for an address-space limit";
    std::string text, nwlb;
    int status = -1;
    long found = 0;
    for (long mb : {2600L, 2500L, 2700L, 2400L, 2800L}) {
        e2e::BrelRun run;
        const std::string comp = e2e::Use_Changed_Three_Span(run, e2e::kFirstSpan5m, e2e::kFirstSpan500m);
        ASSERT_FALSE(comp.empty());
        run.setEnv("BREL_WORKERS=0");
        run.setAddressSpaceLimit(mb << 20);
        status = run.runWithin(kCalculateAndPrint, 240);
        ASSERT_NE(status, -2);
        text = Pdf_Text(comp + "-.pdf");
        const bool second_only = Item(text, kRule2).find(kNoMemory) != std::string::npos &&
                                 Item(text, kRule1).find("Deformationen") != std::string::npos;
        if (second_only) {
            nwlb = testsupport::readFile(comp + "NWLB.JOX");
            found = mb;
            break;
        }
    }
    ASSERT_NE(found, 0) << "no limit from 2.4 to 2.8 GB where only the second member check fails";
    SCOPED_TRACE(std::to_string(found) + " MB");
    EXPECT_EQ(status, 1);
    const std::string rule2 = Item(text, kRule2);
    EXPECT_EQ(rule2.find("Deformationen"), std::string::npos) << rule2;
    EXPECT_EQ(rule2.find("0.000 max 0.000"), std::string::npos) << rule2;
    // Check 1's envelope is its own: the deflection of the 500 m span is
    // far from zero.
    EXPECT_EQ(Item(text, kRule1).find("uz min 0.000 max 0.000"), std::string::npos);
    const std::vector<std::string> places =
        Member_Check_Places(text, "Nachweis 2: EC3 Tragf\xC3\xA4higkeit (Th. II. Ord.)");
    EXPECT_FALSE(places.empty());
    for (const std::string& p : places) {
        EXPECT_NE(p.find(kNoMemory), std::string::npos) << p;
        EXPECT_EQ(p.find("Ergebnisse der Lastkombinationen"), std::string::npos) << p;
    }
    int summaries = 0;
    for (size_t at = text.find("\nZusammenfassung aller Nachweise"); at != std::string::npos;
         at = text.find("\nZusammenfassung aller Nachweise", at + 1), ++summaries) {
        const std::string s = Under(text, "Zusammenfassung aller Nachweise", at);
        EXPECT_NE(s.find("Keine Zusammenfassung: Nachweis 2 nicht gef\xC3\xBChrt"), std::string::npos) << s;
        EXPECT_EQ(s.find("Ausnutzung"), std::string::npos) << s;
    }
    EXPECT_GT(summaries, 0);
    EXPECT_NE(nwlb.find("Keine Zusammenfassung: Nachweis 2 nicht gef\x81hrt"), std::string::npos);
}
