// The picture buttons of the section editor's material page in script runs
// of the two-span example (IPE 300 on both spans): the values of the profile
// taken for a parametric description and the column operations on them, the
// profile manager and the cross-section program as stand-ins of the program
// directory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/section_editor_util.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

struct TwoSpan : SectionEditorRun {
    // A click at (x, y) of the material page: the editor sheet is centred,
    // its page area starts at (x0 + 15, y0 + 70).
    std::string click(int x, int y) const { return "click " + At(area_x() + x, area_y() + y) + "\n"; }
    // The program directory of the run, for a stand-in beside the shipped
    // files; before setUp, whose first run shows the layout of the scripts.
    std::string program_dir()
    {
        const std::string prog = run.dir().file("prog");
        std::filesystem::create_directories(prog + "/9T-MOLT");
        for (const auto& e : std::filesystem::directory_iterator(sourceRoot() + "/data/exec"))
            if (e.is_regular_file()) std::filesystem::copy_file(e.path(), prog + "/" + e.path().filename().string());
        run.setEnv("EXEC=" + prog);
        return prog;
    }
};

// A click on the picture button of a code (its top left in page pixels
// plus half its size).
std::string Button(const TwoSpan& t, int code)
{
    switch (code) {
        case 1: return t.click(250 + 16, 162 + 16);
        case 2: return t.click(300 + 16, 128 + 16);
        case 3: return t.click(290 + 16, 162 + 16);
        case 4: return t.click(300 + 16, 205 + 16);
        case 5: return t.click(336 + 16, 205 + 16);
        case 6: return t.click(372 + 16, 205 + 16);
        case 9: return t.click(385 + 16, 30 + 16);
        default: return "";
    }
}

// The four lines before the n-th occurrence (from 0) of «name» in the
// file: the section record's flags (parametric, series, series index,
// haunched, ...), its orientation, its start values and its end values.
std::vector<std::string> Record_Lines(const std::string& inp, const std::string& name, int n)
{
    size_t at = std::string::npos;
    for (int k = 0; k <= n; ++k) {
        at = inp.find("\xAE" + name + "\xAF", at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) return {};
    }
    std::vector<std::string> lines;
    size_t end = at;   // the start of the name's line
    for (int k = 0; k < 4 && end > 0; ++k) {
        const size_t b = inp.rfind('\n', end - 2);
        if (b == std::string::npos) return {};
        lines.insert(lines.begin(), inp.substr(b + 1, end - b - 2));
        end = b + 1;
    }
    return lines;
}

// The first number of a line: h of a line of values.
double First(const std::string& line) { return std::atof(line.c_str()); }

