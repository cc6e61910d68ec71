// Detail protocol: the utilisation line on both sides of 1 and of a check
// not made whole, the default node label, and side headings that a point's
// side flags switch off.
#include "kalkextr/run/extrprotocol.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/extr/nwdp.h"
#include "kwxlib/workfile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kwxlib/msglist.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string text_of(FILE* f)
{
    std::rewind(f);
    std::string s;
    for (int ch; (ch = std::fgetc(f)) != EOF;) s.push_back(char(ch));
    return s;
}

struct DetailProtocol : ::testing::Test {
    char dir[64] = "/tmp/protXXXXXX";
    void SetUp() override
    {
        ASSERT_NE(mkdtemp(dir), nullptr);
        Set_Workfile_Prefix((std::string(dir) + "/C").c_str());
        // One point with detail id 5 and one node 7 at (1.5, 0) with detail id 9.
        FILE* f = std::tmpfile();
        auto put = [f](int32_t v) { std::fwrite(&v, 4, 1, f); };
        auto putf = [f](float v) { std::fwrite(&v, 4, 1, f); };
        put(4), put(1), put(4), put(1);
        put(3), putf(2.f);
        put(1), put(0), put(5);
        put(7), putf(1.5f), putf(0.f);
        put(1), put(0), put(9);
        std::rewind(f);
        ExtrRunContext* c = Extr_Run_Context();
        c->floats_per_point = 1;
        c->floats_per_node = 2;
        c->node_position_dims = 2;
        ASSERT_EQ(Read_Result_Point_File(f), 1);
        std::fclose(f);
        c->detail.section_file = Open_NWDP_File(nullptr);
    }
    void TearDown() override
    {
        Close_Detail_Side_File();
        Reset_Extr_Callbacks();
        Close_NWDP_File();
        Extr_Run_Context()->detail.section_file = nullptr;
        Free_Extr_Run_Data();
        std::string cmd = std::string("rm -rf ") + dir;
        (void)std::system(cmd.c_str());
    }
};

}  // namespace

TEST(Utilisation, LineOnBothSidesOfOne)
{
    FILE* f = std::tmpfile();
    Print_Max_Ausnutzung(f, "  ", 1.0004);
    EXPECT_EQ(text_of(f), "  Max. Ausnutzung:  U = 1.000  \xF3  1   \x88   \xCE" "bNachweis erf\x81llt\xCEr\n");
    std::fclose(f);
    f = std::tmpfile();
    Print_Max_Ausnutzung(f, nullptr, 1.0005);
    EXPECT_EQ(text_of(f), "Max. Ausnutzung:  U = 1.000  >  1   \x88   \xCE" "bNachweis nicht erf\x81llt\xCEr\n");
    std::fclose(f);
    EXPECT_EQ(Print_Max_Ausnutzung(nullptr, "", 0.5), 0);
}

// A utilisation that is no number is neither fulfilled nor exceeded: the
// line says that the check is not made, prints no number, and the run
// counts as failed.
TEST(Utilisation, NoNumberIsACheckNotMade)
{
    for (double u : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(u);
        const int failures = Calculation_Failures();
        FILE* f = std::tmpfile();
        EXPECT_EQ(Print_Max_Ausnutzung(f, "  ", u), 1);
        const std::string text = text_of(f);
        std::fclose(f);
        EXPECT_EQ(text, "  Max. Ausnutzung:  U nicht berechenbar   \x88   \xCE" "bNachweis nicht gef\x81hrt\xCEr\n");
        EXPECT_EQ(Calculation_Failures(), failures + 1);
    }
}

