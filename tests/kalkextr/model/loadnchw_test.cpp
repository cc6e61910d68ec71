// Check model: creation flags, walks, unlinking of actions and load cases,
// accessor bounds, counts, point limits, flags and names.
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fixture : ::testing::Test {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* group = Create_Nachweisgruppe_Empty();
    Einwirkung* q = nullptr;
    Lastfall* lf1 = nullptr;
    Lastfall* lf2 = nullptr;
    void SetUp() override
    {
        q = Add_New_Einwirkung(set, 1, 2, 1, 1, 1, "Q", 0, nullptr);
        lf1 = Add_New_Lastfall(q, 1, 1, 1, "a", 0, nullptr, nullptr);
        lf2 = Add_New_Lastfall(q, 1, 2, 2, "b", 0, nullptr, nullptr);
    }
    void TearDown() override
    {
        Free_Nachweisgruppe(group);
        Free_Einwirkungsgruppe(set);
    }
};

}  // namespace

using CheckModel = Fixture;

TEST_F(CheckModel, CreationSetsTheGroupFlagAndDefaultData)
{
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 1, 1, "n", 12, nullptr);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->header.type, 0x10000000);
    EXPECT_EQ(n->descriptor, &Nachweisparameter_Ops);
    EXPECT_EQ(Get_Nachweis_Typ(n), 12);
    EXPECT_EQ(Get_Nachweis_NachweisTyp(n), nullptr);
    ASSERT_TRUE(Get_Nachweisdaten(n)->block);
    EXPECT_EQ(group->descriptor, &Gruppenparameter_Ops);
    ASSERT_TRUE(group->data);
    EXPECT_DOUBLE_EQ(static_cast<Gruppenparameter*>(group->data)->r[17], 300.0);
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe(0, 4, 44, "g", LKGRUPPE_LISTE, nullptr);
    ASSERT_TRUE(g && g->extremierung);
    EXPECT_EQ(g->extremierung->header.type, EXTREMIERUNG_LKGRUPPE);
    EXPECT_EQ(g->extremierung->header.id, 44);
    EXPECT_EQ(Get_Lastkollektivgruppe_Flags(g), 0x10000001);
    Free_Lastkollektivgruppe(g);
    Lastkollektivgruppe* unknown = Create_Lastkollektivgruppe(0, 1, 1, "x", 55, nullptr);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->ops, nullptr);
    EXPECT_EQ(Count_Lastkollektivgruppe_Lastkollektive(unknown), 0);
    Free_Lastkollektivgruppe(unknown);
}

TEST_F(CheckModel, ActivityFlagOnlyTouchesBitTwelve)
{
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0x20, 1, 1, "n", 0, nullptr);
    EXPECT_EQ(Is_Nachweis_Active(n), 1);
    EXPECT_EQ(Is_Nachweis_Active(nullptr), 0);
    int word = n->header.type;
    EXPECT_NE(Set_Nachweis_Active(&word, 1), 0);
    EXPECT_EQ(word, n->header.type);
    EXPECT_EQ(Set_Nachweis_Active(&word, 0), 1);
    EXPECT_EQ(word, n->header.type | 0x1000);
    EXPECT_EQ(Set_Nachweis_Active(&word, 0), 0);
    EXPECT_EQ(Set_Nachweis_Active(&word, 1), 0);
    EXPECT_EQ(word, n->header.type);
    n->header.type |= NACHWEIS_OFF;
    EXPECT_EQ(Is_Nachweis_Active(n), 0);
}

TEST_F(CheckModel, TermsNeedAnObjectAndUnlinkingRemovesOnlyThatObject)
{
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 1, 1, "n", 0, nullptr);
    Extremierung* ex = Create_Extremierung_in_Nachweis(n, 0, 1, 1, "e");
    EXPECT_EQ(Add_ExtremierungTerm(ex, TERM_EINWIRKUNG, nullptr, 1, 1, 1, 1), 0);
    EXPECT_EQ(Count_ExtremierungTerms(ex), 0);
    Add_ExtremierungTerm(ex, TERM_EINWIRKUNG, q, 1.5, 0, 0.7, 1);
    Add_ExtremierungTerm(ex, TERM_LASTFALL, lf1, 1.5, 0, 0.7, 1);
    Extremierung* sub = Create_Extremierung(0, 1, 1, "u");
    Add_Unterextremierung(ex, sub);
    Add_ExtremierungTerm(sub, TERM_EINWIRKUNG, q, 1, 1, 1, 1);
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 1, 1, 1, "k");
    Add_LastkollektivTerm(lk, TERM_EINWIRKUNG, q, 1, 1);
    Add_LastkollektivTerm(lk, TERM_LASTFALL, lf2, 1, 1);
    Unlink_Nachweisgruppe(group, q);
    EXPECT_EQ(Count_ExtremierungTerms(ex), 1);
    EXPECT_EQ(Get_ExtremierungTerm(ex, 0)->object, lf1);
    EXPECT_EQ(Count_ExtremierungTerms(sub), 0);
    EXPECT_EQ(Count_LastkollektivTerms(lk), 1);
    EXPECT_EQ(Get_LastkollektivTerm(lk, 0)->object, lf2);
    // A term that is not in the collective changes nothing.
    LastkollektivTerm* stranger = Create_LastkollektivTerm(lk, TERM_LASTFALL, lf1, 1, 1);
    Remove_LastkollektivTerm(lk, stranger);
    EXPECT_EQ(Count_LastkollektivTerms(lk), 1);
    Free_LastkollektivTerm(stranger);
}

