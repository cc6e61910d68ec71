// Load-collective group kinds: explicit lists and generation rules, their
// text forms, templates and the generation on first use.
#include "kalkextr/model/lkgruppe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Fixture : ::testing::Test {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* checks = Create_Nachweisgruppe_Empty();
    Nachweis* check = nullptr;
    Einwirkung* q = nullptr;
    Lastfall* lf4 = nullptr;
    Lastfall* imp3 = nullptr;
    void SetUp() override
    {
        q = Add_New_Einwirkung(set, 1, 2, 1, 2, 2, "Q", 0, nullptr);
        lf4 = Add_New_Lastfall(q, 1, 4, 4, "a", 0, nullptr, nullptr);
        Einwirkung* imp = Add_New_Einwirkung(set, 1, 2, 1, 9999999, 9999999, "Imperfektionen", 0, nullptr);
        imp->flags |= EINWIRKUNG_IMPERFECTIONS;
        imp3 = Add_New_Lastfall(imp, 1, 50003, 50003, "i", 0, nullptr, nullptr);
        check = Create_Nachweis_in_Gruppe(checks, 0, 1, 1, "n", 0, nullptr);
    }
    void TearDown() override
    {
        Free_Nachweisgruppe(checks);
        Free_Einwirkungsgruppe(set);
    }
    FILE* text(const char* s)
    {
        FILE* f = std::tmpfile();
        std::fputs(s, f);
        std::rewind(f);
        return f;
    }
    static std::string contents(FILE* f)
    {
        std::rewind(f);
        std::string s;
        int c;
        while ((c = std::fgetc(f)) != EOF) s += char(c);
        return s;
    }
};

int g_generations = 0;
int fake_generator(Lastkollektivgruppe*, Lkom_Regel* rule, int)
{
    ++g_generations;
    rule->generated = Create_Lastkollektivliste_Sized(0);
    rule->state |= 1;
    return 0;
}

}  // namespace

using LkGruppe = Fixture;

TEST_F(LkGruppe, ExplicitListRoundTripSwapsFactorsOnlyInTheFile)
{
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 7, 100, "g", 0, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv(2 | SITUATION_ERDBEBEN, 5, 0, "Kombi 5");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, lf4, 1.35, 0.5);
    Add_LastkollektivTerm(lk, TERM_LASTFALL, imp3, 1.0, 2.0);
    ASSERT_EQ(Add_Lastkollektiv_to_Gruppe(g, lk), 1);
    FILE* f = std::tmpfile();
    ASSERT_EQ(g->ops->write(f, g, g->data, g->ops), 1);
    EXPECT_EQ(contents(f), "1 /\n5 512 2 'Kombi 5' /\n4 0.500000 1.350000 /\n50003 2.000000 1.000000 /\n");
    std::rewind(f);
    auto* list = static_cast<Lastkollektivliste*>(Read_Lastkollektivliste(f, g, set));
    std::fclose(f);
    ASSERT_TRUE(list);
    ASSERT_EQ(Count_Lastkollektivliste(list), 1);
    Lastkollektiv* back = Get_Lastkollektivliste_Item(list, 0);
    EXPECT_EQ(back->header.number, 5);
    EXPECT_EQ(back->header.id, 100);  // group ID + position
    EXPECT_EQ(back->header.type, 2 | SITUATION_ERDBEBEN);
    EXPECT_STREQ(back->header.name, "Kombi 5");
    EXPECT_EQ(back->nachweis, check);
    EXPECT_EQ(back->gruppe, g);
    ASSERT_EQ(Count_LastkollektivTerms(back), 2);
    EXPECT_DOUBLE_EQ(Get_LastkollektivTerm(back, 0)->f1, 1.35);
    EXPECT_DOUBLE_EQ(Get_LastkollektivTerm(back, 0)->f2, 0.5);
    EXPECT_EQ(Get_LastkollektivTerm(back, 1)->object, imp3);
    Free_Lastkollektivliste(list);
}

