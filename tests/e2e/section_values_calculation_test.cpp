// A beam whose section values cannot be had is not calculated.  The
// wizard's beam: three spans of 6, 7.5 and 6 m, HEA 300 in S235 under the
// Eurocode, G = self weight + 5 kN/m, Q = 10 kN/m.  Intact, its support
// moment and deflection under G are those of the three-moment equation
// with the profile table's A and Iy.  With the profile table cut before
// HEA 300, or with HEA 300's web or flange 0 in it, the calculation is not
// made: the box names the section, its profile and the reason (in a run
// without a window on standard error too), the run ends with status 1, and
// the printed list shows the system with that reason where the results
// would stand and no deformation, force or check the intact run prints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "e2e/brel_run.h"
#include "e2e/profile_run_util.h"
#include "e2e/wizard_click.h"

namespace {

constexpr int kRecordBytes = 160;
const char kCalculateAndPrint[] = "optional press Berechnung\\nstarten\npress #-14\n";

// The wizard's beam, made once: its input file.
const std::string& Beam_Input()
{
    static const std::string input = [] {
        e2e::BrelRun run;
        run.setEnv("KWX_SCREEN=1280x1024");
        run.setComponent(run.dir().file("B0083"));
        const int status = run.run(e2e::Three_Span_Hea300_Wizard() + "click 198 20\npress #9\nset #3 no\npress OK\n");
        return status == 0 ? testsupport::readFile(run.componentFile("-.INP")) : std::string();
    }();
    return input;
}

// The run's component B0083 (the wizard's beam) with a data folder of its
// own whose profile table EDIT may change; standard error goes to a file
// (answered).
std::string Use_Beam(e2e::BrelRun& run, const std::function<void(std::string&)>& edit)
{
    run.setComponent(run.dir().file("B0083"));
    run.dir().write("B0083-.INP", Beam_Input());
    profile_run::Use_Data(run, [&edit](std::string& table) {
        edit(table);
        return true;
    });
    const std::string err = run.file("stderr.txt");
    const std::string wrapper =
        run.dir().write("brel-stderr", "#!/bin/sh\nexec '" + std::string(BREL_EXE) + "' \"$@\" 2>'" + err + "'\n");
    chmod(wrapper.c_str(), 0755);
    run.setProgram(wrapper);
    return err;
}

// The closed form of the beam under G: spans L1, L2, L1 under q on fork
// supports; HEA 300 with A = 112.5 cm2 and Iy = 18260 cm4 (EN 10365), steel
// 78.5 kN/m3 (EN 1991-1-1 Table A.4) and E = 210000 MN/m2 (EN 1993-1-1
// 3.2.6).  The three-moment equation at B (M_A = 0, M_C = M_B):
// M_B (2 (L1 + L2) + L2) = -q (L1^3 + L2^3) / 4; the middle of span 2 sags
// 5 q L2^4 / (384 EI) + M_B L2^2 / (8 EI).
constexpr double kL1 = 6.0, kL2 = 7.5;
constexpr double kQ = 5.0 + 78.5 * 112.5e-4;
constexpr double kEI = 2.1e8 * 18260e-8;
constexpr double kMB = -kQ * (kL1 * kL1 * kL1 + kL2 * kL2 * kL2) / 4 / (2 * (kL1 + kL2) + kL2);
constexpr double kMidSpan2Mm = 1000.0 * (5 * kQ * kL2 * kL2 * kL2 * kL2 / (384 * kEI) + kMB * kL2 * kL2 / (8 * kEI));

// What the printed list shows of the results: the diagrams' headings and
// extremes, the tables' heads, the support forces and the check protocol.
const char* const kResults[] = {
    "Deformationen Durchlauftr\xC3\xA4ger", "uz min ", "Schnittgr\xC3\xB6\xC3\x9F" "en Durchlauftr\xC3\xA4ger",
    "M\xCE\xB7 min ", "Pkt                x", " Lager                x", "Ausnutzung"};

// The number after WORD in the first line of TEXT that begins with LINE.
double Number_After(const std::string& text, const std::string& line, const std::string& word)
{
    const size_t at = text.find("\n" + line);
    if (at == std::string::npos) return NAN;
    const size_t end = text.find('\n', at + 1);
    const size_t w = text.find(word, at + 1);
    if (w == std::string::npos || w > end) return NAN;
    return std::strtod(text.c_str() + w + word.size(), nullptr);
}

}  // namespace

