// A new component through the program: brel started on an identifier
// without input file runs the set-up "Bauteil einrichten"; the script goes
// through its pages (three spans of 5 m, the action editor of page 6 with
// one permanent action and its load case, one
// line load of 10 kN/m, internal forces of first order) and finishes; the
// profile IPE 240 comes from the profile manager, opened from the rolled
// profile's sheet of page 5.  The program, whose profile database (the
// stand-in manager) gives no values for it, does not calculate the beam.  The
// input file written then reads back, and its calculation gives the moment
// over both inner supports of a three-span beam, M = -q L^2 / 10.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_init.h"
#include "app/app_test_start.h"
#include "app/calc/calc_driver.h"
#include "app/input/input_file.h"
#include "brelcalc/beam_services.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brellib/loads/loadcalc.h"
#include "brellib/system/system0.h"
#include "e2e/brel_run.h"
#include "e2e/profile_run_util.h"
#include "kalkextr/model/einwsect.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadcase.h"
#include "kwxlib/workfile.h"

namespace {

// Screen point of a content point of the wizard's view area: the sheet of
// 521 x 420 pixels centred on the 1280 x 1024 screen, the area 5 and 35
// pixels inside it.
std::string At(int x, int y) { return std::to_string(380 + 5 + x) + " " + std::to_string(302 + 35 + y); }
std::string Click(int x, int y) { return "click " + At(x, y) + "\n"; }

double Reaction(int place) {
    const double *pos, *val;
    int places, n, stride;
    if (!ClcBrel_Get_SupportResults(&pos, &val, &places, &n, &stride) || place >= places) return NAN;
    const int wf = ClcBrel_Dofs_Per_Node() + ClcBrel_Get_Component_Index(2, 0);
    double r = 0.0;
    for (int col = 0; col < n; ++col) r += val[(col * places + place) * stride + wf];
    return std::fabs(r);
}

}  // namespace

