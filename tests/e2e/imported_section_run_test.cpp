// The two-span example with its spans of an imported special section: the
// welded box with a stiffener from the component's store of imported
// sections.  The program reads the component, calculates the section's
// values from its walls, runs the member check on it, and prints the output
// list with the section's description and outline picture.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"
#include "kalkextr/profil/qimport.h"
#include "kwxlib/workfile.h"

namespace {

std::string Replace_All(std::string s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

void Write(const std::string& path, const std::string& text)
{
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

// The example's three IPE 300 sections become type-999 records of the
// first imported section; the store next to the component holds the box.
std::string Use_Imported_Example(e2e::BrelRun& run, int check_method = 3, const std::string& section_text = std::string())
{
    const std::string comp = run.useExample("two-span");
    std::string inp = testsupport::readFile(comp + "-.INP");
    const size_t before = inp.size();
    // A record: its type line (type, steel grade, stiffness factor 1.00 in
    // percent), then the line of its ten integers.
    for (size_t at = inp.find("\n0 5 100\n"); at != std::string::npos; at = inp.find("\n0 5 100\n", at + 1)) {
        const size_t ints = at + std::string("\n0 5 100\n").size();
        const size_t end = inp.find('\n', ints);
        inp.replace(at, end - at, "\n999 5 100\n 1 5 32 0 0 0 0 0 0 7319");
    }
    inp = Replace_All(inp, "\xAEIPE300\xAF\n0\n", "\xAE" "Kasten mit Steife\xAF\n1\n");
    EXPECT_NE(inp.size(), before);
    // The plastic method of the checks: 3 partial internal forces, 2 strain
    // iteration.
    const std::string methods = "\n3 1 1 1 0 1 1 0 1 1\n";
    EXPECT_NE(inp.find(methods), std::string::npos);
    if (check_method != 3 && inp.find(methods) != std::string::npos) inp.replace(inp.find(methods), methods.size(), "\n" + std::to_string(check_method) + methods.substr(2));
    Write(comp + "-.INP", inp);
    Set_Workfile_Prefix(comp.c_str());
    const std::string text = section_text.empty()
                                 ? testsupport::readFile(std::string(BREL_FIXTURES) + "/qimport/box_stiffener.xprt")
                                 : section_text;
    QImportSection* r = New_Imported_Section();
    r->kind = 1;
    std::snprintf(r->name, sizeof r->name, "%s", "Kasten mit Steife       ");
    Set_Imported_Section_Text(r, text.c_str(), static_cast<int>(text.size()) + 1);
    EXPECT_EQ(Save_Imported_Sections(-1), 1);
    Delete_Imported_Section(r);
    return comp;
}

}  // namespace

TEST(ImportedSectionRun, BoxWithStiffenerIsCalculatedCheckedAndPrinted)
{
    e2e::BrelRun run;
    const std::string comp = Use_Imported_Example(run);
    ASSERT_TRUE(std::filesystem::exists(run.file("B0001-.VKD")));
    // Calculate, print the output list (print manager), end without saving.
    const std::string script = "press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_FALSE(run.logged("line: Lesefehler !!!")) << run.transcript();
    // The working file of the imported sections is written from the store.
    const std::string molt = testsupport::readFile(comp + "MOLT.EIN");
    EXPECT_NE(molt.find("#Q000001\n 1 0 /\n 'Kasten mit Steife       ' /\n 6 /\n"), std::string::npos) << molt;

    // The section values of the beam sections are those of the box's walls:
    // A = 223 cm2, I_y = 62594 cm4, I_T = 59795 cm4 (Bredt and the open
    // walls), C_M = 932319 cm6 (computed as in the library test).
    const std::string values = testsupport::readFile(comp + "-.JOX");
    EXPECT_NE(values.find("   1      0.00   -0.49    0.00    0.00    0.49   223.00    62594"), std::string::npos);
    EXPECT_NE(values.find(" 59794.96    932319 "), std::string::npos);

    // The member check ran on the section.
    const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
    EXPECT_NE(nwlb.find(" Nachweis 1:  EC3 Tragf\x84higkeit (Th. I. Ord.)"), std::string::npos) << nwlb;
    EXPECT_NE(nwlb.find("Max. Ausnutzung:"), std::string::npos) << nwlb;

    // The output list: the table of the beam sections with special
    // cross-sections, then the section's own description with the picture
    // of its outline and its values.
    const std::string jox = testsupport::readFile(comp + "-.JOX");
    ASSERT_FALSE(jox.empty()) << run.transcript();
    const size_t table = jox.find(" St\x84" "be mit Sonderquerschnitten\n");
    ASSERT_NE(table, std::string::npos) << jox;
    const size_t head = jox.find(" Sonderquerschnitt: Kasten mit Steife       \n", table);
    ASSERT_NE(head, std::string::npos) << jox;
    EXPECT_NE(jox.find(" Querschnittsbreite/h\x94he:  b = 31.20 cm, h = 42.00 cm\n", head), std::string::npos);
    const size_t picture = jox.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n", head);
    ASSERT_NE(picture, std::string::npos);
    EXPECT_NE(jox.find("#SHOWGRAFIC\n", picture + 1) , picture) << "the outline commands follow";
    EXPECT_NE(jox.find(" Querschnittsfl\x84" "che         A   =       223.00 cm\xCE/2\xCEr\n", picture), std::string::npos);
    // The printed PDF carries the description.
    const std::string pdf = testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' - 2>/dev/null");
    EXPECT_NE(pdf.find("Sonderquerschnitt: Kasten mit Steife"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Querschnittsbreite/h\xC3\xB6he"), std::string::npos);
}

// With the strain iteration as the plastic method the member check's text
// lists the limit stresses at the nodes of the triangulated outline, for the
// section and for each of its six walls.
TEST(ImportedSectionRun, LimitLoadTextListsTheNodeStresses)
{
    e2e::BrelRun run;
    const std::string comp = Use_Imported_Example(run, 2);
    const std::string script = "press Berechnung\\nstarten\npress #9\nset #3 no\npress OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
    EXPECT_EQ(nwlb.find("Fehler in Calc_DWQB"), std::string::npos);
    EXPECT_EQ(run.output().find("Fehler in Calc_DWQB"), std::string::npos);
    const size_t at = nwlb.find("Grenzvergleichsspannungen des Querschnitts (plast.):  \xCC\xCE\\V,min\xCEr = ");
    ASSERT_NE(at, std::string::npos) << nwlb;
    EXPECT_NE(nwlb.find("Grenznormalspannungen des Querschnitts (plast.):"), std::string::npos);
    const size_t lines = nwlb.find("Grenzspannungen der Linien des Querschnitts (plast.) in MN/m\xCE/2\xCEr:\n");
    ASSERT_NE(lines, std::string::npos);
    for (int k = 1; k <= 6; ++k) {
        char row[32];
        std::snprintf(row, sizeof row, "%3d:  \xCC\xCE\\min\xCEr = ", k);
        EXPECT_NE(nwlb.find(row, lines), std::string::npos) << k;
    }
}

// A beam section that names an imported section the store does not hold:
// the component is not read, and the message names the section.
TEST(ImportedSectionRun, SectionMissingFromTheStoreIsReportedByName)
{
    e2e::BrelRun run;
    const std::string comp = Use_Imported_Example(run);
    std::string inp = testsupport::readFile(comp + "-.INP");
    inp = Replace_All(inp, "\xAE" "Kasten mit Steife\xAF\n1\n", "\xAE" "Kasten mit Steife\xAF\n2\n");
    Write(comp + "-.INP", inp);
    ASSERT_EQ(run.run("press #9\nset #3 no\npress OK\n"), 1) << run.transcript();
    EXPECT_TRUE(run.logged("line: Sonderquerschnitt nicht gefunden:")) << run.transcript();
    EXPECT_TRUE(run.logged("line: Kasten mit Steife")) << run.transcript();
    // The component's files are as they were.
    EXPECT_EQ(testsupport::readFile(comp + "-.INP"), inp);
    EXPECT_TRUE(std::filesystem::exists(run.file("B0001-.VKD")));
}

// The new-component wizard's chooser of an imported section starts the
// cross-section program with its argument vector; without it the
// installation message names it.
TEST(ImportedSectionRun, WizardStartsTheCrossSectionProgram)
{
    const auto page5 = [] {
        std::string s;
        for (int i = 0; i < 4; ++i) s += "click " + std::to_string(380 + 5 + 450) + " " + std::to_string(302 + 35 + 363) + "\n";
        s += "click " + std::to_string(380 + 5 + 363) + " " + std::to_string(302 + 35 + 178) + "\n";  // slot 999
        s += "click " + std::to_string(380 + 5 + 97) + " " + std::to_string(302 + 35 + 133) + "\n";   // chooser
        return s;
    };
    {
        e2e::BrelRun run;
        run.setEnv("KWX_SCREEN=1280x1024");
        run.setComponent(run.dir().file("B0042"));
        ASSERT_EQ(run.run(page5()), 0) << run.transcript();
        EXPECT_TRUE(run.logged("message: INSTALLATIONSFEHLER ?")) << run.transcript();
        EXPECT_TRUE(run.logged("line: Das Programm 9T-MOLT")) << run.transcript();
        EXPECT_TRUE(run.logged("line: ist nicht verf\xC3\xBC" "gbar.")) << run.transcript();
    }
    e2e::BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    const std::string prog = run.dir().file("prog");
    std::filesystem::create_directories(prog + "/9T-MOLT");
    for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
        if (e.is_regular_file())
            std::filesystem::copy_file(e.path(), prog + "/" + e.path().filename().string());
    // The stand-in notes its arguments and answers with the fixture.
    const std::string program = prog + "/9T-MOLT/Q.EXE";
    const std::string args = run.dir().file("molt-args.txt");
    std::ofstream(program) << "#!/bin/sh\necho \"$@\" > '" << args << "'\ncp '" << BREL_FIXTURES
                           << "/qimport/box_stiffener.xprt' \"$2\"\n";
    chmod(program.c_str(), 0755);
    run.setEnv("EXEC=" + prog);
    run.setComponent(run.dir().file("B0042"));
    ASSERT_EQ(run.run(page5()), 0) << run.transcript();
    EXPECT_FALSE(run.logged("message: INSTALLATIONSFEHLER ?")) << run.transcript();
    EXPECT_TRUE(run.logged("message:     Warte auf")) << run.transcript();
    EXPECT_EQ(testsupport::readFile(args), "1 " + run.dir().file("B0042XPRT.TMP") + " 9T-BRELS 0\n")
        << run.transcript();
    EXPECT_EQ(testsupport::readFile(run.dir().file("B0042XPRT.TMP")),
              testsupport::readFile(std::string(BREL_FIXTURES) + "/qimport/box_stiffener.xprt"));
}

// The store's text of the box with a number no section can hold in a row
// of its walls or a node (infinite, not a number, beyond every double): the
// section gets no line model, the beam is not calculated on values it does
// not have (the box names each section, status 1), the values of the beam
// hold no such number, and the program ends as the user asks; the
// component's files stay as they were.
TEST(ImportedSectionRun, NumbersNoSectionCanHoldGiveNoModelAndNoCrash)
{
    const std::string text = testsupport::readFile(std::string(BREL_FIXTURES) + "/qimport/box_stiffener.xprt");
    struct Case {
        const char* row;
        const char* with;
    };
    const Case cases[] = {{"1 1 2 0 0 2 2 0 0", "1 1 2 0 0 2 2 inf 0"},
                          {"1 1 2 0 0 2 2 0 0", "1 1 2 0 0 nan 2 0 0"},
                          {"\n6 0 -12\n", "\n6 0 1e11111111\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.with);
        std::string damaged = text;
        ASSERT_NE(damaged.find(c.row), std::string::npos);
        damaged.replace(damaged.find(c.row), std::string(c.row).size(), c.with);
        e2e::BrelRun run;
        const std::string comp = Use_Imported_Example(run, 3, damaged);
        const std::string inp = testsupport::readFile(comp + "-.INP");
        const std::string store = testsupport::readFile(run.file("B0001-.VKD"));
        ASSERT_FALSE(store.empty());
        ASSERT_EQ(run.run("press Berechnung\\nstarten\npress #9\nset #3 no\npress OK\n"), 1) << run.transcript();
        EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();
        for (const char* section : {"1", "2"})
            EXPECT_NE(run.transcript().find(std::string("line: Abschnitt ") + section +
                                            ": Sonderquerschnitt Kasten mit Steife: "),
                      std::string::npos)
                << run.transcript();
        EXPECT_FALSE(std::filesystem::exists(comp + "NWLB.JOX"));
        const std::string molt = testsupport::readFile(comp + "MOLT.EIN");
        EXPECT_NE(molt.find("#Q000001\n 1 0 /\n 'Kasten mit Steife       ' /\n -1\n"), std::string::npos) << molt;
        const std::string values = testsupport::readFile(comp + "-.JOX");
        for (const char* word : {"inf", "nan", "INF", "NAN"})
            EXPECT_EQ(values.find(word), std::string::npos) << word;
        EXPECT_EQ(testsupport::readFile(comp + "-.INP"), inp);
        EXPECT_EQ(testsupport::readFile(run.file("B0001-.VKD")), store);
    }
}