// The values of IPE 300 taken for a parametric description, then the column
// operations of a haunched section on them.
TEST(MaterialButtons, ProfileValuesAndColumnOperationsReachTheFile)
{
    struct Case {
        const char* what;
        std::string edit;   // after the values were taken
        int haunched;       // the flag of span 2's record
        double h_start, h_end;
    };
    TwoSpan probe;
    ASSERT_TRUE(probe.setUp()) << probe.run.transcript();
    const std::string haunch = probe.click(440, 137);
    const std::string start_h = probe.click(115, 221), end_h = probe.click(215, 221);
    const Case cases[] = {
        {"values taken", "", 0, 30.0, 30.0},
        {"A to E", haunch + start_h + "type 40\n" + Button(probe, 4), 1, 40.0, 40.0},
        {"E to A", haunch + end_h + "type 20\n" + Button(probe, 5), 1, 20.0, 20.0},
        {"exchanged", haunch + start_h + "type 40\n" + Button(probe, 6), 1, 30.0, 40.0},
        // The column buttons are inactive: the end takes the start's values.
        {"A to E while not haunched", start_h + "type 40\n" + Button(probe, 4), 0, 40.0, 40.0},
    };
    for (const Case& c : cases) {
        TwoSpan t;
        ASSERT_TRUE(t.setUp()) << t.run.transcript();
        const std::string before = t.input();
        ASSERT_EQ(Record_Lines(before, "IPE300", 1).at(0).compare(0, 3, " 0 "), 0) << "span 2 is named at first";
        ASSERT_EQ(t.run.run(t.open_span2() + Button(t, 3) + c.edit + "press OK\n" + kSaveAndQuit), 0)
            << t.run.transcript();
        const std::string inp = t.input();
        // Span 1 stays the named profile; span 2 is described by values.
        ASSERT_EQ(Record_Lines(inp, "IPE300", 0).size(), 4u) << inp;
        EXPECT_EQ(Record_Lines(inp, "IPE300", 0)[0].compare(0, 3, " 0 "), 0) << c.what;
        const std::vector<std::string> v = Record_Lines(inp, "IPE300", 1);
        ASSERT_EQ(v.size(), 4u) << c.what << "\n" << inp;
        int parametric = -1, series = -1, index = -1, haunched = -1;
        ASSERT_EQ(std::sscanf(v[0].c_str(), "%d %d %d %d", &parametric, &series, &index, &haunched), 4) << v[0];
        EXPECT_EQ(parametric, 1) << c.what;
        EXPECT_EQ(haunched, c.haunched) << c.what;
        EXPECT_DOUBLE_EQ(First(v[2]), c.h_start) << c.what << "\n" << v[2];
        EXPECT_DOUBLE_EQ(First(v[3]), c.h_end) << c.what << "\n" << v[3];
        // b, t_f and t_w of IPE 300 (cm) follow h.
        for (int k = 2; k < 4; ++k)
            EXPECT_NE(v[k].find(" 15.000000 0.000000 0.000000 0.000000 1.070000 0.710000 "), std::string::npos)
                << c.what << "\n" << v[k];
    }
}

}  // namespace

namespace {

// The profile manager of the program directory, a stand-in that notes its
// arguments and leaves its choice, with blanks around it, in the transfer
// file: the page takes the chosen profile for span 2.
TEST(MaterialButtons, ProfileManagerChoiceBecomesTheProfileOfSpanTwo)
{
    TwoSpan t;
    const std::string manager = t.program_dir() + "/Kestrum.exe";
    const std::string args = t.run.dir().file("manager-args.txt");
    std::ofstream(manager) << "#!/bin/sh\necho \"$@\" > '" << args << "'\necho '  HEB300 ' > \"$TEMP/PROFIL\"\n";
    chmod(manager.c_str(), 0755);
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    ASSERT_EQ(t.run.run(t.open_span2() + Button(t, 1) + "press OK\n" + kSaveAndQuit), 0) << t.run.transcript();
    // The manager got span 2's profile and the family filter of I sections.
    EXPECT_EQ(testsupport::readFile(args), "TRANSFER DEFAULT=IPE300 FILTER=D\n") << t.run.transcript();
    const std::string inp = t.input();
    const size_t ipe = inp.find("\xAEIPE300\xAF"), heb = inp.find("\xAEHEB300\xAF");
    ASSERT_NE(heb, std::string::npos) << inp;
    EXPECT_LT(ipe, heb) << "span 1 keeps IPE 300";
    EXPECT_EQ(inp.find("\xAEHEB300\xAF", heb + 1), std::string::npos) << "span 2 only";
    // A named profile, not parametric.
    const std::vector<std::string> v = Record_Lines(inp, "HEB300", 0);
    ASSERT_EQ(v.size(), 4u) << inp;
    EXPECT_EQ(v[0].compare(0, 3, " 0 "), 0) << v[0];
}

// Without a profile manager in the program directory the button says so in
// a box and span 2 keeps its profile, also when a transfer file of an
// earlier choice lies in TEMP.
TEST(MaterialButtons, AbsentProfileManagerIsNamedInABox)
{
    TwoSpan t;
    t.program_dir();
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    std::filesystem::create_directories(t.run.dir().file("tmp"));
    std::ofstream(t.run.dir().file("tmp/PROFIL")) << "  HEB300 \n";
    ASSERT_EQ(t.run.run(t.open_span2() + Button(t, 1) + "press OK\npress OK\n" + kSaveAndQuit), 0)
        << t.run.transcript();
    EXPECT_TRUE(t.run.logged("message: Profilmanager")) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("line: Das Programm TANGVOL")) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("line: geh\xC3\xB6rt zur Programmumgebung und fehlt hier.")) << t.run.transcript();
    const std::string inp = t.input();
    EXPECT_EQ(inp.find("\xAEHEB300\xAF"), std::string::npos) << inp;
}