TEST(NewComponent, WizardWritesAThreeSpanBeamWhoseInnerSupportMomentsAreQLSquaredOverTen) {
    e2e::BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    // The program directory with the profile manager, which stands in as a
    // script that notes its arguments and leaves its choice, with blanks
    // around it, in the transfer file.
    const std::string prog = run.dir().file("prog");
    std::filesystem::create_directories(prog);
    for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
        std::filesystem::copy_file(e.path(), prog + "/" + e.path().filename().string());
    const std::string manager = prog + "/Kestrum.exe";
    const std::string manager_args = run.dir().file("manager-args.txt");
    std::ofstream(manager) << "#!/bin/sh\necho \"$@\" > '" << manager_args << "'\necho '  IPE240 ' > \"$TEMP/PROFIL\"\n";
    chmod(manager.c_str(), 0755);
    run.setEnv("EXEC=" + prog);
    run.setComponent(run.dir().file("B0042"));

    const std::string next = Click(450, 363);
    std::string script;
    script += next;                                                     // page 1: Eurocode
    script += Click(123, 148) + "type 3\n" + next;                      // page 2: three spans
    script += Click(133, 161) + "type 5\ntype 5\ntype 5\n" + next;      // page 3: 5 m each
    script += next;                                                     // page 4
    script += Click(97, 133) + "press Profilmanager\npress OK\n" + next;  // page 5: IPE 240
    // Page 6: the action editor, its load-structure wizard left at once; one
    // permanent action with one load case.
    script += Click(380, 98) + "press abbrechen\n" + "press eine neue Einwirkung hinzufügen\n" +
              "press einen neuen Lastfall hinzufügen\n" + "press Bearbeitung\\nbeenden\n" + next;
    script += Click(143, 108);                                          // page 7: load 1 off,
    script += Click(214, 130) + "type 10\nkey Esc\n";                   // load 2 = 10 kN/m,
    script += Click(143, 156) + next;                                   // load 3 off
    script += Click(37, 108) + Click(37, 124) + Click(37, 144);         // page 8: forces, first order
    script += Click(450, 363);                                          // fertigstellen
    // With the profile manager the profile database gives the values, and
    // the stand-in gives none: the program does not calculate the new beam,
    // names why and ends with status 1.
    ASSERT_EQ(run.run(script), 1) << run.transcript();
    EXPECT_TRUE(run.logged("line: Abschnitt 1: Profil IPE240 ist in der Profiltabelle nicht enthalten"))
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Bauteil einrichten")) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Verwaltung der Einwirkungen")) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Assistent zur Laststrukturierung")) << run.transcript();
    EXPECT_FALSE(run.logged("line: Lesefehler !!!"));
    // Every page of the set-up is drawn from its picture.
    for (int page = 1; page <= 8; ++page)
        EXPECT_FALSE(run.logged("picture missing: Assi-" + std::to_string(page) + ".bmp")) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: STAHLBAU-PROFIL")) << run.transcript();
    // The manager got the sheet's designation and the family filter of I sections.
    EXPECT_EQ(testsupport::readFile(manager_args), "TRANSFER DEFAULT=IPE300 FILTER=D\n") << run.transcript();
    const std::string input = testsupport::readFile(run.componentFile("-.INP"));
    ASSERT_FALSE(input.empty()) << run.transcript();
    EXPECT_NE(input.find("IPE240"), std::string::npos) << input;
    EXPECT_EQ(input.find("IPE300"), std::string::npos) << input;
    EXPECT_NE(input.find("\xAESchnittgr\x94\xE1" "enermittlung (Th. I. Ord.)\xAF"), std::string::npos);

    // The file reads back; the calculation of its one load case, on IPE 240
    // of the profile table.
    const char* data_was = std::getenv("DATA");
    const std::string data_before = data_was ? data_was : "";
    setenv("DATA", (e2e::sourceRoot() + "/data/data").c_str(), 1);
    std::string tmp;
    ASSERT_NO_FATAL_FAILURE(Start_App_Test((run.dir().path() + "/calc-XXXXXX").c_str(), &tmp));
    Set_Workfile_Prefix(run.component().c_str());
    Init_Application();
    FILE* f = std::fopen(run.componentFile("-.INP").c_str(), "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Input_File(f), 0);
    std::fclose(f);
    ASSERT_EQ(Count_Sections(), 4);
    ASSERT_NE(Run_Calculation(), 0);
    const double q = 10.0, L = 5.0;
    // End reactions R = 0.4 q L; the moment over B from span AB, over C from CD.
    const double m_b = Reaction(0) * L - q * L * L / 2;
    const double m_c = Reaction(3) * L - q * L * L / 2;
    EXPECT_NEAR(m_b, -q * L * L / 10, 1e-6 * q * L * L);
    EXPECT_NEAR(m_c, -q * L * L / 10, 1e-6 * q * L * L);
    EXPECT_NEAR(Reaction(1), 1.1 * q * L, 1e-6 * q * L);
    Clear_Calc_Results();
    ClcBrel_Free_Sections();
    Set_Calculation_Hooks(nullptr);
    Fe_Set_Model_Services(nullptr);
    ClcBrel_Set_Application_Values(0);
    Finish_App_Test(tmp);
    if (data_was) setenv("DATA", data_before.c_str(), 1);
    else unsetenv("DATA");
}

// The README's way to a beam of one's own: examples/new-beam.script on an
// identifier without input file goes through the wizard, calculates,
// prints and saves a three-span beam of 5 m spans.
TEST(NewComponent, TheNewBeamScriptMakesCalculatesAndPrintsABeam) {
    e2e::BrelRun run;
    run.setComponent(run.dir().file("B0007"));
    const std::string script = testsupport::readFile(e2e::sourceRoot() + "/examples/new-beam.script");
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Bauteil einrichten")) << run.transcript();
    const std::string input = testsupport::readFile(run.componentFile("-.INP"));
    ASSERT_FALSE(input.empty()) << run.transcript();
    EXPECT_NE(input.find("IPE300"), std::string::npos) << input;
    // Page 1 as it opens: the Eurocode (the design code's line after the
    // national annex is 1).
    EXPECT_NE(input.find("#NAD_END\n1\n"), std::string::npos) << input;
    const std::string pdf = run.componentFile("-.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << run.transcript();
    EXPECT_EQ(testsupport::readFile(pdf).compare(0, 5, "%PDF-"), 0);
    // The largest deflection, in the end spans: with M_B = -q L^2 / 10 the
    // end span is a simple beam under q and M_B, w(x) = q x (L^3 - 2 L x^2
    // + x^3) / 24 EI + M_B x (L^2 - x^2) / 6 L EI, largest at x = 2.23 m:
    // 0.006884 q L^4 / EI with the full E of the Eurocode (no 1/1.1).
    const double q = 10.0, L = 5.0, EI = 210e6 * 8356e-8;   // IPE 300: I = 8356 cm4
    double w_max = 0.0;
    for (int i = 0; i <= 5000; ++i) {
        const double x = L * i / 5000.0;
        const double w = q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI) -
                         q * L * L / 10 * x * (L * L - x * x) / (6 * L * EI);
        w_max = std::max(w_max, w);
    }
    const std::string text = testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    const size_t at = text.find("uz min ");
    ASSERT_NE(at, std::string::npos) << text.substr(0, 4000);
    double lo = 0.0, hi = 0.0;
    ASSERT_EQ(std::sscanf(text.c_str() + at, "uz min %lf max %lf", &lo, &hi), 2) << text.substr(at, 80);
    EXPECT_NEAR(hi, w_max * 1000.0, 0.005) << text.substr(at, 80);   // mm, at the 0.1 m result points
}

