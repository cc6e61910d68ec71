// The checks section on the editor side: a hand-written section read into
// the model and written back, the older version, defaults for negative rule
// parameters, unknown types, the settings lines and damaged sections.
#include "nachweise/checks/nchwsect.h"

#include <gtest/gtest.h>

#include "nachweise/catalogue.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/model/nchwsettings.h"

namespace {

// Feeds hand-written sections through the reader and compares the resulting model, the global
// settings and the text written back. Section_Text supplies the common input: three checks
// followed by the settings lines, where the middle check has a type the catalogue lacks. The
// fixture loads the catalogue first, because the reader resolves type numbers and default rule
// parameters against it. Each read replaces the checks of the one before, which lets a test read
// several texts in a row.
std::string Section_Text()
{
    // The 3 counts the checks in the text, including the one that will be dropped. In the first
    // check's line, 1 1 1 after the active flag are the counts of rules, collectives and
    // generation rules that follow.
    std::string s = "\nNACHWEISE-2003 3\n5\n";
    // A check of type 50 with one rule, one collective and one generation rule.
    s += " 7 50 1 1 1 1 2 0 0 \xAE" "Biegung Feld 1\xAF\n";
    // An object list starts with its length, here 35, and the model keeps that length in element
    // 0. The two zero lines after it are the empty lists of the other object kinds.
    s += "    35";
    for (int i = 1; i <= 35; ++i) s += " " + std::to_string(i);
    s += "\n     0\n     0\n";
    // Four options follow, with the values 1, 0, 2 and 0.
    s += "     4 1 0 2 0\n";
    // Rule 1 with two rows. Each -1 among the parameters asks for a default of the type, except
    // the third, which stays -1 in the model.
    s += "     1 2 1 -1 -1 -1 0 -1 -1 -1 -1 0 0 \xAE" "Extr 1\xAF\n";
    s += "          1 1.000000 1.000000 1.350000 1.000000\n";
    s += "          2 1.000000 0.700000 1.500000 0.000000\n";
    s += "     2 2 1 1 0 0 1 1 1 1 0 0 \xAE" "LK 2\xAF\n";
    s += "          10 1 1.000000 1.350000\n";
    s += "          11 0 0.700000 1.500000\n";
    s += "     1 4 2 1 0 0 1 0 1 1 1 \xAE" "Regel\xAF\n";
    s += "          1 1 1 0\n";
    s += "          2 10 3 0\n";
    // The line opens with the number of factor rows for actions and load cases, one of each; the
    // row of action 1 then comes before the row of load case 10.
    s += "1 1 2 2 0\n";
    s += " 1 1 1.000000 0.700000 1.500000 0.000000\n";
    s += " 10 1 1.000000 1.000000 1.350000 1.000000\n";
    // The number after TXB is the length of the comment, 5 for "Notiz"; TXB0 means that there is
    // none.
    s += "TXB5\n\xAE" "Notiz\xAF\n";
    // A check of an unknown type, read to stay in step and dropped.
    s += " 8 4711 1 1 0 0 0 0 0 \xAE" "Unbekannt\xAF\n";
    s += "     0\n     0\n     0\n";
    s += "     0\n";
    s += "     1 1 1 1 1 0 0 1 1 1 1 0 0 \xAE" "X\xAF\n";
    s += "          1 1.0 1.0 1.0 1.0\n";
    s += "TXB0\n";
    // A check of type 60 without anything in it.
    s += " 9 60 0 0 0 0 0 0 0 \xAE" "Leer\xAF\n";
    s += "     0\n     0\n     0\n     0\n";
    s += "TXB0\n";
    s += "Snow: 1\n";
    // Only three pairs of factors are given here, so the reader has to fill in the fourth pair
    // itself.
    s += "Para: 1 3 1.50 1.15 1.30 1.00 1.50 1.15\n";
    s += "Holz: 2 0 0 7 1.30 1.30 1.00 0.80 0.60 0.70 0.80 0.90 1.10\n";
    s += "more: 0 250 125 200 100 200 100\n";
    s += "rest: 3 0\n";
    return s;
}

class Section : public ::testing::Test {
protected:
    void SetUp() override
    {
        Install_Catalogue();
        Reset_Nchw_Settings();
        Init_NchwEinwirkung_List(0);
        Init_NchwOrdner_List(0);
        Init_NchwLastfall_List(0);
        Init_NchwImperfektion_List(0);
        testing::internal::CaptureStdout();
        ASSERT_EQ(Read_NachweisDef(), 1);
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        Free_NachweisTypen();
        Reset_Nchw_Settings();
    }
    // Goes through a real stream because the reader takes a FILE. The model stays filled after the
    // stream is closed, so tests can inspect it afterwards.
    static void read(const std::string& text)
    {
        std::FILE* f = Text_Stream(text);
        Read_Nachweise_Section(f);
        std::fclose(f);
    }
    static std::string write()
    {
        std::FILE* f = std::tmpfile();
        Write_Nachweise_Section(f);
        std::string s = Stream_Text(f);
        std::fclose(f);
        return s;
    }
};

TEST_F(Section, ReadsTheModel)
{
    read(Section_Text());
    ASSERT_EQ(Count_NchwNachweise(), 2) << "the check of the unknown type is dropped";
    const NchwNachweis* n = First_NchwNachweis();
    EXPECT_EQ(n->number, 7);
    EXPECT_EQ(n->typ->id, 50);
    ASSERT_NE(n->objects[0], nullptr);
    EXPECT_EQ(n->objects[0][0], 35);
    EXPECT_EQ(n->objects[0][35], 35);
    EXPECT_EQ(n->options[2], 2);
    ASSERT_EQ(n->n_extr, 1);
    const NchwExtremierung* e = n->extr_head;
    EXPECT_EQ(e->param[0], 1) << "-1 takes the type's combination rule";
    EXPECT_EQ(e->param[1], 1) << "-1 takes the type's factor rule";
    EXPECT_EQ(e->param[2], -1) << "the basis keeps -1";
    EXPECT_EQ(e->param[4], 1) << "the type's check kind";
    EXPECT_EQ(e->param[6], 7) << "the type's serviceability combinations";
    EXPECT_EQ(e->param[7], 1) << "the type's factor combination";
    ASSERT_EQ(e->row_count, 2);
    EXPECT_DOUBLE_EQ(e->rows[1].psi_sub, 0.7);
    // The stored factor is the product of the row's last two values, 0.7 x 1.5 = 1.05.
    const NchwLastkollektiv* l = n->lkom_head;
    ASSERT_EQ(n->n_lkom, 1);
    EXPECT_DOUBLE_EQ(l->rows[1].factor, 0.7 * 1.5);
    const NchwLkomRule* r = n->rule_head;
    // This count is taken from the text; no generation runs in this test.
    ASSERT_EQ(n->n_rules, 1);
    EXPECT_EQ(r->generated, 4);
    // Section order 1 2 3 4 5 7 8 6: 1 0 0 1 0 1 1 1.
    const int expect[8] = {1, 0, 0, 1, 0, 1, 1, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(r->param[i], expect[i]) << i;
    EXPECT_EQ(r->work[NCHW_FAC_LF], 1);
    EXPECT_EQ(r->work[NCHW_FAC_EW], 1);
    EXPECT_EQ(r->factors[NCHW_FAC_EW][0].number, 1) << "action rows come first in the file";
    EXPECT_EQ(r->factors[NCHW_FAC_LF][0].number, 10);
    EXPECT_EQ(r->option[0], 2);
    ASSERT_NE(n->comment, nullptr);
    EXPECT_STREQ(n->comment, "Notiz");
    EXPECT_EQ(n->next->number, 9);
    EXPECT_EQ(Nchw_Settings.snow, 1);
    EXPECT_EQ(Nchw_Settings.gamma_choice, 3);
    EXPECT_DOUBLE_EQ(Nchw_Settings.gamma_cs[6], 1.5) << "the missing seismic pair";
    EXPECT_DOUBLE_EQ(Nchw_Settings.gamma_cs[7], 1.15);
    EXPECT_EQ(Nchw_Settings.service_class, 2);
    EXPECT_DOUBLE_EQ(Nchw_Settings.kdef, 0.8);
    EXPECT_DOUBLE_EQ(Nchw_Settings.limits[0], 250);
    EXPECT_EQ(Nchw_Settings.auto_mask, 3);
}

// The second writing is compared with the first, not with the input. The input cannot come back
// unchanged: its count of 3 becomes 2, the -1 defaults are resolved and the Para line gains its
// fourth pair.
TEST_F(Section, WritesWhatItReadsAndReadsItBack)
{
    read(Section_Text());
    const std::string first = write();
    EXPECT_NE(first.find("\nNACHWEISE-2003 2\n5\n"), std::string::npos);
    EXPECT_NE(first.find(" 29 30\n       31 32 33 34 35\n"), std::string::npos)
        << "35 numbers are written as 30 and a continuation line";
    EXPECT_NE(first.find("rest: 3 0\n"), std::string::npos);
    EXPECT_NE(first.find("Para: 1 3 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"), std::string::npos);
    read(first);
    EXPECT_EQ(Count_NchwNachweise(), 2);
    EXPECT_EQ(write(), first);
}

TEST_F(Section, OlderVersionHasNoGenerationRulesNorComments)
{
    // Compared with the newer layout, the line after the header is absent, the check line has one
    // number less because generation rules are not counted, and no TXB line stands before the
    // settings.
    read("\nNACHWEISE-2001 1\n"
         " 3 50 1 1 0 0 0 0 \xAE" "Alt\xAF\n"
         "     0\n     0\n     0\n"
         "     0\n"
         "     1 1 1 1 1 0 0 1 1 1 1 0 0 \xAE" "E\xAF\n"
         "          1 1.0 1.0 1.35 1.0\n"
         "Snow: 0\n");
    ASSERT_EQ(Count_NchwNachweise(), 1);
    const NchwNachweis* n = First_NchwNachweis();
    EXPECT_EQ(n->n_rules, 0);
    EXPECT_EQ(n->n_extr, 1);
    EXPECT_EQ(n->comment, nullptr);
}

TEST_F(Section, DamagedSectionsKeepWhatWasReadCompletely)
{
    const std::string text = Section_Text();
    // Cut inside the second check's rule rows: the first check stays, the
    // settings lines are not read.
    const size_t cut = text.find("          1 1.0 1.0 1.0 1.0");
    // Only the dropped check writes its row with one decimal, so the search cannot hit a row of
    // the first check.
    ASSERT_NE(cut, std::string::npos);
    Nchw_Settings.snow = 0;
    // The 15 characters kept are ten blanks and "1 1.0", so the row breaks off after its first
    // factor.
    read(text.substr(0, cut + 15));
    ASSERT_EQ(Count_NchwNachweise(), 1);
    EXPECT_EQ(First_NchwNachweis()->number, 7);
    // The full text would set this to 1; the 0 set above shows that reading stopped before the
    // settings.
    EXPECT_EQ(Nchw_Settings.snow, 0);
    // Every shorter prefix reads without harm.
    for (size_t len = 0; len < text.size(); len += 7) read(text.substr(0, len));
    // No section at all leaves an empty model.
    read("nothing here\n");
    // The longer prefixes have left checks in the model, so this also shows that a text without a
    // section clears it.
    EXPECT_EQ(Count_NchwNachweise(), 0);
}

TEST_F(Section, CountZeroReadsOnlyTheSettings)
{
    // The Holz and more lines are absent, yet the rest line is still found. All four pairs are
    // given, so 1.2 is kept instead of the default 1.15.
    read("\nNACHWEISE-2003 0\n5\nSnow: 1\nPara: 4 2 1.5 1.15 1.3 1.0 1.5 1.15 1.6 1.2\nrest: 8 0\n");
    EXPECT_EQ(Count_NchwNachweise(), 0);
    EXPECT_EQ(Nchw_Settings.snow, 1);
    EXPECT_DOUBLE_EQ(Nchw_Settings.gamma_cs[7], 1.2);
    EXPECT_EQ(Nchw_Settings.auto_mask, 8);
}

}  // namespace
