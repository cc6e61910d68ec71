// Tests of the text form of the check model: round trips against an action
// set, the option words of extremisations and load collectives, dropped
// terms, older files, single-precision factors, merging into a group and
// truncated texts.
#include "kalkextr/model/nchwtext.h"

#include "kalkextr/textio_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CheckText : public ::testing::Test {
protected:
    void SetUp() override
    {
        set = Create_Einwirkungsgruppe();
        g = Add_New_Einwirkung(set, 0, 1, 1, 1, 11, "G", 0, nullptr);
        q = Add_New_Einwirkung(set, 1, 2, 1, 2, 12, "Q", 0, nullptr);
        l1 = Add_New_Lastfall(g, 1, 1, 101, "g1", 0, nullptr, nullptr);
        l2 = Add_New_Lastfall(q, 1, 2, 102, "q1", 0, nullptr, nullptr);
        l3 = Add_New_Lastfall(q, 1, 3, 103, "q2", 0, nullptr, nullptr);
    }
    void TearDown() override
    {
        Free_Nachweisgruppe(group);
        Free_Einwirkungsgruppe(set);
    }

    void build()
    {
        group = Create_Nachweisgruppe(0, 1, 1, "Nachweise", 0, nullptr);
        Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 1, 7, "Biegung", 0, nullptr);
        Extremierung* ex = Create_Extremierung_in_Nachweis(n, 0, 1, 31, "GZT");
        Add_ExtremierungTerm(ex, TERM_EINWIRKUNG, g, 1.35, 1.0, 1.0, 1.0);
        Add_ExtremierungTerm(ex, TERM_LASTFALL, l2, 1.5, 0.0, 0.7, 1.0);
        Extremierung* sub = Create_Extremierung(0, 2, 32, "Unter");
        Add_ExtremierungTerm(sub, TERM_LASTFALL, l3, 1.5, 0.0, 0.6, 1.0);
        Add_Unterextremierung(ex, sub);
        ex->params.ints[2] = 4;
        Create_Extremierung_in_Nachweis(n, 0, 2, 33, "leer");
        Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 1, 1, 41, "LK 1");
        Add_LastkollektivTerm(lk, TERM_LASTFALL, l1, 1.35, 1.0);
        Add_LastkollektivTerm(lk, TERM_EINWIRKUNG, q, 1.5, 0.0);
        lk->params.doubles[0] = 0.5;
        Create_Lastkollektivgruppe_in_Nachweis(n, 0, 1, 51, "Gruppe", LKGRUPPE_LISTE, nullptr);
    }

    std::string write(const Nachweisgruppe* grp, int* result = nullptr)
    {
        return Capture_Text([&](FILE* f) { return Write_Nachweisgruppe(f, grp); }, result);
    }

    Einwirkungsgruppe* set = nullptr;
    Einwirkung* g = nullptr;
    Einwirkung* q = nullptr;
    Lastfall* l1 = nullptr;
    Lastfall* l2 = nullptr;
    Lastfall* l3 = nullptr;
    Nachweisgruppe* group = nullptr;
};

TEST_F(CheckText, RoundTripRefersToTheSameObjects)
{
    build();
    int ok = 0;
    const std::string text = write(group, &ok);
    ASSERT_EQ(ok, 1);
    TextStream in(text);
    Nachweisgruppe* back = Read_Nachweisgruppe(in, set);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(write(back), text);
    Nachweis* n = Get_Nachweis(back, 0);
    ASSERT_EQ(Count_Extremierungen(n), 2);
    Extremierung* ex = Get_Extremierung(n, 0);
    EXPECT_EQ(ex->nachweis, n);
    ASSERT_EQ(Count_ExtremierungTerms(ex), 2);
    EXPECT_EQ(Get_ExtremierungTerm(ex, 0)->object, g);
    EXPECT_EQ(Get_ExtremierungTerm(ex, 1)->object, l2);
    EXPECT_EQ(Get_ExtremierungTerm(ex, 0)->f1, static_cast<double>(1.35f));
    ASSERT_EQ(Count_Unterextremierungen(ex), 1);
    EXPECT_EQ(Get_Unterextremierung(ex, 0)->parent, ex);
    EXPECT_EQ(ex->params.ints[2], 4);
    Lastkollektiv* lk = Get_Lastkollektiv(n, 0);
    EXPECT_EQ(lk->nachweis, n);
    EXPECT_EQ(Get_LastkollektivTerm(lk, 1)->object, q);
    EXPECT_DOUBLE_EQ(lk->params.doubles[0], 0.5);
    ASSERT_EQ(Count_Lastkollektivgruppen(n), 1);
    EXPECT_EQ(Get_Lastkollektivgruppe(n, 0)->nachweis, n);
    EXPECT_EQ(Get_Lastkollektivgruppe(n, 0)->kind, LKGRUPPE_LISTE);
    EXPECT_NE(Get_Lastkollektivgruppe(n, 0)->extremierung, nullptr);
    Free_Nachweisgruppe(back);
}

