// The load-collective generator on small object lists: the EN 1990 (6.10)
// combinations of one permanent and two variable actions with their
// factors, duplicates, groupings, alternative groups, imperfections, the
// maximum and the rule limits.
#include "nachweise/rules/nchwgen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/model/nchwval.h"

namespace {

NchwTyp Make_Type(int id, int factor_rule, int calc_mode)
{
    NchwTyp t{};
    t.id = id;
    t.check_kind = 1;
    t.factor_limit_state = 1;
    t.factor_combination = 1;
    t.combination_rule = factor_rule;
    t.factor_rule = factor_rule;
    t.calc_mode = calc_mode;
    t.extr_mask = 1;
    t.lkom_mask = 1;
    t.char_factor = 1.0;
    return t;
}

struct Action {
    int number;
    int kind;
    int type;
};

// One load case per action (numbers 10, 20, ...), no folders.
void Fill_Lists(const std::vector<Action>& actions, int imperfections = 0)
{
    Init_NchwEinwirkung_List(static_cast<int>(actions.size()));
    for (const Action& a : actions) Add_NchwEinwirkung(a.number, "E", nullptr, a.kind, a.type, 0, 0, 0);
    Init_NchwOrdner_List(0);
    Init_NchwLastfall_List(static_cast<int>(actions.size()));
    for (size_t i = 0; i < actions.size(); ++i) Add_NchwLastfall(10 * (static_cast<int>(i) + 1), "LF", nullptr, static_cast<int>(i), 0);
    Init_NchwImperfektion_List(imperfections);
    for (int i = 1; i <= imperfections; ++i) Add_NchwImperfektion(i, "Imp", nullptr);
    Link_Nchw_Object_Lists();
}

// A collective as "lf:product" terms, sorted by load case.
std::string Terms(const NchwLastkollektiv* l)
{
    std::string s;
    for (int r = 0; r < l->row_count; ++r) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%d:%.3f", r ? " " : "", l->rows[r].lastfall, l->rows[r].factor);
        s += buf;
    }
    return s;
}

std::set<std::string> Generated()
{
    std::set<std::string> out;
    for (NchwLastkollektiv* l = Get_Generated_Lkoms()->lkom_head; l; l = l->next) out.insert(Terms(l));
    return out;
}

class Generator : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_NachweisVal_Defaults();
        Set_Lkom_Generation_Limits(5000, 5000, 2000, 2000);
        check = New_NchwNachweis();
        check->typ = &typ;
        rule = New_NchwLkomRule(check);
        rule->check = check;
        check->n_rules = 1;
    }
    void TearDown() override
    {
        Reset_Generated_Lkoms();
        Free_NchwNachweise();
    }
    // Runs the rule with standard factors, persistent situation.
    void run(int p1, int leading_unfavourable)
    {
        const int params[8] = {p1, 0, 0, 0, 0, 0, leading_unfavourable, 1};
        std::copy(params, params + 8, rule->param);
        rule->option[0] = 1;
        rule->option[1] = 0;
        Load_Lkom_Rule_State(rule);
        Init_Lkom_Factor_Tables();
        Load_Lkom_Rule_Factors(rule);
        Do_Generate_Lkoms();
    }
    NchwTyp typ = Make_Type(60, 2, 1);
    NchwNachweis* check = nullptr;
    NchwLkomRule* rule = nullptr;
};