// Span 2 becomes an imported section (the last entry of the type list);
// the page's button hands it to the cross-section program, a stand-in that
// notes its arguments and answers with a section of its own, which the
// saved span 2 then refers to.
TEST(MaterialButtons, CrossSectionProgramAnswersTheImportedSectionOfSpanTwo)
{
    TwoSpan t;
    const std::string program = t.program_dir() + "/9T-MOLT/Q.EXE";
    const std::string args = t.run.dir().file("molt-args.txt");
    std::ofstream(program) << "#!/bin/sh\necho \"$@\" > '" << args << "'\ncp '" << BREL_FIXTURES
                           << "/qimport/box_stiffener.xprt' \"$2\"\n";
    chmod(program.c_str(), 0755);
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    std::string type = t.click(130, 90);
    for (int i = 0; i < 12; ++i) type += "key Down\n";
    type += "key Enter\npress OK\n";
    ASSERT_EQ(t.run.run(t.open_span2() + type + t.open_span2() + Button(t, 2) + "press OK\n" + kSaveAndQuit), 0)
        << t.run.transcript();
    EXPECT_TRUE(t.run.logged("message:     Warte auf")) << t.run.transcript();
    EXPECT_EQ(testsupport::readFile(args), "1 " + t.run.dir().file("B0001XPRT.TMP") + " 9T-BRELS 0\n")
        << t.run.transcript();
    // Span 2's record: type 999, referring to the first imported section,
    // which the component's store holds.
    const std::string inp = t.input();
    const size_t rec = inp.find("\n999 ");
    ASSERT_NE(rec, std::string::npos) << inp;
    const size_t name = inp.find('\xAF', rec);
    ASSERT_NE(name, std::string::npos);
    EXPECT_EQ(inp.compare(name + 1, 3, "\n1\n"), 0) << inp.substr(rec, name - rec + 8);
    EXPECT_EQ(inp.find("\n999 ", rec + 1), std::string::npos) << "span 1 keeps its profile";
    EXPECT_NE(testsupport::readFile(t.run.file("B0001-.VKD")).find("Kasten mit Steife"), std::string::npos);
}

// SIGTERM while the program waits for the cross-section program (a
// stand-in that notes its process id and sleeps): both end, the program
// with the status of a signal, as at every other wait, and the input file
// stays as it was.
TEST(MaterialButtons, ASignalWhileTheCrossSectionProgramRunsEndsBoth)
{
    TwoSpan t;
    const std::string program = t.program_dir() + "/9T-MOLT/Q.EXE";
    const std::string pid_file = t.run.dir().file("molt.pid");
    std::ofstream(program) << "#!/bin/sh\necho $$ > '" << pid_file << "'\nexec sleep 60\n";
    chmod(program.c_str(), 0755);
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string before = t.input();
    std::string type = t.click(130, 90);
    for (int i = 0; i < 12; ++i) type += "key Down\n";
    type += "key Enter\npress OK\n";
    const pid_t brel = t.run.start(t.open_span2() + type + t.open_span2() + Button(t, 2) + "press OK\n" + kSaveAndQuit);
    ASSERT_GT(brel, 0);
    int molt = 0;
    for (int i = 0; i < 3000 && molt == 0; ++i) {
        molt = std::atoi(testsupport::readFile(pid_file).c_str());
        if (molt == 0) usleep(20000);
    }
    ASSERT_GT(molt, 0) << t.run.transcript();
    ASSERT_EQ(kill(brel, SIGTERM), 0);
    // A guard against a program held in its wait, not a measurement.
    EXPECT_EQ(t.run.finish(brel, 10), 128 + SIGTERM) << t.run.transcript();
    const bool alive = kill(molt, 0) == 0;
    if (alive) kill(molt, SIGKILL);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(t.run.logged("signal: SIGTERM")) << t.run.transcript();
    EXPECT_EQ(t.input(), before);
}

