// Tests of the check input file: exact blocks of an empty and of a small
// model, restriction to the solved load cases, refused writes, and the
// parking and restoring of the user's models.
#include "kalkextr/store/nwin.h"

#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "kalkextr/textio_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct WorkDir {
    std::string dir;
    WorkDir()
    {
        char tmpl[] = "/tmp/brel_nwin_XXXXXX";
        dir = mkdtemp(tmpl);
        Set_Workfile_Prefix((dir + "/T").c_str());
    }
    ~WorkDir() { std::system(("rm -rf " + dir).c_str()); }
    std::string read(const char* name) const
    {
        std::ifstream in(dir + "/T" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

class CheckInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        Current_Einwirkungsgruppe = nullptr;
        Current_Nachweisgruppe = nullptr;
    }
    void TearDown() override
    {
        Restore_Nachweis_Modell(nullptr);
        Free_Check_Data_Records(Current_Nachweisgruppe);
        Free_Nachweisgruppe(Current_Nachweisgruppe);
        Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
        Current_Einwirkungsgruppe = nullptr;
        Current_Nachweisgruppe = nullptr;
    }

    void build()
    {
        set = Create_Einwirkungsgruppe();
        g = Add_New_Einwirkung(set, 0, 1, 1, 1, 11, "G", 0, nullptr);
        q = Add_New_Einwirkung(set, 1, 2, 1, 2, 12, "", 0, nullptr);
        q->duration = 3;
        Lastfallgruppe* box = Add_New_Lastfallgruppe(q, 30, 5, 1, 1, "Alt", 0, nullptr, nullptr);
        Add_New_Lastfallgruppe(q, 1, 0, 2, 2, "Sub", 0, nullptr, box);
        l1 = Add_New_Lastfall(g, 1, 1, 101, "Eigen'last", 0, nullptr, nullptr);
        l2 = Add_New_Lastfall(q, 31, 2, 102, "   ", 0, nullptr, box);
        group = Create_Nachweisgruppe_Empty();
        Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 1, 1, "N", 12, nullptr);
        Nachweisdaten* d = Get_Nachweisdaten(n);
        d->n_real = 2;
        d->reals[0] = 1.5;
        d->reals[1] = -2;
        d->n_int = 1;
        d->ints[0] = 7;
        Extremierung* ex = Create_Extremierung_in_Nachweis(n, 2 | SITUATION_AUSSERGEWOEHNLICH, 1, 1, "E");
        Add_ExtremierungTerm(ex, TERM_LASTFALL, l1, 1.35, 1.0, 0.7, 1.0);
        Add_ExtremierungTerm(ex, TERM_LASTFALL, l2, 1.5, 0.0, 0.7, 1.0);
        Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 1, 3, 3, "LK");
        Add_LastkollektivTerm(lk, TERM_EINWIRKUNG, g, 1.35, 1.0);
        Create_Nachweis_in_Gruppe(group, NACHWEIS_OFF, 2, 2, "aus", 12, nullptr);
        Current_Einwirkungsgruppe = set;
        Current_Nachweisgruppe = group;
    }

    Einwirkungsgruppe* set = nullptr;
    Einwirkung* g = nullptr;
    Einwirkung* q = nullptr;
    Lastfall* l1 = nullptr;
    Lastfall* l2 = nullptr;
    Nachweisgruppe* group = nullptr;
};

TEST_F(CheckInput, EmptyModelBlocks)
{
    Einwirkungsgruppe* empty = Create_Einwirkungsgruppe();
    const std::string text = Capture_Text([&](FILE* f) { return Write_Nwin_Einwirkungen(f, empty, nullptr); });
    EXPECT_EQ(text, "\nEINWIRK\n0 /\n\nLOADBOXES\n0 /\n\nLOADCASES\n0 /\n");
    Free_Einwirkungsgruppe(empty);
    EXPECT_EQ(Capture_Text([](FILE* f) { return Write_Nwin_Nachweise(f, nullptr, nullptr); }), "\n#NACHWEISE\n0 /\n");
}