TEST(CalculationWithoutSectionValues, IntactTheBeamFollowsTheThreeMomentEquation)
{
    ASSERT_FALSE(Beam_Input().empty());
    EXPECT_NEAR(kMB, -27.194, 0.001);
    EXPECT_NEAR(kMidSpan2Mm, 1.334, 0.001);
    e2e::BrelRun run;
    const std::string err = Use_Beam(run, [](std::string&) {});
    ASSERT_EQ(run.run(kCalculateAndPrint), 0) << run.transcript() << testsupport::readFile(err);
    const std::string text = profile_run::Pdf_Text(run.componentFile("-.pdf"));
    ASSERT_FALSE(text.empty());
    for (const char* result : kResults) EXPECT_NE(text.find(result), std::string::npos) << result;
    // Load case G (the first): the largest deflection is the middle of span
    // 2, the support moment that of B and C.  The line model's values
    // (112.53 cm2, 18263 cm4) are the table's within 0.03 %.
    EXPECT_NEAR(Number_After(text, "uz min ", " max "), kMidSpan2Mm, 0.002) << text;
    EXPECT_NEAR(Number_After(text, "M\xCE\xB7 min ", "min "), kMB, 0.005) << text;
    EXPECT_EQ(text.find("Die Berechnung wurde nicht durchgef\xC3\xBChrt"), std::string::npos);
    EXPECT_EQ(text.find("Keine Querschnittswerte"), std::string::npos);
}

// The table cut at the record before HEA 300's (a shorter table, which only
// the look-up can tell) and HEA 300's web or flange 0: the values slot
// gives no values for any of the three sections.
TEST(CalculationWithoutSectionValues, NoResultsOnAProfileTheTableCannotGive)
{
    const int hea300 = profile_run::Profil_Record("HEA300");
    ASSERT_GT(hea300, 1);
    ASSERT_FALSE(Beam_Input().empty());
    struct Case {
        const char* what;
        std::function<void(std::string&)> table;
        const char* reason;  // after "Abschnitt N: Profil HEA300"
    };
    const Case cases[] = {
        {"cut before HEA 300", [hea300](std::string& t) { t.resize(size_t(hea300 - 1) * kRecordBytes); },
         " ist in der Profiltabelle nicht enthalten"},
        {"web s = 0", [hea300](std::string& t) { profile_run::Set_Slot(t, hea300, 2, 0.0f); },
         ": unzul\xC3\xA4ssige Stegdicke s = 0 in der Profiltabelle"},
        {"flange t = 0", [hea300](std::string& t) { profile_run::Set_Slot(t, hea300, 3, 0.0f); },
         ": unzul\xC3\xA4ssige Flanschdicke t = 0 in der Profiltabelle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::BrelRun run;
        const std::string err = Use_Beam(run, c.table);
        EXPECT_EQ(run.run(kCalculateAndPrint), 1) << run.transcript();
        const std::string t = run.transcript(), e = testsupport::readFile(err);
        // The box, and its line on standard error.
        EXPECT_TRUE(run.logged("line: Die Berechnung wird nicht durchgef\xC3\xBChrt:")) << t;
        for (int section = 1; section <= 3; ++section) {
            const std::string line = "Abschnitt " + std::to_string(section) + ": Profil HEA300" + c.reason;
            EXPECT_TRUE(run.logged("line: " + line)) << t;
            EXPECT_NE(e.find(line), std::string::npos) << e;
        }
        EXPECT_NE(e.find("brel: Die Berechnung wird nicht durchgef\xC3\xBChrt: Abschnitt 1: "), std::string::npos) << e;
        EXPECT_FALSE(run.logged("table: Berechnung")) << t;
        // The printed list: the system, the reason where the results would
        // stand, and no result.
        const std::string text = profile_run::Pdf_Text(run.componentFile("-.pdf"));
        ASSERT_FALSE(text.empty()) << t;
        EXPECT_NE(text.find("HEA300"), std::string::npos);
        EXPECT_NE(text.find("Keine Querschnittswerte:"), std::string::npos) << text;
        const size_t note = text.find("Die Berechnung wurde nicht durchgef\xC3\xBChrt: es gibt keine Ergebnisse");
        ASSERT_NE(note, std::string::npos) << text;
        EXPECT_NE(text.find("Abschnitt 3: Profil HEA300" + std::string(c.reason), note), std::string::npos) << text;
        for (const char* result : kResults) EXPECT_EQ(text.find(result), std::string::npos) << result;
        EXPECT_EQ(text.find("erf\xC3\xBCllt"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(run.componentFile("NWLB.JOX")));
    }
}
