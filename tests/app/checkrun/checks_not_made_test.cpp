// The record of the checks a calculation did not make, or not make whole:
// a check made at some points keeps its results (no reason of a check not
// made at all) but takes the summary of all checks with it; a check not made
// at all outranks one made in part; the line on standard error names every
// check with its reason.  And the reason a point's member check gives when
// one of its partial checks was not made.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "app/checkrun/checks_not_made.h"
#include "app/checkrun/member_check_run.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/stabnw/membcheck.h"
#include "kalkextr/tsv/tsv.h"

namespace {

struct ChecksNotMade : ::testing::Test {
    void SetUp() override { Forget_Checks_Not_Made(); }
    void TearDown() override { Forget_Checks_Not_Made(); }
};

TEST_F(ChecksNotMade, APartlyMadeCheckKeepsItsResultsButNoSummary)
{
    EXPECT_EQ(First_Check_Not_Made(1), 0);
    Note_Check_Partly_Not_Made(1, 2, "der plastische Nachweis kann an 3 von 9 Stellen nicht gef\x81hrt werden");
    EXPECT_EQ(Check_Not_Made_Reason(1, 2), nullptr);
    ASSERT_NE(Check_Partly_Not_Made_Reason(1, 2), nullptr);
    EXPECT_STREQ(Any_Check_Not_Made_Reason(2), "der plastische Nachweis kann an 3 von 9 Stellen nicht gef\x81hrt werden");
    EXPECT_EQ(First_Check_Not_Made(1), 2);
    EXPECT_EQ(First_Check_Not_Made(2), 0);
    EXPECT_EQ(Any_Check_Not_Made_Reason(1), nullptr);
    // Not made at all afterwards: that reason stands, the partial one goes.
    Note_Check_Not_Made(1, 2, "der Arbeitsspeicher reichte nicht");
    EXPECT_STREQ(Check_Not_Made_Reason(1, 2), "der Arbeitsspeicher reichte nicht");
    EXPECT_EQ(Check_Partly_Not_Made_Reason(1, 2), nullptr);
    // ... and a later partial note changes nothing.
    Note_Check_Partly_Not_Made(1, 2, "Fehler 15 im Querschnittsnachweis");
    EXPECT_STREQ(Any_Check_Not_Made_Reason(2), "der Arbeitsspeicher reichte nicht");
    EXPECT_EQ(Check_Partly_Not_Made_Reason(1, 2), nullptr);
    Forget_Checks_Not_Made();
    EXPECT_EQ(Any_Check_Not_Made_Reason(2), nullptr);
}

TEST(ChecksNotMadeLine, NamesEveryCheckWithItsReason)
{
    EXPECT_EQ(Checks_Not_Made_Summary({}, 3), "");
    EXPECT_EQ(Checks_Not_Made_Summary({{2, "Auflager", "Nachweistyp 977 ist im Nachweiskatalog NACH0134.DEF nicht enthalten"}}, 3),
              "1 von 3 Nachweisen nicht gef\x81hrt: Nachweis 2 \xAE" "Auflager\xAF (Nachweistyp 977 ist im Nachweiskatalog "
              "NACH0134.DEF nicht enthalten)");
    EXPECT_EQ(Checks_Not_Made_Summary({{1, "EC3", "a"}, {4, "", "b"}}, 4),
              "2 von 4 Nachweisen nicht gef\x81hrt: Nachweis 1 \xAE" "EC3\xAF (a); Nachweis 4 \xAE\xAF (b)");
    EXPECT_EQ(Checks_Not_Made_Summary({{1, "EC3", "a"}}, 1), "1 von 1 Nachweis nicht gef\x81hrt: Nachweis 1 \xAE" "EC3\xAF (a)");
}

// The member check at a point of an IPE 300 in S 235 by the partial-
// internal-forces method: with a partial factor of 1.1 every partial check
// is made; with one of 0 (no design strength) the plastic method gives no
// result at the point, and that is the reason the point's check was not
// made; a point without a section model is not checked at all.
class MemberPartialCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
        Set_Linienmodell_Value_Options(30);
        Reset_Linienmodell_Cache();
        float t[35];
        char type[8];
        const int record = Get_Profil_Values("IPE300", t, type);
        ASSERT_GT(record, 0);
        sec_.kind = CALC_SECTION_ROLLED;
        sec_.profile = record;
        sec_.grade = 5;
        sec_.role = 2;
        ASSERT_EQ(TSV_Calc_Point(1, &sec_, &val_, "    IPE300", 0), 3);
        for (int i = 0; i < 4; ++i) {
            const int w = i == 0 ? 3 : 0;  // the partial-internal-forces method alone
            val_.check_options[i] = static_cast<float>(w | (w << 16));
        }
    }
    void TearDown() override
    {
        Reset_Linienmodell_Cache();
        DWQB_Reset_Section();
        Clear_Linienmodell();
    }
    int Check(double gamma_M, const CalcSection* sec)
    {
        const MemberCheckPair pair{0, 0};
        const double f[8] = {0, 0, 40, 0, 100, 0, 0, 0};
        MemberCheckResults r;
        return Calc_Member_Check_Point(&pair, f, sec, "    IPE300", &val_, gamma_M, &r, gamma_M, nullptr, 0, 0,
                                       nullptr, nullptr, nullptr);
    }
    CalcSection sec_{};
    CalcSectionValues val_{};
};

TEST_F(MemberPartialCheck, ReasonFromThePointsFlagWord)
{
    char buffer[200];
    const int made = Check(1.1, &sec_);
    EXPECT_EQ(made & 0x4800, 0x4800);
    EXPECT_EQ(Member_Partial_Check_Not_Made(made, 0, 0, buffer, int(sizeof buffer)), nullptr);
    EXPECT_EQ(Member_Partial_Check_Not_Made(made, 3, 9, buffer, int(sizeof buffer)), nullptr);

    const int failed = Check(0.0, &sec_);
    ASSERT_NE(Member_Partial_Check_Not_Made(failed, 0, 0, buffer, int(sizeof buffer)), nullptr);
    EXPECT_STREQ(buffer, "der plastische Nachweis kann nicht gef\x81hrt werden");
    ASSERT_NE(Member_Partial_Check_Not_Made(failed, 176, 177, buffer, int(sizeof buffer)), nullptr);
    EXPECT_STREQ(buffer, "der plastische Nachweis kann an 176 von 177 Stellen nicht gef\x81hrt werden");

    const int unchecked = Check(1.1, nullptr);
    ASSERT_NE(Member_Partial_Check_Not_Made(unchecked, 2, 9, buffer, int(sizeof buffer)), nullptr);
    EXPECT_STREQ(buffer, "Fehler 15 im Querschnittsnachweis an 2 von 9 Stellen");
}

}  // namespace