// A check one of whose partial checks was not made is not made, whatever
// its utilisation reads: the line gives the reason in place of the verdict,
// and the run counts as failed.  Without a reason the line is the plain one.
TEST(Utilisation, APartialCheckNotMadeIsNeverFulfilled)
{
    const char* reason = "der plastische Nachweis kann nicht gef\x81hrt werden";
    const struct {
        double u;
        const char* line;
    } cases[] = {
        {0.449, "  Max. Ausnutzung:  U = 0.449   \x88   \xCE" "bNachweis nicht gef\x81hrt: der plastische Nachweis kann "
                "nicht gef\x81hrt werden\xCEr\n"},
        {0.0, "  Max. Ausnutzung:  U = 0.000   \x88   \xCE" "bNachweis nicht gef\x81hrt: der plastische Nachweis kann "
              "nicht gef\x81hrt werden\xCEr\n"},
        {1.7, "  Max. Ausnutzung:  U = 1.700   \x88   \xCE" "bNachweis nicht gef\x81hrt: der plastische Nachweis kann "
              "nicht gef\x81hrt werden\xCEr\n"},
        {std::nan(""), "  Max. Ausnutzung:  U nicht berechenbar   \x88   \xCE" "bNachweis nicht gef\x81hrt: der plastische "
                       "Nachweis kann nicht gef\x81hrt werden\xCEr\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        const int failures = Calculation_Failures();
        FILE* f = std::tmpfile();
        EXPECT_EQ(Print_Max_Ausnutzung_Not_Made(f, "  ", c.u, reason), 1);
        const std::string text = text_of(f);
        std::fclose(f);
        EXPECT_EQ(text, c.line);
        EXPECT_EQ(text.find("erf\x81llt"), std::string::npos);
        EXPECT_EQ(Calculation_Failures(), failures + 1);
    }
    const int failures = Calculation_Failures();
    FILE* f = std::tmpfile();
    EXPECT_EQ(Print_Max_Ausnutzung_Not_Made(f, "  ", 0.5, nullptr), 1);
    EXPECT_EQ(text_of(f), "  Max. Ausnutzung:  U = 0.500  \xF3  1   \x88   \xCE" "bNachweis erf\x81llt\xCEr\n");
    std::fclose(f);
    EXPECT_EQ(Calculation_Failures(), failures);
    EXPECT_EQ(Print_Max_Ausnutzung_Not_Made(nullptr, "", 0.5, reason), 0);
}

TEST_F(DetailProtocol, DefaultNodeLabelWithTwoCoordinates)
{
    ASSERT_EQ(Write_Detail_Node_Heading(0), 1);
    FILE* out = std::tmpfile();
    ASSERT_EQ(Copy_NWDP_Sections_To(out, 9, 0, 101), 1);
    EXPECT_EQ(text_of(out), "\n#CONTENTS\n Detailnachweisknoten 7 bei x = 1.50 m, y = 0.00 m\n");
    std::fclose(out);
}

TEST_F(DetailProtocol, SideFlagsWithoutBit1SwitchTheSideHeadingsOff)
{
    ASSERT_EQ(Open_Detail_Side_File(), 1);
    FILE* side = Extr_Run_Context()->detail.side_file;
    Extr_Run_Context()->hooks.detail_hooks.side_flags = [](int) { return 1; };
    EXPECT_EQ(Print_Side_Heading(0, "Biegung"), 0);
    EXPECT_EQ(Print_Lastkollektiv_Heading(0, nullptr), 0);
    EXPECT_EQ(Print_Max_Ausnutzung_Ex(0, 0.5), 0);
    EXPECT_EQ(text_of(side), "");
    Extr_Run_Context()->hooks.detail_hooks.side_flags = nullptr;
    EXPECT_EQ(Print_Side_Heading(0, "Biegung"), 1);
    EXPECT_EQ(text_of(side), "#{000005-00-0100\n  \xCE" "bBiegung\xCEr\n");
    // Appended to the section file, the side section joins the point's sections.
    ASSERT_EQ(Close_Detail_Side_File(), 1);
    FILE* out = std::tmpfile();
    ASSERT_EQ(Copy_NWDP_Sections_To(out, 5, 0, 100), 1);
    EXPECT_EQ(text_of(out), "  \xCE" "bBiegung\xCEr\n");
    std::fclose(out);
    EXPECT_EQ(Exists_Workfile("NWND.TMP"), 0);
}