// A collective of the timber check types carries a parameter list (no
// integers, gamma_M, kmod, the second gamma_M) and is closed by " / #EOF";
// its terms follow that line.
TEST_F(LkGruppe, TimberCollectiveWithParametersIsReadWithItsTerms)
{
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 7, 10, "g", 0, nullptr);
    FILE* f = text("1 /\n    1 0 1 'LK 1 (auto)' 1 /\n    0 3 0 1.300000 0.800000 1.250000 \n / #EOF\n"
                   "        4 1.000000 1.350000 /\n");
    auto* list = static_cast<Lastkollektivliste*>(Read_Lastkollektivliste(f, g, set));
    std::fclose(f);
    ASSERT_TRUE(list);
    ASSERT_EQ(Count_Lastkollektivliste(list), 1);
    Lastkollektiv* lk = Get_Lastkollektivliste_Item(list, 0);
    EXPECT_DOUBLE_EQ(Get_KWXParam_Double(&lk->params, 0), 1.3);
    EXPECT_DOUBLE_EQ(Get_KWXParam_Double(&lk->params, 1), 0.8);
    EXPECT_DOUBLE_EQ(Get_KWXParam_Double(&lk->params, 2), 1.25);
    ASSERT_EQ(Count_LastkollektivTerms(lk), 1);
    EXPECT_EQ(Get_LastkollektivTerm(lk, 0)->object, lf4);
    EXPECT_DOUBLE_EQ(Get_LastkollektivTerm(lk, 0)->f1, 1.35);
    Free_Lastkollektivliste(list);
}

TEST_F(LkGruppe, ReadingResolvesImperfectionsAndActionFlags)
{
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 7, 10, "g", 0, nullptr);
    FILE* f = text("2 /\n1 0 1 'imp  ' /\n-3 1.0 1.5 /\n2 257 1 'act' /\n2 1.0 1.35 /\n");
    auto* list = static_cast<Lastkollektivliste*>(Read_Lastkollektivliste(f, g, set));
    std::fclose(f);
    ASSERT_TRUE(list);
    Lastkollektiv* a = Get_Lastkollektivliste_Item(list, 0);
    EXPECT_STREQ(a->header.name, "imp");
    EXPECT_EQ(Get_LastkollektivTerm(a, 0)->object, imp3);
    Lastkollektiv* b = Get_Lastkollektivliste_Item(list, 1);
    EXPECT_EQ(b->header.type, 1 | SITUATION_AUSSERGEWOEHNLICH);
    EXPECT_EQ(b->header.id, 11);
    EXPECT_EQ(Get_LastkollektivTerm(b, 0)->object, q);
    EXPECT_EQ(Get_LastkollektivTerm(b, 0)->kind, TERM_EINWIRKUNG);
    Free_Lastkollektivliste(list);
}

TEST_F(LkGruppe, ReadingFailuresGiveNothing)
{
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 7, 10, "g", 0, nullptr);
    const char* damaged[] = {
        "1 /\n1 0 1 'x' /\n99 1 1 /\n",        // load case missing
        "1 /\n1 0 1 'x' /\n-8 1 1 /\n",        // imperfection missing
        "1 /\n1 1 1 'x' /\n5 1 1 /\n",         // action missing
        "2 /\n1 0 1 'x' /\n4 1 1 /\n",         // second collective missing
        "1 /\n1 0 2 'x' /\n4 1 1 /\n4 1\n",    // term line cut short
    };
    for (const char* d : damaged) {
        FILE* f = text(d);
        EXPECT_EQ(Read_Lastkollektivliste(f, g, set), nullptr) << d;
        std::fclose(f);
    }
}

TEST_F(LkGruppe, RuleFromTemplateDerivesItsValues)
{
    Lkom_Regel_Row rows[3] = {{1, 2, {0.5f, 1, 1, 1}}, {3, 4, {1, 1, 1, 1}}, {5, 6, {2, 2, 2, 2}}};
    const int opts[1][4] = {{1, 2, 3, 4}};
    Lkom_Regel_Vorlage v = {0x1B, 0x0C, 0x2, 0x4, 1, 1, 1, {3, 4}, rows, rows + 1, rows + 2, 1, opts};
    Lastkollektivgruppe* g = Create_Lkom_Regel_Gruppe_in_Nachweis(check, 0, 3, 3, "r", 0, &v);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kind, LKGRUPPE_REGEL);
    Lkom_Regel* r = Get_Lkom_Regel(g);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value[0], 2);  // lowest set bit of 0x0C
    EXPECT_EQ(r->value[1], 1);  // bit 1 without bit 0
    EXPECT_EQ(r->value[2], 2);  // bit 2
    EXPECT_EQ(r->sw[0], 1);
    EXPECT_EQ(r->sw[1], 1);
    EXPECT_EQ(r->sw[2], 1);
    EXPECT_EQ(r->sw[3], 1);     // bit 2 clear
    EXPECT_EQ(r->sw[4], 0);     // bit 4 set
    EXPECT_EQ(r->option[1], 4);
    EXPECT_EQ(r->rows[2].a, 5);
    // The standard template.
    Lastkollektivgruppe* s = Create_Lkom_Regel_Gruppe_in_Nachweis(check, 0, 4, 4, "s", 0, nullptr);
    Lkom_Regel* d = Get_Lkom_Regel(s);
    EXPECT_EQ(d->value[0], 0);
    EXPECT_EQ(d->value[1], 0);
    EXPECT_EQ(d->value[2], 0);
    EXPECT_EQ(d->sw[3], 1);
    EXPECT_EQ(d->sw[4], 1);
    // Resizing keeps the leading rows of each block.
    ASSERT_EQ(Resize_Lkom_Regel(r, 0, 2, 0, 1), 1);
    EXPECT_EQ(r->rows[0].a, 1);
    EXPECT_EQ(r->rows[1].a, 0);
    EXPECT_EQ(r->rows[2].a, 5);
    EXPECT_EQ(r->option_rows, nullptr);
}

