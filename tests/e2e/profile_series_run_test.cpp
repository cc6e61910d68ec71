// Whole-program runs of the two-span example with rolled profiles whose
// stored record number is not the table's: a component saved with an
// earlier profile table (the numbers of the names have moved since) and
// spans of the American channels and the cold formed hollow sections.  The
// program looks each profile up by its name, calculates with the table's
// values, prints them in the section table of the output list and saves
// the table's record number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/profile_run_util.h"

namespace {

using namespace profile_run;

// One float slot of a name's record.
double Profil_Value(const std::string& name, int slot)
{
    const int record = Profil_Record(name);
    if (record < 1) return 0.0;
    float v = 0.0f;
    std::memcpy(&v, Table().data() + (record - 1) * 160 + 16 + 4 * slot, 4);
    return v;
}

// A span's rolled profile: shape type, series, position in it, name and the
// record number the component file carries.
struct Span {
    int type, series, index;
    std::string name;
    int record;
};

// The two-span example with its two spans set to the given profiles; an
// empty identifier when the example's sections are not as expected.
std::string Use_Example(e2e::BrelRun& run, const Span spans[2])
{
    return Use_Two_Span(run, [&](std::string& inp) {
        const std::string ipe = Ipe300_Section_Head();
        size_t at = 0;
        for (int k = 0; k < 2; ++k) {
            char head[64];
            std::snprintf(head, sizeof head, "%d 5 100\n 0 %d %d 0 0 %d 0 0 0 7319", spans[k].type,
                          spans[k].series, spans[k].index, spans[k].record);
            at = inp.find(ipe, at);
            if (at == std::string::npos) return false;
            inp.replace(at, ipe.size(), head);
            const std::string from = "\xAEIPE300\xAF", to = "\xAE" + spans[k].name + "\xAF";
            at = inp.find(from, at);
            if (at == std::string::npos) return false;
            inp.replace(at, from.size(), to);
        }
        return true;
    });
}

// The rows of the output list's section table by section number:
// Abs., eY, eZ, angle, YSM, ZSM, A, I1, I2, IT, Iw, ...
std::map<int, std::vector<std::string>> Section_Rows(const std::string& list)
{
    std::map<int, std::vector<std::string>> rows;
    const size_t table = list.find("Querschnittswerte der Stababschnitte");
    if (table == std::string::npos) return rows;
    std::istringstream in(list.substr(table));
    bool units = false;
    for (std::string line; std::getline(in, line) && rows.size() < 2;) {
        const std::vector<std::string> f = Fields(line);
        if (units && f.size() >= 11 && (f[0] == "1" || f[0] == "2")) rows[std::stoi(f[0])] = f;
        units = units || line.find("cm6") != std::string::npos;
    }
    return rows;
}

// Two runs on the component as written: one calculates and writes the
// output list (without saving), the other calculates, saves and ends.
// Answers the list and the saved input.
void Calculate(e2e::BrelRun& run, const std::string& comp, std::string* list, std::string* saved)
{
    const std::string print = "press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n";
    ASSERT_EQ(run.run(print), 0) << run.transcript();
    const std::string log = testsupport::readFile(comp + "CMSG.JOX");
    EXPECT_EQ(log.find("Profil nicht bekannt"), std::string::npos) << log;
    EXPECT_FALSE(run.logged("line: Lesefehler !!!"));
    ASSERT_TRUE(std::filesystem::exists(comp + "-.JOX")) << run.transcript();
    *list = testsupport::readFile(comp + "-.JOX");
    const std::string calculate = testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/calculate.script");
    ASSERT_EQ(run.run(calculate), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();
    *saved = testsupport::readFile(comp + "-.INP");
}

// The list's value agrees with the table's to the list's printed digits.
void Expect_Listed(const std::string& listed, double table, const char* what)
{
    const size_t dot = listed.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(listed.size() - dot - 1);
    const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-6 * std::fabs(table);
    EXPECT_NEAR(std::strtod(listed.c_str(), nullptr), table, tolerance) << what << " listed " << listed;
}

void Expect_Table_Values(const std::vector<std::string>& row, const std::string& name)
{
    SCOPED_TRACE(name);
    ASSERT_GE(row.size(), 11u);
    Expect_Listed(row[6], Profil_Value(name, 4), "A");
    Expect_Listed(row[7], Profil_Value(name, 13), "I1");
    Expect_Listed(row[8], Profil_Value(name, 18), "I2");
    Expect_Listed(row[9], Profil_Value(name, 23), "IT");
}

}  // namespace

// A component written with an earlier profile table carries record numbers
// that now belong to other profiles (IPE300 was record 260 before the round
// bars and the American shapes came in; the number of HEB300 is another
// profile altogether).  Reading it takes the profile by its name: the spans
// are calculated as IPE300 and saved with its current record number.
TEST(ProfileSeriesRun, AStaleRecordNumberIsRefreshedFromTheName)
{
    const int ipe = Profil_Record("IPE300");
    ASSERT_GT(ipe, 0);
    for (const int stale : {260, Profil_Record("HEB300")}) {
        SCOPED_TRACE(stale);
        ASSERT_NE(stale, ipe);
        e2e::BrelRun run;
        const Span spans[2] = {{0, 5, 32, "IPE300", stale}, {0, 5, 32, "IPE300", stale}};
        const std::string comp = Use_Example(run, spans);
        ASSERT_FALSE(comp.empty());
        std::string list, saved;
        Calculate(run, comp, &list, &saved);
        const std::map<int, std::vector<std::string>> rows = Section_Rows(list);
        ASSERT_EQ(rows.size(), 2u) << list;
        for (const auto& [section, row] : rows) {
            Expect_Table_Values(row, "IPE300");
            EXPECT_NEAR(std::stod(row[6]), 53.8, 0.05);  // the IPE 300 of EN 10365: A = 53.8 cm2
        }
        char header[64];
        std::snprintf(header, sizeof header, " 0 5 32 0 0 %d 0 0 0 7319", ipe);
        EXPECT_NE(saved.find(header), std::string::npos) << saved;
        std::snprintf(header, sizeof header, " 0 5 32 0 0 %d 0 0 0 7319", stale);
        EXPECT_EQ(saved.find(header), std::string::npos);
    }
}

// Spans of a C or MC channel (type 2, series 2) and of a cold formed square
// or rectangular hollow section (type 1, series 8), written with a wrong
// record number: the output list carries the table's values of both, the
// channel's the printed ones of the AISC Shapes Database (C10X15.3: A 4.48
// in2, Ix 67.3 in4, J 0.209 in4; MC6X18: A 5.29 in2, Ix 29.7 in4).
TEST(ProfileSeriesRun, ChannelAndColdFormedSpansCarryTheirTableValues)
{
    struct Case {
        Span spans[2];
        double A, Ix, J;  // the channel's printed values, US units
    } cases[] = {
        {{{2, 2, 22, "C250X70X22.8", 1}, {1, 8, 308, "QR100X5", 1}}, 4.48, 67.3, 0.209},
        {{{2, 2, 40, "MC150X90X26.8", 1}, {1, 8, 349, "RR200X100X8", 1}}, 5.29, 29.7, 0.379},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans[0].name + " " + c.spans[1].name);
        e2e::BrelRun run;
        const std::string comp = Use_Example(run, c.spans);
        ASSERT_FALSE(comp.empty());
        std::string list, saved;
        Calculate(run, comp, &list, &saved);
        const std::map<int, std::vector<std::string>> rows = Section_Rows(list);
        ASSERT_EQ(rows.size(), 2u) << list;
        Expect_Table_Values(rows.at(1), c.spans[0].name);
        Expect_Table_Values(rows.at(2), c.spans[1].name);
        // The printed values to their printed digits (and the list's).
        const std::vector<std::string>& ch = rows.at(1);
        const double in2 = 2.54 * 2.54, in4 = in2 * in2;
        EXPECT_NEAR(std::stod(ch[6]), c.A * in2, 0.005 * in2 + 0.05);
        EXPECT_NEAR(std::stod(ch[7]), c.Ix * in4, 0.05 * in4 + 0.5);
        EXPECT_NEAR(std::stod(ch[9]), c.J * in4, 0.0005 * in4 + 0.005);
        for (int k = 0; k < 2; ++k) {
            char header[64];
            std::snprintf(header, sizeof header, " 0 %d %d 0 0 %d 0 0 0 7319", c.spans[k].series, c.spans[k].index,
                          Profil_Record(c.spans[k].name));
            EXPECT_NE(saved.find(header), std::string::npos) << header << "\n" << saved;
            EXPECT_NE(saved.find(c.spans[k].name), std::string::npos);
        }
    }
}

