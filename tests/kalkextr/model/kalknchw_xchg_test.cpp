// Tests of the editor exchanges with the separate editor programs (small
// scripts standing in for them), missing programs, the in-process path
// without an editor, and the checks block of the input file.
#include "kalkextr/model/kalknchw_xchg.h"

#include "kalkextr/model/nchwtext.h"
#include "kwxlib/workfile.h"
#include "kalkextr/textio_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

class Exchange : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/brel_xchg_XXXXXX";
        dir = mkdtemp(tmpl);
        Set_Workfile_Prefix((dir + "/T").c_str());
        setenv("KWX_CUROB_PROGRAMPATH", (dir + "/prog").c_str(), 1);
        unsetenv("EXEC");
        mkdir((dir + "/prog").c_str(), 0755);
        Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
        Current_Nachweisgruppe = nullptr;
        g = Add_New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 1, 1, 11, "G", 0, nullptr);
        q = Add_New_Einwirkung(Current_Einwirkungsgruppe, 1, 2, 1, 2, 12, "Q", 0, nullptr);
        Add_New_Lastfall(g, 1, 1, 101, "g1", 0, nullptr, nullptr);
        lq = Add_New_Lastfall(q, 1, 2, 102, "q1", 0, nullptr, nullptr);
        Get_Exchange_Settings()->einwirk_request_flags = 0x1000;
        Get_Exchange_Settings()->nachweis_request_flags = 0x1000;
    }
    void TearDown() override
    {
        Free_Nachweisgruppe(Current_Nachweisgruppe);
        Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
        Current_Einwirkungsgruppe = nullptr;
        Current_Nachweisgruppe = nullptr;
        Get_Exchange_Settings()->einwirk_request_flags = 0;
        Get_Exchange_Settings()->nachweis_request_flags = 0;
        unsetenv("KWX_CUROB_PROGRAMPATH");
        std::system(("rm -rf " + dir).c_str());
    }
    // An editor program: a shell script that runs `body` on the exchange file ($1).
    void program(const char* name, const std::string& body)
    {
        const std::string path = dir + "/prog/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        chmod(path.c_str(), 0755);
    }
    std::string section()
    {
        return Capture_Text([](FILE* f) { return Write_EINWIRK_2003(f); });
    }
    Einwirkung* g = nullptr;
    Einwirkung* q = nullptr;
    Lastfall* lq = nullptr;
};

TEST_F(Exchange, MissingProgramsChangeNothing)
{
    const std::string before = section();
    EXPECT_EQ(Edit_Einwirkungen_All(), 0);
    EXPECT_EQ(section(), before);
    EXPECT_EQ(Exists_Workfile("PVUN.TMP"), 0);
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    Nachweisgruppe* checks = Current_Nachweisgruppe;
    EXPECT_EQ(Edit_Nachweise_All(), 0);
    EXPECT_EQ(Current_Nachweisgruppe, checks);
    EXPECT_EQ(Exists_Workfile("PVUN.TMP"), 0);
}

TEST_F(Exchange, WithoutAnInProcessEditorNothingRuns)
{
    Get_Exchange_Settings()->einwirk_request_flags = 0;
    program("GANDOREK.EXE", "exit 0");
    EXPECT_EQ(Edit_Einwirkungen_All(), 0);
    Get_Exchange_Settings()->nachweis_request_flags = 0;
    EXPECT_EQ(Edit_Nachweise_All(), 0);
    EXPECT_EQ(Update_Nachweise_via_Editor(), 0);
}

TEST_F(Exchange, UnchangedFileLeavesTheModel)
{
    program("GANDOREK.EXE", "test -f \"$1\" || exit 1");
    const std::string before = section();
    Lastfall* g1 = Get_Einwirkung_Lastfall(g, 0);
    EXPECT_EQ(Edit_Einwirkungen_for_Lastfall(g1), 1);
    EXPECT_EQ(section(), before);
    EXPECT_EQ(Get_Einwirkung_Lastfall(g, 0), g1);
    EXPECT_EQ(Exists_Workfile("PVUN.TMP"), 0);
}

TEST_F(Exchange, DeletedLoadCaseGoesWithItsCheckTermsAndTheRequestMoves)
{
    // The editor removes load case 102 from the section.
    program("GANDOREK.EXE", "sed -i '/^ 102 2 1 1 1 0 /d' \"$1\"");
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    Nachweis* n = Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, 1, 1, "N", 0, nullptr);
    Extremierung* ex = Create_Extremierung_in_Nachweis(n, 2, 1, 1, "E");
    Add_ExtremierungTerm(ex, TERM_LASTFALL, lq, 1.5, 0, 1, 1);
    Einwirk_Request r{0x1000, 0, q, lq, 0, nullptr, 0, nullptr};
    ASSERT_EQ(Run_Einwirkung_Editor(&r), 1);
    EXPECT_EQ(Find_Lastfall_by_ID(Current_Einwirkungsgruppe, 102), nullptr);
    EXPECT_EQ(Count_ExtremierungTerms(ex), 0);
    // Q has no load cases left: the first action with load cases is current.
    EXPECT_EQ(r.einwirkung, g);
    EXPECT_EQ(r.lastfall, Get_Einwirkung_Lastfall(g, 0));
}

TEST_F(Exchange, CheckEditorProgramReplacesTheChecks)
{
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    Nachweis* n = Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, 1, 1, "Alt", 12, nullptr);
    Nachweisgruppe* before = Current_Nachweisgruppe;
    program("HOLBRIXT.EXE", "LC_ALL=C sed -i 's/\\xAEAlt\\xAF/\\xAENeu\\xAF/' \"$1\"");
    Nachweis_Request r{0x1000, n, nullptr, nullptr, nullptr};
    ASSERT_EQ(Run_Nachweis_Editor(&r), 1);
    EXPECT_NE(Current_Nachweisgruppe, before);
    ASSERT_EQ(Count_Nachweise(Current_Nachweisgruppe), 1);
    EXPECT_STREQ(Get_Nachweis(Current_Nachweisgruppe, 0)->header.name, "Neu");
    EXPECT_EQ(r.nachweis, Get_Nachweis(Current_Nachweisgruppe, 0));
    // A program that spoils the section keeps the checks and still answers 1.
    program("HOLBRIXT.EXE", "echo > \"$1\"");
    Nachweisgruppe* kept = Current_Nachweisgruppe;
    EXPECT_EQ(Edit_Nachweise_All(), 1);
    EXPECT_EQ(Current_Nachweisgruppe, kept);
}

TEST_F(Exchange, ChecksBlockOfTheInputFile)
{
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, 1, 1, "N", 12, nullptr);
    const std::string text = Capture_Text([](FILE* f) { return Write_Nachweise_Block(f); });
    TextStream in(text);
    ASSERT_EQ(Read_Nachweise_Block(in), 1);
    EXPECT_EQ(Count_Nachweise(Current_Nachweisgruppe), 1);
    TextStream again(text);
    ASSERT_EQ(Read_Nachweise_Block_Merge(again), 1);
    EXPECT_EQ(Count_Nachweise(Current_Nachweisgruppe), 2);
    TextStream bad("1 0\n");
    EXPECT_EQ(Read_Nachweise_Block(bad), 0);
    EXPECT_EQ(Count_Nachweise(Current_Nachweisgruppe), 2);
}

}  // namespace