TEST_F(CheckInput, BlocksOfASmallModel)
{
    build();
    const std::string actions = Capture_Text([&](FILE* f) { return Write_Nwin_Einwirkungen(f, set, nullptr); });
    EXPECT_EQ(actions,
              "\nEINWIRK\n2 /\n1 0 0 1 'G' 1 1 1 0 1 /\n2 1 0 2 ' ' 1 2 1 3 1 /\n"
              "\nLOADBOXES\n2 /\n1 5 2 0 'Alt' /\n0 0 2 1 'Sub' /\n"
              "\nLOADCASES\n2 /\n1 0 1 0 'Eigen last' 0 /\n2 2 2 1 '   ' 1 /\n");
    const std::string checks = Capture_Text([&](FILE* f) { return Write_Nwin_Nachweise(f, group, nullptr); });
    EXPECT_EQ(checks,
              "\n#NACHWEISE\n1 12 1 1 0 'N' 0 /\n1.5000 -2.0000  /\n7  /\n"
              "1 256 2 'E' /\n1 1.0000 0.7000 1.0000 1.3500 /\n2 1.0000 0.7000 0.0000 1.5000 /\n"
              "3 1 1 'LK' /\n1 1.0000 1.3500 /\n0 /\n");
}

TEST_F(CheckInput, SolvedLoadCasesRestrictTheFile)
{
    build();
    static Lastfall* solved[1];
    solved[0] = l2;
    static const Lastfall* known;
    known = l2;
    Nwin_Loadcase_Source src{1, [](int i) -> void* { return solved[i]; },
                             [](const void* lf) { return lf == known ? 0 : -1; }};
    const std::string actions = Capture_Text([&](FILE* f) { return Write_Nwin_Einwirkungen(f, set, &src); });
    EXPECT_NE(actions.find("\nLOADCASES\n1 /\n2 2 2 1 '   ' 1 /\n"), std::string::npos) << actions;
    const std::string checks = Capture_Text([&](FILE* f) { return Write_Nwin_Nachweise(f, group, &src); });
    EXPECT_NE(checks.find("1 256 1 'E' /\n2 1.0000"), std::string::npos) << checks;
    // A solved load case outside the set fails the block.
    Lastfall* stray = Create_Lastfall(1, 9, 9, "x", 0, nullptr, nullptr, nullptr);
    solved[0] = stray;
    int ok = 1;
    Capture_Text([&](FILE* f) { return Write_Nwin_Einwirkungen(f, set, &src); }, &ok);
    EXPECT_EQ(ok, 0);
    Free_Lastfall(stray);
}

TEST_F(CheckInput, CheckWithoutDataFailsEvenWhenInactive)
{
    build();
    Nachweis* off = Get_Nachweis(group, 1);
    off->descriptor->free(off->data, off->descriptor);
    off->data = nullptr;
    int ok = 1;
    Capture_Text([&](FILE* f) { return Write_Nwin_Nachweise(f, group, nullptr); }, &ok);
    EXPECT_EQ(ok, 0);
}

TEST_F(CheckInput, ParkingWritingAndRestoring)
{
    WorkDir w;
    build();
    int result = 0;
    ASSERT_EQ(Run_Fatal_Guarded([] { return Write_Nachweis_Eingabe("NWIN.TMP", nullptr, nullptr); }, &result), 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Current_Einwirkungsgruppe, nullptr);
    EXPECT_EQ(Current_Nachweisgruppe, nullptr);
    const std::string text = w.read("NWIN.TMP");
    EXPECT_EQ(text.rfind("\nEINWIRK\n2 /\n", 0), 0u);
    EXPECT_NE(text.find("\n#NACHWEISE\n"), std::string::npos);
    // The check run's read-back models take the current places ...
    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    // ... and a second write without restoring keeps the user's models parked.
    ASSERT_EQ(Run_Fatal_Guarded([] { return Write_Nachweis_Eingabe("NWIN.TMP", nullptr, nullptr); }, &result), 0);
    ASSERT_EQ(Restore_Nachweis_Modell("NWIN.TMP"), 1);
    EXPECT_EQ(Current_Einwirkungsgruppe, set);
    EXPECT_EQ(Current_Nachweisgruppe, group);
    EXPECT_EQ(Exists_Workfile("NWIN.TMP"), 0);
    EXPECT_EQ(Restore_Nachweis_Modell("NWIN.TMP"), 0);
}

TEST_F(CheckInput, FailedWriteIsFatalAndTheGuardRestores)
{
    WorkDir w;
    build();
    int result = 0;
    const int r = Run_Fatal_Guarded(
        [] { return Write_Nachweis_Eingabe("NWIN.TMP", nullptr, [](FILE*) { return 0; }); }, &result);
    EXPECT_EQ(r, KWX_FATAL_RETURN_VALUE);
    EXPECT_EQ(Exists_Workfile("NWIN.TMP"), 0);
    EXPECT_EQ(Exists_Workfile("NWIN.TMP.~tmp"), 0);
    ASSERT_EQ(Restore_Nachweis_Modell("NWIN.TMP"), 1);
    EXPECT_EQ(Current_Einwirkungsgruppe, set);
    Reset_Message_List();
}

}  // namespace