// A beam of the wizard with page 1 as it opens and the checks of page 8 as
// offered (strength of first and second order) is a Eurocode beam: its
// checks are those of EC3 (types 211 and 212), none of DIN 18800 (11, 12).
TEST(NewComponent, TheWizardOpensOnTheEurocodeAndOffersItsChecks) {
    e2e::BrelRun run;
    run.setComponent(run.dir().file("B0008"));
    const std::string next = Click(450, 363);
    std::string script = next;                                          // page 1 untouched
    script += Click(123, 148) + "type 2\n" + next;                      // page 2: two spans
    script += next + next + next;                                       // pages 3 to 5 as given
    script += Click(380, 98) + "press abbrechen\n" + "press eine neue Einwirkung hinzufügen\n" +
              "press einen neuen Lastfall hinzufügen\n" + "press Bearbeitung\\nbeenden\n" + next;
    script += next;                                                     // page 7 as given
    script += Click(450, 363);                                          // page 8 as given; fertigstellen
    script += "click 200 20\nclick 650 20\nset #3 no\npress OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string input = testsupport::readFile(run.componentFile("-.INP"));
    ASSERT_FALSE(input.empty()) << run.transcript();
    EXPECT_NE(input.find("#NAD_END\n1\n"), std::string::npos) << input;
    EXPECT_NE(input.find("\xAE" "EC3 Tragf\x84higkeit (Th. I. Ord.)\xAF 1 0\n211\n"), std::string::npos) << input;
    EXPECT_NE(input.find("\xAE" "EC3 Tragf\x84higkeit (Th. II. Ord.)\xAF 2 0\n212\n"), std::string::npos) << input;
    EXPECT_EQ(input.find("DIN 18800 Tragf"), std::string::npos) << input;
}