// G (permanent), Q1 imposed load of category A (psi0 = 0.7), Q2 wind
// (psi0 = 0.6); EN 1990 table A1.2(B): gamma_G 1.35 / 1.00, gamma_Q 1.5 / 0.
TEST_F(Generator, Eurocode610WithLeadingAndAccompanyingActions)
{
    Fill_Lists({{1, 1, 0}, {2, 2, 0}, {3, 2, 7}});
    run(1, 1);
    const std::set<std::string> expected = {
        // Q1 leading: 1.5; Q2 accompanying: 1.5 * 0.6 = 0.9.
        "10:1.000 20:1.500", "10:1.350 20:1.500", "10:1.000 20:1.500 30:0.900", "10:1.350 20:1.500 30:0.900",
        // Q2 leading: 1.5; Q1 accompanying: 1.5 * 0.7 = 1.05.
        "10:1.000 30:1.500", "10:1.350 30:1.500", "10:1.000 20:1.050 30:1.500", "10:1.350 20:1.050 30:1.500",
    };
    EXPECT_EQ(Generated(), expected);
    EXPECT_EQ(Get_Generated_Lkom_Count(), 8);
    EXPECT_EQ(Get_Generated_Lkoms()->n_lkom, 8);
    // Numbered without gaps, named and parametrised as generated collectives.
    int n = 1;
    for (NchwLastkollektiv* l = Get_Generated_Lkoms()->lkom_head; l; l = l->next, ++n) {
        EXPECT_EQ(l->number, n);
        EXPECT_EQ(std::string(Trim_Blanks(l->name)), "LK " + std::to_string(n) + " (auto)");
        EXPECT_EQ(std::strlen(l->name), 30u);
        EXPECT_EQ(l->param[0], 2);
        EXPECT_EQ(l->param[4], 1);
    }
    const NchwLastkollektiv* first = Get_Generated_Lkoms()->lkom_head;
    EXPECT_DOUBLE_EQ(first->rows[0].gamma, 1.0);
    EXPECT_DOUBLE_EQ(first->rows[0].psi, 1.0);
}

TEST_F(Generator, WithoutTheLeadingUnfavourableFilterDuplicatesAreDropped)
{
    Fill_Lists({{1, 1, 0}, {2, 2, 0}, {3, 2, 7}});
    run(1, 0);
    // Per leading action 2 x 2 x 2 combinations; the two with both variable
    // actions favourable (only G) come twice and are kept once.
    EXPECT_EQ(Get_Generated_Lkom_Count(), 14);
    EXPECT_EQ(Generated().size(), 14u);
    EXPECT_EQ(Generated().count("10:1.000"), 1u);
}

TEST_F(Generator, OneFreeLoadCaseWithZeroFavourableFactorGivesOneCollective)
{
    Fill_Lists({{2, 2, 0}});
    run(1, 0);
    EXPECT_EQ(Generated(), std::set<std::string>{"10:1.500"});
}

TEST_F(Generator, EffectModesAndGroupingsRestrictTheCombinations)
{
    Fill_Lists({{1, 1, 0}, {2, 2, 0}, {3, 2, 7}});
    // Load case 10 always unfavourable; 20 and 30 only together.
    NchwLkomRuleRow rows[3] = {{2, 10, 2, 0}, {2, 20, 3, 1}, {2, 30, 3, 1}};
    rule->rows = static_cast<NchwLkomRuleRow*>(std::malloc(sizeof rows));
    std::copy(rows, rows + 3, rule->rows);
    rule->row_count = 3;
    run(1, 0);
    EXPECT_EQ(Generated(), (std::set<std::string>{"10:1.350", "10:1.350 20:1.500 30:0.900",
                                                  "10:1.350 20:1.050 30:1.500"}));
}

TEST_F(Generator, CharacteristicCombinationsUseTheTypeFactor)
{
    typ.char_factor = 1.4;
    Fill_Lists({{1, 1, 0}, {2, 2, 0}});
    run(3, 0);
    // gamma_altenorm_allways_sup 1 / inf 1 for permanent, 0 for variable; times 1.4.
    EXPECT_EQ(Generated(), (std::set<std::string>{"10:1.400", "10:1.400 20:1.400"}));
}

TEST_F(Generator, TheRunStopsAboveTheMaximum)
{
    Set_Lkom_Generation_Limits(5000, 3, 2000, 2000);
    Fill_Lists({{1, 1, 0}, {2, 2, 0}, {3, 2, 7}});
    run(1, 0);
    EXPECT_EQ(Get_Generated_Lkom_Count(), 4);
    Store_Lkom_Rule(check, rule);
    EXPECT_EQ(rule->generated, -4) << "a count above the maximum is stored negated";
}

