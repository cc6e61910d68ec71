// The annex editor started from the annex selection: ψ0 of snow edited on
// its EN 1990 page becomes a user annex file (written through a temporary
// file) that reads back with the new value; chosen in the selection, it is
// the annex the component is saved with, and the load collectives generated
// for the support check combine snow with the new psi0.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/three_span_util.h"
#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"
#include "nad/nad_file.h"

namespace {

// The editor's sheet stands from y 20 with its page area from (320, 60);
// scrolled down as far as it goes, the field of psi0 of snow (page y 1267,
// x 231) lies at the screen's (566, 745).
// On the EN 1995 page, unscrolled, gamma_M of solid timber (page 290, 115,
// below the page's title and the header of the material factors) lies at
// the screen's (625, 172).
// On the EN 1992 page, unscrolled, gamma_c of the persistent and transient
// situation (page 76, 139, the first row under the partial factors' heading)
// lies at the screen's (411, 196).
constexpr const char* kEditorScript =
    "scroll @3 0 600\nclick 566 745\ntype 0.8\npress EN 1993\npress EN 1995\nscroll @3 0 0\nclick 625 172\ntype 1.4\n"
    "press EN 1996\npress EN 1999\npress EN 1992\nscroll @3 0 0\nclick 419 192\ntype 1.45\npress OK\n";

}  // namespace

TEST(AnnexEditor, SnowPsi0EditedOnTheEn1990PageIsSavedAsAUserAnnexAndChosen)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    // The program directory with the annex editor, started with its own
    // script: the snow row of the combination factors scrolled into view,
    // 0.8 typed.
    const std::string prog = run.dir().file("prog");
    std::filesystem::create_directories(prog);
    for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), prog + "/" + e.path().filename().string());
    const std::string editor_script = run.dir().write("editor.script", kEditorScript);
    const std::string editor = prog + "/Velmarit";
    std::ofstream(editor) << "#!/bin/sh\nKWX_UI_SCRIPT='" << editor_script << "' exec '" << VELMARIT_EXE
                          << "' \"$@\"\n";
    chmod(editor.c_str(), 0755);
    run.setEnv("EXEC=" + prog);

    // Global options, "Norm", the annex button; in the selection the
    // header's edit button (251, 7 of the header area at 507, 402), then
    // the new third entry "Deutschland (Kopie)".
    const std::string script = "click 20 20\npress Norm\npress NAD\nclick 761 412\nclick 567 492\npress OK\npress OK\n" +
                               testsupport::readFile(e2e::sourceRoot() + "/examples/three-span-design/calculate.script");
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Anwendungsdokument Deutschland (Kopie)")) << run.transcript();
    EXPECT_TRUE(run.logged("text: Deutschland (Kopie)")) << run.transcript();
    for (const char* page : {"code: 7", "code: 8", "code: 9", "code: 10", "code: 11"}) EXPECT_TRUE(run.logged(page)) << page;

    // The user annex file, written through a temporary file, reads back.
    const std::string file = run.file("dram/NADS/1.NAD");
    ASSERT_TRUE(std::filesystem::exists(file)) << run.transcript();
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    static NADRecord back;
    FILE* f = std::fopen(file.c_str(), "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_NAD_File(f, &back), 1);
    std::fclose(f);
    EXPECT_STREQ(back.Name, "Deutschland (Kopie)");
    EXPECT_DOUBLE_EQ(back.EC0.Wert[NAD_EC0_Building_Psi0(6)], 0.8);
    EXPECT_DOUBLE_EQ(back.EC0.Wert[NAD_EC0_Building_Psi0(5)], 0.0);   // roofs, unchanged
    // The EN 1995 page: gamma_M of solid timber typed, glulam unchanged.
    EXPECT_DOUBLE_EQ(back.EC5.gamma_M_solid, 1.4);
    EXPECT_DOUBLE_EQ(back.EC5.gamma_M_glulam, 1.3);
    // The EN 1992 page: gamma_c of the persistent situation typed, every
    // other value of the set as the built-in annex has it.
    EXPECT_DOUBLE_EQ(back.EC2.gamma_C[0], 1.45);
    static NADRecord builtin;
    FILE* g = std::fopen((e2e::sourceRoot() + "/data/data/NAD/Deutschland.NAD").c_str(), "r");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(Read_NAD_File(g, &builtin), 1);
    std::fclose(g);
    NAD_EC2_Parameter& german = builtin.EC2;
    EXPECT_NE(german.gamma_C[0], 1.45);
    german.gamma_C[0] = 1.45;
    EXPECT_EQ(Compare_NAD_EC2(&back.EC2, &german), 0);
    EXPECT_DOUBLE_EQ(back.EC2.gamma_S[0], german.gamma_S[0]);

    EXPECT_NE(testsupport::readFile(comp + "-.INP").find("ACTIV_NADNAME\n\xAE" "Deutschland (Kopie)\xAF"),
              std::string::npos);

    // The support check's extremes: snow accompanies with 1.5 * 0.8, and
    // the governing reaction at the interior supports is the one of the
    // edited annex, not the one of the recommended psi0 = 0.5.
    const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
    ASSERT_FALSE(nwlb.empty());
    const double psi0[3] = {0.7, 0.8, 0.6};
    const double recommended[3] = {0.7, 0.5, 0.6};
    for (const char* title : {" Auflager B bei x = 5.00 m", " Auflager C bei x = 11.00 m"}) {
        SCOPED_TRACE(title);
        const std::string at = e2e::point_section(nwlb, title);
        ASSERT_FALSE(at.empty());
        const auto cases = e2e::table_rows(at, " Lastfallergebnisse");
        ASSERT_EQ(cases.size(), size_t(e2e::kLoadCases + e2e::kImperfectionCases));  // G, Q on spans 1, 2, 3, S, W, bow
        const char* check = " Nachweis 3:  Auflagerkr\x84" "fte EN 1990 (Th. I. Ord.)";
        const auto low = e2e::extreme_row(at, check, "min AP\xCE\\Z\xCEr");
        const auto high = e2e::extreme_row(at, check, "max AP\xCE\\Z\xCEr");
        ASSERT_EQ(low.size(), 7u);
        ASSERT_EQ(high.size(), 7u);
        const e2e::ReactionRange want = e2e::governing_reactions(cases, psi0);
        const e2e::ReactionRange old = e2e::governing_reactions(cases, recommended);
        ASSERT_GT(std::fabs(want.lowest - old.lowest), 0.1);  // snow matters here
        EXPECT_NEAR(low[e2e::kAPZ], want.lowest, 0.011);
        EXPECT_NEAR(high[e2e::kAPZ], want.highest, 0.011);
    }
}

