// Tests of the check section and its companion blocks: the exact empty
// section, a round trip through a new current check group, references of
// imperfection load cases, switched-off checks, rules, the trailer of older
// versions, and damaged sections that leave the previous checks current.
#include "kalkextr/model/nchwsect.h"

#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/nchwdata.h"
#include "kwxlib/kwxtext.h"
#include "kalkextr/textio_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string write_section()
{
    return Capture_Text([](FILE* f) { return Write_NACHWEISE_2003(f); });
}

int read_section(const std::string& text)
{
    TextStream in(text);
    return Read_NACHWEISE_2003(in);
}

class NachweiseSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        Current_Nachweisgruppe = nullptr;
        Get_Exchange_Settings()->options = 0;
        set = Create_Einwirkungsgruppe();
        Current_Einwirkungsgruppe = set;
        g = Add_New_Einwirkung(set, 0, 1, 1, 1, 11, "G", 0, nullptr);
        a = Add_New_Einwirkung(set, 1, 6, 1, 2, 12, "Anprall", 0, nullptr);
        l1 = Add_New_Lastfall(g, 1, 1, 101, "g1", 0, nullptr, nullptr);
        l2 = Add_New_Lastfall(a, 1, 2, 102, "a1", 0, nullptr, nullptr);
        Einwirkung* imp = Add_New_Einwirkung(set, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
        imp->flags |= EINWIRKUNG_IMPERFECTIONS;
        i3 = Add_New_Lastfall(imp, 1, 50003, 50003, "Imp 3", 0, nullptr, nullptr);
    }
    void TearDown() override
    {
        Free_Nachweisgruppe(Current_Nachweisgruppe);
        Current_Nachweisgruppe = nullptr;
        Free_Einwirkungsgruppe(set);
        Current_Einwirkungsgruppe = nullptr;
    }

    void build()
    {
        Nachweisgruppe* group = Create_Nachweisgruppe_Empty();
        Current_Nachweisgruppe = group;
        Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 3, 77, "Biegung", 12, nullptr);
        Get_Nachweisdaten(n)->ints[0] = 2;
        Get_Nachweisdaten(n)->ints[3] = 5;
        Extremierung* e1 = Create_Extremierung_in_Nachweis(n, 1, 1, 5, "Aktionen");
        Add_ExtremierungTerm(e1, TERM_EINWIRKUNG, g, 1.35, 1.0, 1.0, 1.0);
        Add_ExtremierungTerm(e1, TERM_EINWIRKUNG, a, 1.0, 0.0, 1.0, 1.0);
        Extremierung* e2 = Create_Extremierung_in_Nachweis(n, 2 | 0x20000, 2, 6, "Lastf\x84lle");
        Add_ExtremierungTerm(e2, TERM_LASTFALL, i3, 1.5, 0.0, 0.7, 1.0);
        Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 2, 1, 8, "LK");
        Add_LastkollektivTerm(lk, TERM_LASTFALL, l1, 1.35, 1.0);
        Add_LastkollektivTerm(lk, TERM_LASTFALL, l2, 1.0, 0.0);
        Create_Lastkollektivgruppe_in_Nachweis(n, 0, 4, 9, "Liste", LKGRUPPE_LISTE, nullptr);
        Lastkollektivgruppe* rule =
            Create_Lkom_Regel_Gruppe_in_Nachweis(n, 0, 5, 10, "Regel", LKGRUPPE_REGEL, &Lkom_Regel_Standard_Vorlage);
        Lkom_Regel* r = Get_Lkom_Regel(rule);
        Resize_Lkom_Regel(r, 1, 1, 0, 0);
        r->option_rows[0][0] = 7;
        r->rows[0] = Lkom_Regel_Row{1, 2, {1.35f, 1.0f, 0.7f, 0.5f}};
        r->sw[4] = 1;
        Set_KWXParamHeader_Text(Copy_Text_N("Notiz", 5), &n->header);
        Nachweis* off = Create_Nachweis_in_Gruppe(group, NACHWEIS_OFF, 4, 78, "", 13, nullptr);
        (void)off;
    }

    Einwirkungsgruppe* set = nullptr;
    Einwirkung* g = nullptr;
    Einwirkung* a = nullptr;
    Lastfall* l1 = nullptr;
    Lastfall* l2 = nullptr;
    Lastfall* i3 = nullptr;
};