// Spans of flat bars (type 10, no series; FL width X thickness as the
// section editor names them), written with a wrong record number: the
// output list carries the closed-form values of the solid rectangle (the
// upright width b, the thickness t: A = b t, I1 = t b^3/12, I2 = b t^3/12,
// I_T = k b t^3 with the printed coefficient k = 0.312 of the ratio 10), and
// the saved component the table's record number.
TEST(ProfileSeriesRun, FlatSpansCarryTheClosedFormValues)
{
    const Span spans[2] = {{10, 0, 0, "FL200X20", 1}, {10, 0, 0, "FL100X10", 1}};
    e2e::BrelRun run;
    const std::string comp = Use_Example(run, spans);
    ASSERT_FALSE(comp.empty());
    std::string list, saved;
    Calculate(run, comp, &list, &saved);
    const std::map<int, std::vector<std::string>> rows = Section_Rows(list);
    ASSERT_EQ(rows.size(), 2u) << list;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(spans[k].name);
        const std::vector<std::string>& row = rows.at(k + 1);
        Expect_Table_Values(row, spans[k].name);
        const double b = k == 0 ? 20.0 : 10.0, t = b / 10.0;  // cm
        Expect_Listed(row[6], b * t, "closed-form A");
        Expect_Listed(row[7], t * b * b * b / 12.0, "closed-form I1");
        Expect_Listed(row[8], b * t * t * t / 12.0, "closed-form I2");
        EXPECT_NEAR(std::stod(row[9]), 0.312 * b * t * t * t, 0.002 * b * t * t * t + 0.5);
        char header[64];
        std::snprintf(header, sizeof header, " 0 0 0 0 0 %d 0 0 0 7319", Profil_Record(spans[k].name));
        EXPECT_NE(saved.find(header), std::string::npos) << header << "\n" << saved;
        EXPECT_NE(saved.find(spans[k].name), std::string::npos);
    }
}