TEST_F(CheckModel, WalkRemovingEveryCheckEmptiesTheGroup)
{
    for (int i = 0; i < 3; ++i) {
        Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, i, i, "n", 0, nullptr);
        Extremierung* ex = Create_Extremierung_in_Nachweis(n, 0, 1, 1, "e");
        Add_ExtremierungTerm(ex, TERM_LASTFALL, lf1, 1, 1, 1, 1);
        Add_Unterextremierung(ex, Create_Extremierung(0, 1, 1, "u"));
        Create_Lastkollektiv_in_Nachweis(n, 2, 1, 1, "k");
        Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(n, 0, 1, 1, "g", 0, nullptr);
        Lastkollektiv* member = Create_Lastkollektiv(2, 1, 1, "m");
        Add_LastkollektivTerm(member, TERM_LASTFALL, lf2, 1, 1);
        Add_Lastkollektiv_to_Gruppe(g, member);
        Create_Lkom_Regel_Gruppe_in_Nachweis(n, 0, 2, 2, "r", 100, nullptr);
    }
    EXPECT_EQ(Walk_Nachweise(group, [](Nachweis*, int*, void*) { return -1; }, nullptr), -1);
    EXPECT_EQ(Count_Nachweise(group), 0);
    EXPECT_EQ(Walk_Nachweise(group, [](Nachweis*, int*, void*) { return 1; }, nullptr), 0);
}

TEST_F(CheckModel, AccessorBoundsAndLookups)
{
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 1, 1, "n", 0, nullptr);
    Nachweisgruppe* other = Create_Nachweisgruppe_Empty();
    Nachweis* foreign = Create_Nachweis_in_Gruppe(other, 0, 2, 2, "f", 0, nullptr);
    EXPECT_EQ(Index_of_Nachweis(group, foreign), -1);
    Free_Nachweisgruppe(other);
    Create_Extremierung_in_Nachweis(n, 0, 3, 30, "drei");
    Create_Extremierung_in_Nachweis(n, 0, 1, 10, "eins");
    EXPECT_EQ(Get_Extremierung(n, 2), nullptr);
    EXPECT_EQ(Find_Extremierung(n, 1)->header.id, 10);
    EXPECT_EQ(Find_Extremierung_by_Id(n, 30)->header.number, 3);
    EXPECT_EQ(Find_Extremierung_by_Name(n, "eins")->header.number, 1);
    Sort_Extremierungen(n);
    EXPECT_EQ(Get_Extremierung(n, 0)->header.number, 1);
    Lastkollektiv* lk = Create_Lastkollektiv(2, 1, 1, "k");
    EXPECT_EQ(Insert_Lastkollektiv_at(n, 1, lk), 0);
    EXPECT_EQ(Insert_Lastkollektiv_at(n, 0, lk), 1);  // count: appends
    EXPECT_EQ(Swap_Lastkollektive(n, 0, 1), 0);
    EXPECT_EQ(Count_Lastkollektive(nullptr), 0);
    EXPECT_EQ(Get_Lastkollektivgruppe(nullptr, 0), nullptr);
}