TEST_F(LkGruppe, RuleTextRoundTripAndVersions)
{
    Lastkollektivgruppe* g = Create_Lkom_Regel_Gruppe_in_Nachweis(check, 0, 3, 3, "r", 0, nullptr);
    Lkom_Regel* r = Get_Lkom_Regel(g);
    ASSERT_EQ(Resize_Lkom_Regel(r, 1, 1, 1, 1), 1);
    r->option_rows[0][3] = 9;
    r->rows[1] = {7, 8, {0.25f, 0.5f, 0.75f, 1}};
    r->n_generated = 6;
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Lkom_Regel_Data(f, g, r, g->ops), 1);
    std::rewind(f);
    auto* back = static_cast<Lkom_Regel*>(Read_Lkom_Regel(f, g, set));
    std::fclose(f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->state, 0);
    EXPECT_EQ(back->version, 4);
    EXPECT_EQ(back->option_rows[0][3], 9);
    EXPECT_EQ(back->n_ip_rows, 1);
    EXPECT_EQ(back->rows[1].b, 8);
    EXPECT_FLOAT_EQ(back->rows[1].v[2], 0.75f);
    EXPECT_EQ(back->sw[4], r->sw[4]);
    Free_Lkom_Regel(back);
    FILE* v5 = text("5 0 0 0 0 0 0 0 0 1 1\n0 0 1 1 0\n");
    EXPECT_EQ(Read_Lkom_Regel(v5, g, set), nullptr);
    std::fclose(v5);
    FILE* v1 = text("1 0 0 -1 -1 -1 0 0 0 1\n");
    auto* old = static_cast<Lkom_Regel*>(Read_Lkom_Regel(v1, g, set));
    std::fclose(v1);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->version, 4);
    Free_Lkom_Regel(old);
}

TEST_F(LkGruppe, StaleRuleGeneratesOnFirstCountOnly)
{
    g_generations = 0;
    Set_Lkom_Generator(fake_generator);
    Lastkollektivgruppe* g = Create_Lkom_Regel_Gruppe_in_Nachweis(check, 0, 3, 3, "r", 0, nullptr);
    EXPECT_EQ(Count_Lastkollektivgruppe_Lastkollektive(g), 0);
    EXPECT_EQ(Count_Lastkollektivgruppe_Lastkollektive(g), 0);
    EXPECT_EQ(Get_Lastkollektivgruppe_Lastkollektiv(g, 0), nullptr);
    EXPECT_EQ(g_generations, 1);
    EXPECT_EQ(Get_Lastkollektivgruppe_Flags(g), 0x10000001);
    Set_Lkom_Generator(nullptr);
    // The kind check of the slots: a list record under the rule table answers nothing.
    EXPECT_EQ(Lkom_Regel_Ops.count(g, &Lastkollektivliste_Ops), 0);
}

TEST_F(LkGruppe, UnlinkingALoadCaseLeavesNoTermOfItInTheGroups)
{
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 7, 10, "g", 0, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv(2, 1, 1, "k");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, lf4, 1, 1);
    Add_LastkollektivTerm(lk, TERM_LASTFALL, imp3, 1, 1);
    Add_Lastkollektiv_to_Gruppe(g, lk);
    Lastkollektivgruppe* rule = Create_Lkom_Regel_Gruppe_in_Nachweis(check, 0, 8, 8, "r", 100, nullptr);
    Lkom_Regel* r = Get_Lkom_Regel(rule);
    r->generated = Create_Lastkollektivliste_Sized(0);
    Lastkollektiv* gen = Create_Lastkollektiv(2, 1, 1, "gen");
    Add_LastkollektivTerm(gen, TERM_LASTFALL, lf4, 1, 1);
    Item_List_Append(r->generated->lastkollektive, gen);
    r->state |= 1;
    Unlink_Nachweisgruppe(checks, lf4);
    ASSERT_EQ(Count_LastkollektivTerms(lk), 1);
    EXPECT_EQ(Get_LastkollektivTerm(lk, 0)->object, imp3);
    EXPECT_EQ(Count_LastkollektivTerms(gen), 0);
    // The load case can go now without leaving a dangling term behind.
    EXPECT_EQ(Delete_Lastfall(set, lf4), 1);
}