// HE 300 A on page 5, typed into the rolled profile's sheet or answered by
// the profile manager (the older tool, a stand-in that leaves the name in
// the transfer file): either way the saved section is the profile table's
// record of that name with its h, b, t and s, and the calculated list's
// section table shows its area, not the values of the sheet's earlier
// profile.
TEST(NewComponent, AProfileChosenOnPageFiveIsSavedAndCalculatedWithItsTableValues) {
    struct Route {
        const char* what;
        std::string page5;   // after the sheet has opened
        bool manager_runs;
    };
    const Route routes[] = {
        {"typed", Click(200, 115) + "type HEA300\npress OK\n", false},
        {"profile manager", "press Profilmanager\npress OK\n", true},
    };
    // The record of HE 300 A in the profile table: h, b, s, t in cm, then A
    // in cm2 (as computed from the plates and radii).
    const int record = profile_run::Profil_Record("HEA300");
    ASSERT_GT(record, 0);
    float v[5];
    std::memcpy(v, profile_run::Table().data() + (record - 1) * 160 + 16, sizeof v);
    ASSERT_FLOAT_EQ(v[0], 29.0f);
    ASSERT_FLOAT_EQ(v[1], 30.0f);
    ASSERT_FLOAT_EQ(v[2], 0.85f);
    ASSERT_FLOAT_EQ(v[3], 1.4f);
    ASSERT_NEAR(v[4], 112.5, 0.05);   // the rolled section's 112.5 cm2, held with its radii's share
    for (const Route& r : routes) {
        SCOPED_TRACE(r.what);
        e2e::BrelRun run;
        const std::string prog = run.dir().file("prog");
        std::filesystem::create_directories(prog);
        for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
            std::filesystem::copy_file(e.path(), prog + "/" + e.path().filename().string());
        const std::string manager_args = run.dir().file("manager-args.txt");
        std::ofstream(prog + "/TANGVOL") << "#!/bin/sh\necho \"$@\" > '" << manager_args
                                         << "'\necho 'HEA300' > \"$TEMP/PROFIL\"\n";
        chmod((prog + "/TANGVOL").c_str(), 0755);
        run.setEnv("EXEC=" + prog);
        run.setComponent(run.dir().file("B0009"));
        const std::string next = Click(450, 363);
        std::string script = next;                                          // page 1
        script += Click(123, 148) + "type 2\n" + next;                      // page 2: two spans
        script += next + next;                                              // pages 3 and 4
        script += Click(97, 133) + r.page5 + next;                          // page 5
        script += Click(380, 98) + "press abbrechen\n" + "press eine neue Einwirkung hinzufügen\n" +
                  "press einen neuen Lastfall hinzufügen\n" + "press Bearbeitung\\nbeenden\n" + next;
        script += next;                                                     // page 7
        script += Click(450, 363);                                          // fertigstellen
        // The main window calculates the new beam as it opens; its output
        // list is written, and the program ends without saving again.
        script += "press #-14\npress #9\nset #3 no\npress OK\n";
        ASSERT_EQ(run.run(script), 0) << run.transcript();
        EXPECT_EQ(std::filesystem::exists(manager_args), r.manager_runs) << run.transcript();
        const std::string input = testsupport::readFile(run.componentFile("-.INP"));
        // Every span's record: the profile line with the table's record
        // number, the start and end values with h, b, t and s in slots 0,
        // 1, 5 and 6, and the name.
        int spans = 0;
        for (size_t at = input.find("\xAEHEA300\xAF"); at != std::string::npos;
             at = input.find("\xAEHEA300\xAF", at + 1), ++spans) {
            std::vector<std::string> lines;
            size_t end = at;
            for (int k = 0; k < 4 && end > 1; ++k) {
                const size_t b = input.rfind('\n', end - 2);
                ASSERT_NE(b, std::string::npos);
                lines.insert(lines.begin(), input.substr(b + 1, end - b - 2));
                end = b + 1;
            }
            const std::vector<std::string> profile = profile_run::Fields(lines.at(0));
            ASSERT_GE(profile.size(), 6u) << lines[0];
            EXPECT_EQ(profile[0], "0") << "named, not parametric: " << lines[0];
            EXPECT_EQ(profile[5], std::to_string(record)) << lines[0];
            for (int k = 2; k < 4; ++k) {
                const std::vector<std::string> f = profile_run::Fields(lines[k]);
                ASSERT_GE(f.size(), 7u) << lines[k];
                EXPECT_DOUBLE_EQ(std::stod(f[0]), v[0]) << lines[k];
                EXPECT_DOUBLE_EQ(std::stod(f[1]), v[1]) << lines[k];
                EXPECT_NEAR(std::stod(f[5]), v[3], 1e-6) << lines[k];
                EXPECT_NEAR(std::stod(f[6]), v[2], 1e-6) << lines[k];
            }
        }
        EXPECT_EQ(spans, 3) << input;   // one record at each of the three nodes
        // The list's section table: A of section 1 (Abs., eY, eZ, angle,
        // YSM, ZSM, A, ...).
        const std::string list = testsupport::readFile(run.componentFile("-.JOX"));
        EXPECT_NE(list.find("HEA300"), std::string::npos) << run.transcript();
        const size_t table = list.find("Querschnittswerte der Stababschnitte");
        ASSERT_NE(table, std::string::npos) << run.transcript();
        std::string line;
        const std::vector<std::string> row = profile_run::First_Section_Row(list, table, &line);
        ASSERT_GE(row.size(), 11u) << list.substr(table, 1200);
        EXPECT_NEAR(std::stod(row[6]), v[4], 0.005) << line;
    }
}