TEST_F(Generator, ImperfectionsInNonlinearChecks)
{
    typ.calc_mode = 2;
    Fill_Lists({{1, 1, 0}}, 2);
    // Several imperfections off, both signs on, also without imperfections off.
    const int params[8] = {1, 0, 0, 0, 0, 1, 0, 1};
    std::copy(params, params + 8, rule->param);
    Load_Lkom_Rule_State(rule);
    Init_Lkom_Factor_Tables();
    Load_Lkom_Rule_Factors(rule);
    Do_Generate_Lkoms();
    EXPECT_EQ(Generated(), (std::set<std::string>{"10:1.000 -1:1.000", "10:1.000 -1:-1.000", "10:1.000 -2:1.000",
                                                  "10:1.000 -2:-1.000", "10:1.350 -1:1.000", "10:1.350 -1:-1.000",
                                                  "10:1.350 -2:1.000", "10:1.350 -2:-1.000"}));
}

TEST(LkomCompare, ProductsWithinATolerance)
{
    NchwLkomRow ra{10, 0, 1, 1.35, 1.3500}, rb{10, 0, 1, 1.35, 1.3505}, rc{10, 0, 1, 1.35, 1.352};
    NchwLastkollektiv a{}, b{}, c{};
    a.rows = &ra; a.row_count = 1;
    b.rows = &rb; b.row_count = 1;
    c.rows = &rc; c.row_count = 1;
    EXPECT_EQ(Compare_Lkoms(&a, &b), 0);
    EXPECT_LT(Compare_Lkoms(&a, &c), 0);
    EXPECT_GT(Compare_Lkoms(&c, &a), 0);
}

TEST(LkomLimits, DerivedLimits)
{
    struct Case {
        int a, b, c, d, rule, max, third, direct;
    } cases[] = {{5000, 5000, 2000, 2000, 5000, 5000, 2000, 2000},
                 {500, 5000, 2000, 2000, 2000, 5000, 2000, 2000},
                 {0, 100, 2000, 2000, 0, 100, 100, 100}};
    for (const Case& k : cases) {
        Set_Lkom_Generation_Limits(k.a, k.b, k.c, k.d);
        int r, m, t, d;
        Get_Lkom_Generation_Limits(&r, &m, &t, &d);
        EXPECT_EQ(r, k.rule);
        EXPECT_EQ(m, k.max);
        EXPECT_EQ(t, k.third);
        EXPECT_EQ(d, k.direct);
    }
}

}  // namespace

// G and three independent variable actions (imposed load, snow, wind): a
// DIN 1055-100 rule gives as many collectives as the Eurocode rule whose
// factor sets are the DIN 1055-100 ones (per leading action 2 x 2 x 2, no
// duplicates), also for a type whose serviceability factor combination is
// 1; the fatigue sets belong to the fatigue check type only.
TEST_F(Generator, Din1055RuleGivesTheCollectivesOfTheEurocodeRuleWithItsFactors)
{
    typ.factor_combination = 1;
    Fill_Lists({{1, 1, 0}, {2, 2, 0}, {3, 2, 6}, {4, 2, 7}});
    typ.factor_rule = typ.combination_rule = 1;
    run(0, 1);
    const int din = Get_Generated_Lkom_Count();
    const std::set<std::string> din_set = Generated();
    EXPECT_EQ(din, 24);

    NchwValFactors& f = Nchw_Val;
    std::copy(std::begin(f.DIN1045_gamma_sup1_linear_norm), std::end(f.DIN1045_gamma_sup1_linear_norm),
              std::begin(f.Eurocode_gamma_sup1_norm));
    std::copy(std::begin(f.DIN1045_gamma_inf1_linear_norm), std::end(f.DIN1045_gamma_inf1_linear_norm),
              std::begin(f.Eurocode_gamma_inf1_norm));
    std::copy(std::begin(f.DIN1045_psi_X), std::end(f.DIN1045_psi_X), std::begin(f.Eurocode_psi_X));
    std::copy(std::begin(f.DIN1045_psi_0), std::end(f.DIN1045_psi_0), std::begin(f.Eurocode_psi_0));
    Reset_Generated_Lkoms();
    typ.factor_rule = typ.combination_rule = 2;
    run(1, 1);
    EXPECT_EQ(Get_Generated_Lkom_Count(), din);
    EXPECT_EQ(Generated(), din_set);

    // The fatigue check type keeps its own sets.
    Reset_NachweisVal_Defaults();
    Reset_Generated_Lkoms();
    typ.id = 33;
    typ.factor_rule = typ.combination_rule = 1;
    run(0, 1);
    EXPECT_LT(Get_Generated_Lkom_Count(), din);
}