TEST_F(CheckText, OptionWordsFollowWhatTheRecordCarries)
{
    struct Case {
        bool sub;
        bool params;
        const char* expected;
    };
    const Case cases[] = {
        {false, false, "0x0 1 \xAE" "E\xAF 5 0\n0\n"},
        {true, false, "0x80000 1 \xAE" "E\xAF 5 0\n2\n0\n1\n"},
        {true, true, "0x80000 1 \xAE" "E\xAF 5 0\n3\n"},
    };
    for (const Case& c : cases) {
        Extremierung* ex = Create_Extremierung(EXTREMIERUNG_TEXT_MARK, 1, 5, "E");
        if (c.sub) Add_Unterextremierung(ex, Create_Extremierung(0, 2, 6, "U"));
        if (c.params) ex->params.doubles[9] = 1.0;
        const std::string text = Capture_Text([&](FILE* f) { return Write_Extremierung(f, ex); });
        EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;
        EXPECT_EQ(ex->header.type, EXTREMIERUNG_TEXT_MARK);  // restored in memory
        TextStream in(text);
        Extremierung* back = Read_Extremierung(in, set);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(Count_Unterextremierungen(back), c.sub ? 1 : 0);
        EXPECT_EQ(Capture_Text([&](FILE* f) { return Write_Extremierung(f, back); }), text);
        Free_Extremierung(back);
        Free_Extremierung(ex);
    }
}

TEST_F(CheckText, TermOnAMissingLoadCaseIsDropped)
{
    const std::string text =
        "0x0 1 \xAE" "E\xAF 5 0\n3\n2 2\n1.5 0 0.7 1\n2 99\n1.5 0 0.7 1\n1 1\n1.350000 1 1 1\n";
    TextStream in(text);
    Extremierung* ex = Read_Extremierung(in, set);
    ASSERT_NE(ex, nullptr);
    ASSERT_EQ(Count_ExtremierungTerms(ex), 2);
    EXPECT_EQ(Get_ExtremierungTerm(ex, 0)->object, l2);
    EXPECT_EQ(Get_ExtremierungTerm(ex, 1)->object, g);
    EXPECT_EQ(Get_ExtremierungTerm(ex, 1)->f1, static_cast<double>(1.35f));
    Free_Extremierung(ex);
    TextStream bad("0x0 1 \xAE" "E\xAF 5 0\n1\n3 2\n1.5 0 0.7 1\n");
    EXPECT_EQ(Read_Extremierung(bad, set), nullptr);  // term kind 3
}

TEST_F(CheckText, OlderFilesAreRead)
{
    // First line with the count alone, no group header; a check without
    // the flag ends after its load collectives.
    const std::string text = "1\n0x0 4 \xAEN\xAF 9 0\n998\n0\n1\n0x1 1 \xAELK\xAF 41 0\n1\n2 3\n1 0\n";
    static const Nachweis_Hooks plain = {Null_Nachweisgruppe_Kind, Null_Nachweis_Typ, nullptr};
    TextStream in(text);
    group = Read_Nachweisgruppe_with_Hooks(in, set, &plain);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Get_Nachweis_Read_Hooks(), Get_Default_Nachweis_Hooks());
    EXPECT_EQ(group->kind, 0);
    Nachweis* n = Get_Nachweis(group, 0);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->header.type & NACHWEIS_HAS_LKGRUPPEN);
    EXPECT_EQ(n->typ, 998);
    EXPECT_EQ(Count_Lastkollektivgruppen(n), 0);
    EXPECT_EQ(Get_LastkollektivTerm(Get_Lastkollektiv(n, 0), 0)->object, l3);
}

TEST_F(CheckText, EveryTruncationIsRefused)
{
    build();
    const std::string text = write(group);
    // The text ends with the collective count "0 /" of the group's list:
    // every prefix that ends before that number is damaged.
    ASSERT_EQ(text.substr(text.size() - 4), "0 /\n");
    for (size_t n = 0; n + 4 < text.size(); ++n) {
        TextStream in(text.substr(0, n));
        Nachweisgruppe* back = Read_Nachweisgruppe(in, set);
        EXPECT_EQ(back, nullptr) << "prefix of " << n << " bytes";
        Free_Nachweisgruppe(back);
    }
}

TEST_F(CheckText, ReadIntoAppendsAllOrNone)
{
    build();
    const std::string text = write(group);
    TextStream in(text);
    ASSERT_EQ(Read_Nachweisgruppe_Into(in, set, group), group);
    ASSERT_EQ(Count_Nachweise(group), 2);
    EXPECT_STREQ(group->header.name, "Nachweise");
    // The same file cut short after its first check appends nothing.
    std::string two = text;
    two.replace(0, 1, "2");
    TextStream cut(two);
    EXPECT_EQ(Read_Nachweisgruppe_Into(cut, set, group), nullptr);
    EXPECT_EQ(Count_Nachweise(group), 2);
}


}  // namespace