// A value outside the range it can have (psi0 of snow = 1.5) is refused at
// OK with a box that names it: the editor writes no file the annex reader
// would refuse.
TEST(AnnexEditor, AValueOutOfItsRangeIsRefusedAndNoFileIsWritten)
{
    e2e::BrelRun run;
    run.useExample("three-span-design");
    const std::string prog = run.dir().file("prog");
    std::filesystem::create_directories(prog);
    for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), prog + "/" + e.path().filename().string());
    const std::string editor_script =
        run.dir().write("editor.script", "scroll @3 0 600\nclick 566 745\ntype 1.5\npress OK\n");
    const std::string editor = prog + "/Velmarit";
    std::ofstream(editor) << "#!/bin/sh\nKWX_UI_SCRIPT='" << editor_script << "' exec '" << VELMARIT_EXE
                          << "' \"$@\"\n";
    chmod(editor.c_str(), 0755);
    run.setEnv("EXEC=" + prog);

    run.run("click 20 20\npress Norm\npress NAD\nclick 761 412\npress OK\npress OK\n");
    EXPECT_TRUE(run.logged("sheet: Anwendungsdokument Deutschland (Kopie)")) << run.transcript();
    EXPECT_TRUE(run.logged("line: Der Wert 1.5 (EN 1990) liegt au\xC3\x9F" "erhalb")) << run.transcript();
    EXPECT_TRUE(run.logged("line: des zul\xC3\xA4ssigen Bereichs und wird nicht gespeichert.")) << run.transcript();
    EXPECT_FALSE(std::filesystem::exists(run.file("dram/NADS/1.NAD")));
    EXPECT_FALSE(std::filesystem::exists(run.file("dram/NADS/1.NAD.tmp")));
}