TEST_F(NachweiseSection, EmptyGroupIsWrittenExactly)
{
    EXPECT_EQ(write_section(), "\nNACHWEISE-2003 0\n5\nSnow: 0\n");
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    const std::string text = write_section();
    EXPECT_EQ(text,
              "\nNACHWEISE-2003 0\n5\nSnow: 0\n"
              "Para: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
              "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"
              "more: 1 300 150 200 100 200 100\n");
    Nachweisgruppe* before = Current_Nachweisgruppe;
    ASSERT_EQ(read_section(text), 1);
    EXPECT_NE(Current_Nachweisgruppe, before);  // the previous group was replaced
    EXPECT_EQ(write_section(), text);
}

TEST_F(NachweiseSection, RoundTripThroughANewGroup)
{
    build();
    const std::string text = write_section();
    // Rule groups only: the list group is not carried.
    EXPECT_NE(text.find(" 3 12 1 2 1 1 0 0 0 \xAE" "Biegung\xAF\n 0 0 0\n10\n2\n0\n0\n5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 4 13 0 0 0 0 0 0 0 \xAE \xAF\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" -3 1.000000 0.700000 0.000000 1.500000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("5 0 1 0 0 0 0 0 0 1 1 \xAERegel\xAF\n7 0 0 0\n1 0 "), std::string::npos) << text;
    EXPECT_NE(text.find("1 2 1.3500 1.0000 0.7000 0.5000\n"), std::string::npos) << text;

    ASSERT_EQ(read_section(text), 1);
    EXPECT_EQ(write_section(), text);
    Nachweisgruppe* group = Current_Nachweisgruppe;
    ASSERT_EQ(Count_Nachweise(group), 2);
    Nachweis* n = Get_Nachweis(group, 0);
    EXPECT_EQ(n->header.id, 1);
    EXPECT_EQ(n->typ, 12);
    EXPECT_STREQ(n->header.comment, "Notiz");
    EXPECT_EQ(n->header.type & 7, 7);
    EXPECT_TRUE(Get_Nachweis(group, 1)->header.type & NACHWEIS_OFF);
    Extremierung* e1 = Get_Extremierung(n, 0);
    EXPECT_EQ(Get_ExtremierungTerm(e1, 1)->object, a);
    EXPECT_DOUBLE_EQ(Get_ExtremierungTerm(e1, 0)->f1, 1.35);
    EXPECT_TRUE(e1->header.type & SITUATION_AUSSERGEWOEHNLICH);  // the accidental action
    Extremierung* e2 = Get_Extremierung(n, 1);
    EXPECT_EQ(e2->header.type & 0xFFFFF, 0x20002);
    EXPECT_EQ(Get_ExtremierungTerm(e2, 0)->object, i3);
    EXPECT_DOUBLE_EQ(Get_ExtremierungTerm(e2, 0)->f3, 0.7);
    Lastkollektiv* lk = Get_Lastkollektiv(n, 0);
    EXPECT_EQ(lk->header.id, 1000001);
    EXPECT_TRUE(lk->header.type & SITUATION_AUSSERGEWOEHNLICH);
    EXPECT_DOUBLE_EQ(Get_LastkollektivTerm(lk, 0)->f2, 1.0);
    ASSERT_EQ(Count_Lastkollektivgruppen(n), 1);
    Lastkollektivgruppe* rule = Get_Lastkollektivgruppe(n, 0);
    EXPECT_EQ(rule->header.id, 1000003);
    EXPECT_EQ(Get_Lkom_Regel(rule)->sw[4], 1);
    EXPECT_EQ(Get_Nachweisdaten(n)->ints[3], 5);
}

TEST_F(NachweiseSection, HookNumbersCollectivesFromOne)
{
    build();
    const std::string text = write_section();
    Set_Nachweis_Reader_Hook([](Nachweis* n) { return n->typ == 12 ? 1 : 0; });
    ASSERT_EQ(read_section(text), 1);
    Set_Nachweis_Reader_Hook(nullptr);
    Nachweis* n = Get_Nachweis(Current_Nachweisgruppe, 0);
    EXPECT_EQ(Get_Lastkollektiv(n, 0)->header.id, 1);
    EXPECT_EQ(Get_Lastkollektivgruppe(n, 0)->header.id, 3);
}

TEST_F(NachweiseSection, DamagedSectionsKeepThePreviousChecks)
{
    build();
    const std::string good = write_section();
    Nachweisgruppe* before = Current_Nachweisgruppe;
    std::string missing_case = good;
    missing_case.replace(missing_case.find(" -3 1.000000"), 3, " -4");
    std::string version6 = good;
    version6.replace(version6.find("\n5\n"), 3, "\n6\n");
    std::string version2 = good;
    version2.replace(version2.find("\n5\n"), 3, "\n2\n");
    const std::pair<const char*, std::string> cases[] = {
        {"term on a load case that is not there", missing_case},
        {"version 6", version6},
        {"version 2", version2},
        {"no keyword", "NACHWEISE-2001 1\n5\n"},
    };
    for (const auto& [what, text] : cases) {
        EXPECT_EQ(read_section(text), 0) << what;
        EXPECT_EQ(Current_Nachweisgruppe, before) << what;
    }
    // Every prefix that ends before the last check's comment block is damaged
    // (the trailer itself is optional).
    const size_t trailer = good.find("TXB0\nSnow:");
    for (size_t n = 0; n < trailer; n += 5) {
        ASSERT_EQ(read_section(good.substr(0, n)), 0) << "prefix of " << n;
        ASSERT_EQ(Current_Nachweisgruppe, before);
    }
    EXPECT_EQ(write_section(), good);
}

TEST_F(NachweiseSection, TrailerOfOlderVersionsAndTheSnowFlag)
{
    const std::string v3 = "\nNACHWEISE-2003 0\n3\nSnow: 1\nPara: 2 3 1.40 1.20 1.30 1.00 1.60 1.25 1.50 1.15\n";
    ASSERT_EQ(read_section(v3), 1);
    EXPECT_TRUE(Get_Exchange_Settings()->options & 4);
    auto* p = static_cast<Gruppenparameter*>(Current_Nachweisgruppe->data);
    EXPECT_EQ(p->i[0], 1);
    EXPECT_EQ(p->i[1], 2);
    EXPECT_DOUBLE_EQ(p->r[0], 1.40);
    EXPECT_DOUBLE_EQ(p->r[6], 1.60);  // R7 stands before R5
    EXPECT_DOUBLE_EQ(p->r[4], 1.50);
    EXPECT_DOUBLE_EQ(p->r[17], 300);  // the rest keeps its defaults
    // Version 5 without "more:": the whole block goes back to its defaults.
    const std::string v5 =
        "\nNACHWEISE-2003 0\n5\nSnow: 0\nPara: 2 3 1.40 1.20 1.30 1.00 1.60 1.25 1.50 1.15\nHolz: 0 1 1 1 1 1 1 1\n";
    ASSERT_EQ(read_section(v5), 1);
    EXPECT_FALSE(Get_Exchange_Settings()->options & 4);
    p = static_cast<Gruppenparameter*>(Current_Nachweisgruppe->data);
    EXPECT_EQ(p->i[1], 4);
    EXPECT_DOUBLE_EQ(p->r[0], 1.5);
}

TEST(NachweiseBlocks, ArgsAndStateRoundTrip)
{
    NchwArgs a = {0x80, {7, 5, -1, -1, -1, -1, -1, -1}, 0};
    const std::string text = Capture_Text([&](FILE* f) { return Write_Nachweise_Args(f, &a); });
    EXPECT_EQ(text, "\nNACHWEISE-ARGS 0\n128\n7 5 -1 -1\n-1 -1 -1 -1\n");
    NchwArgs back = *Get_Default_Nachweise_Args();
    TextStream in(text);
    ASSERT_EQ(Read_Nachweise_Args(in, &back), 1);
    EXPECT_EQ(back.numbers[1], 5);
    TextStream cut(text.substr(0, text.size() - 4));
    NchwArgs kept = back;
    EXPECT_EQ(Read_Nachweise_Args(cut, &kept), 0);
    EXPECT_EQ(kept.numbers[0], 7);

    NchwEditorState s{};
    s.features = 3;
    s.defaults[4] = 1;
    std::snprintf(s.catalogue, sizeof s.catalogue, "nachweis.def");
    std::snprintf(s.host, sizeof s.host, "Tr\x84ger");
    s.value3 = 9;
    const std::string st = Capture_Text([&](FILE* f) { return Write_Nachweise_State(f, &s); });
    NchwEditorState sb{};
    TextStream sin(st);
    ASSERT_EQ(Read_Nachweise_State(sin, &sb), 1);
    EXPECT_EQ(sb.defaults[4], 1);
    EXPECT_EQ(sb.value3, 9);
    EXPECT_STREQ(sb.catalogue, "nachweis.def");
    EXPECT_STREQ(sb.host, "Tr\x84ger");
    TextStream scut(st.substr(0, st.find("9\n")));
    EXPECT_EQ(Read_Nachweise_State(scut, &sb), 0);
}

}  // namespace