// The cross-section program answers with a section whose walls hold a
// number no section can hold (infinite, not a number, beyond every
// double): the program says so, keeps no section from the answer, and the
// component's input file stays byte for byte when the user leaves without
// saving.
TEST(MaterialButtons, CrossSectionProgramAnswerWithInvalidNumbersIsRefused)
{
    const std::string good = testsupport::readFile(std::string(BREL_FIXTURES) + "/qimport/box_stiffener.xprt");
    const std::string row = "3 3 4 0 0 1.2 1.2 0 0";
    ASSERT_NE(good.find(row), std::string::npos);
    for (const char* v : {"inf", "nan", "1e11111111"}) {
        SCOPED_TRACE(v);
        TwoSpan t;
        std::string damaged = good;
        damaged.replace(damaged.find(row), row.size(), std::string("3 3 4 0 0 1.2 ") + v + " 0 0");
        const std::string answer = t.run.dir().write("answer.xprt", damaged);
        const std::string program = t.program_dir() + "/9T-MOLT/Q.EXE";
        std::ofstream(program) << "#!/bin/sh\ncp '" << answer << "' \"$2\"\n";
        chmod(program.c_str(), 0755);
        ASSERT_TRUE(t.setUp()) << t.run.transcript();
        const std::string inp = t.input();
        std::string type = t.click(130, 90);
        for (int i = 0; i < 12; ++i) type += "key Down\n";
        type += "key Enter\npress OK\n";
        ASSERT_EQ(t.run.run(t.open_span2() + type + t.open_span2() + Button(t, 2) + "press OK\npress OK\n" +
                            "press #9\nset #3 no\npress OK\n"),
                  0)
            << t.run.transcript();
        EXPECT_TRUE(t.run.logged("line: Die Querschnittsdatei von 9T-MOLT")) << t.run.transcript();
        EXPECT_TRUE(t.run.logged("line: enth\u00e4lt ung\u00fcltige Zahlen !!!")) << t.run.transcript();
        EXPECT_TRUE(t.run.logged("sheet: BEARBEITUNG BEENDEN")) << t.run.transcript();
        EXPECT_EQ(t.input(), inp);
        EXPECT_FALSE(std::filesystem::exists(t.run.file("B0001-.VKD")));
    }
}

}  // namespace

namespace {

// The button "benutzerdefinierte Stahlgüten bearbeiten" opens the dialog of
// the user grades; its OK with every slot inactive closes it, and the
// editor's OK that follows is taken.
TEST(MaterialButtons, UserGradeButtonOpensTheUserGradeDialog)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    ASSERT_EQ(t.run.run(t.open_span2() + Button(t, 9) + "press OK\npress OK\n" + kSaveAndQuit), 0)
        << t.run.transcript();
    const std::string log = t.run.transcript();
    const size_t editor = log.find("sheet: Abschnitt 2"), grades = log.find("sheet: Benutzerdefinierte Stahlg\u00fcten");
    ASSERT_NE(editor, std::string::npos) << log;
    ASSERT_NE(grades, std::string::npos) << log;
    EXPECT_LT(editor, grades);
    // The grade dialog's OK (code 8), then the editor's (code 1).
    EXPECT_NE(log.find("code: 8\ncode: 1\n", grades), std::string::npos) << log;
}

}  // namespace