TEST_F(CheckModel, CountsOfItemsAndExtraSubExtremisations)
{
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 1, 1, "n", 0, nullptr);
    for (int subs = 0; subs < 4; ++subs) {
        Extremierung* ex = Create_Extremierung_in_Nachweis(n, 0, subs, subs, "e");
        for (int s = 0; s < subs; ++s) Add_Unterextremierung(ex, Create_Extremierung(0, s, s, "u"));
    }
    Create_Lastkollektiv_in_Nachweis(n, 2, 1, 1, "k");
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(n, 0, 1, 1, "g", 0, nullptr);
    Add_Lastkollektiv_to_Gruppe(g, Create_Lastkollektiv(2, 1, 1, "a"));
    Add_Lastkollektiv_to_Gruppe(g, Create_Lastkollektiv(2, 2, 2, "b"));
    EXPECT_EQ(Count_Nachweis_Items(n, 0x1000), 0 + 0 + 1 + 2);
    EXPECT_EQ(Count_Nachweis_Items(n, 1 | 2 | 4), 4 + 1 + 1);
    EXPECT_EQ(Count_Nachweisgruppe_Items(group, 0x1007), 9);
    EXPECT_EQ(Count_Nachweis_Gruppen_Lastkollektive(n), 2);
    EXPECT_EQ(Find_Lastkollektivgruppe_Lastkollektiv(g, 2)->header.name, std::string("b"));
    EXPECT_EQ(Get_Lastkollektivgruppe_Lastkollektiv(g, 0)->nachweis, n);
}

TEST_F(CheckModel, PointLimitsOfTheCombinationBuffers)
{
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe(0, 1, 1, "g", 0, nullptr);
    // Without flag bit 0: c = 2 n (n + m) + 2 n^2 + 2 m^2.
    Lastkollektivgruppe_Ops plain = *g->ops;
    plain.flags = [](Lastkollektivgruppe*, const Lastkollektivgruppe_Ops*) { return 0; };
    g->ops = &plain;
    EXPECT_EQ(Max_Points_Lastkollektivgruppe(g, 6, 0), 1857684);
    EXPECT_EQ(Max_Points_Lastkollektivgruppe(nullptr, 6, 0), 0x7ffffff8);
    // With flag bit 0 the collectives' count counts: 3 x 11 + 2 x 121 = 275.
    g->ops = Default_Lastkollektivgruppe_Ops(0);
    for (int i = 0; i < 3; ++i) Add_Lastkollektiv_to_Gruppe(g, Create_Lastkollektiv(2, i, i, "k"));
    EXPECT_EQ(Max_Points_Lastkollektivgruppe(g, 11, 0), 0x7ffffff8 / (8 * 275 + 4));
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 1, 1, "n", 0, nullptr);
    EXPECT_EQ(Max_Points_Nachweis(n, 11, 0), 0x7ffffff8);
    Add_Lastkollektivgruppe(n, g);
    g->nachweis = n;
    EXPECT_EQ(Max_Points_Nachweisgruppe(group, 11, 0), 0x7ffffff8 / (8 * 275 + 4));
}

TEST_F(CheckModel, ExtremisationPathsAndSituations)
{
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 1, 1, "n", 0, nullptr);
    Extremierung* e3 = Create_Extremierung_in_Nachweis(n, SITUATION_ERDBEBEN, 3, 3, "e");
    Extremierung* s1 = Create_Extremierung(SITUATION_AUSSERGEWOEHNLICH, 1, 1, "s");
    Extremierung* s2 = Create_Extremierung(0, 2, 2, "t");
    Add_Unterextremierung(e3, s1);
    Add_Unterextremierung(s1, s2);
    char buf[32] = "junk";
    Format_Extremierung_Name(buf, sizeof buf, s2);
    EXPECT_STREQ(buf, "3/1/2");
    Format_Extremierung_Name(buf, 4, s2);
    EXPECT_STREQ(buf, "3/1");
    Format_Extremierung_Name(buf, sizeof buf, nullptr);
    EXPECT_STREQ(buf, "");
    EXPECT_NE(Is_Extremierung_Erdbeben(e3), 0);
    EXPECT_EQ(Is_Extremierung_Aussergewoehnlich(e3), 0);
    EXPECT_NE(Is_Extremierung_Aussergewoehnlich(s1), 0);
    Remove_Unterextremierung(e3, s1);
    EXPECT_EQ(Count_Unterextremierungen(e3), 0);
}

TEST_F(CheckModel, CopiedCollectiveOwnsItsTermsAndKeepsItsOwners)
{
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 1, 1, "n", 0, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 2, 5, 6, "k");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, lf1, 1.35, 1);
    lk->params.ints[2] = 4;
    Lastkollektiv* c = Copy_Lastkollektiv(lk);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->nachweis, n);
    EXPECT_EQ(c->params.ints[2], 4);
    ASSERT_EQ(Count_LastkollektivTerms(c), 1);
    EXPECT_EQ(Get_LastkollektivTerm(c, 0)->owner, c);
    EXPECT_NE(Get_LastkollektivTerm(c, 0), Get_LastkollektivTerm(lk, 0));
    Free_Lastkollektiv(c);
}
