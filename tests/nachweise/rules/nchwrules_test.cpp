// Rows of extremisation rules: standard factors by check type, user-defined
// rules by superposition rule and special actions, automatic Eurocode
// rules, and the load-collective tables.
#include "nachweise/rules/nchwstd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/rules/nchwlktab.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/rules/nchwudef.h"
#include "nachweise/checks/nchwupdate.h"
#include "nachweise/model/nchwval.h"

namespace {

// number is the id that appears in the result rows. It is independent of the position in the list,
// which decides the load case number.
struct Action {
    int number;
    int kind;
    int type;
    int duration = 0;
};

// One load case per action, numbered 10 times the action's position.
void Fill(const std::vector<Action>& actions)
{
    Init_NchwEinwirkung_List(static_cast<int>(actions.size()));
    for (const Action& a : actions) Add_NchwEinwirkung(a.number, "E", nullptr, a.kind, a.type, 0, a.duration, 0);
    Init_NchwOrdner_List(0);
    Init_NchwLastfall_List(static_cast<int>(actions.size()));
    // A load case refers to its action by zero-based position, not by number. For the actions 1,
    // 2, 3, 99-kind last, load case 30 carries index 2.
    for (size_t i = 0; i < actions.size(); ++i) Add_NchwLastfall(10 * (static_cast<int>(i) + 1), "LF", nullptr, static_cast<int>(i), 0);
    Init_NchwImperfektion_List(0);
    // Linking comes last, when actions, folders, load cases and imperfections are all in place.
    Link_Nchw_Object_Lists();
}

// One rule number serves both factors and combinations, and ls sets both the check kind and the
// limit state. A test that needs them to differ must change the field afterwards. Bit 1 of
// extr_mask is what lets standard rows be built.
NchwTyp Type(int id, int factor_rule, int ls = 1, int comb = 2)
{
    NchwTyp t{};
    t.id = id;
    t.check_kind = ls;
    t.factor_limit_state = ls;
    t.factor_combination = comb;
    t.combination_rule = factor_rule;
    t.factor_rule = factor_rule;
    t.calc_mode = 1;
    t.extr_mask = 1;
    t.lkom_mask = 1;
    t.char_factor = 1.0;
    return t;
}

// check keeps only a pointer to the member typ. Tests can thus change typ after linking it and the
// check sees the change, and typ outlives the checks freed in TearDown.
class Rules : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_NachweisVal_Defaults();
        Reset_Nchw_Settings();
        Set_Udef_Quiet(1);
        check = New_NchwNachweis();
    }
    void TearDown() override
    {
        Free_NchwNachweise();
        Reset_Nchw_Settings();
        Set_Udef_Quiet(0);
        // Some tests set the editor flags to 43. They are set to 31 here for every test, so that
        // no setting carries over.
        Set_Nachweis_Editor_Flags(31);
    }
    // The caller owns the returned array, so it is copied into a vector and released with free. A
    // null result gives an empty vector, because the range then has length 0 whatever n says.
    std::vector<NchwExtrRow> standard()
    {
        int n = 0, rule = -7, basis = -7, ls = -7, comb = -7;
        NchwExtrRow* rows = Get_Standard_Extremierung(check, &n, &rule, &basis, &ls, &comb);
        std::vector<NchwExtrRow> out(rows, rows + (rows ? n : 0));
        std::free(rows);
        return out;
    }
    NchwTyp typ{};
    NchwNachweis* check = nullptr;
};

TEST_F(Rules, Din1055UltimateWithTheThirdGammaChoiceLeavesOutAccidentalActions)
{
    typ = Type(50, 1);
    check->typ = &typ;
    Nchw_Settings.gamma_choice = 3;
    Fill({{1, 1, 0}, {2, 2, 0}, {3, 99, 0}});
    const std::vector<NchwExtrRow> rows = standard();
    // Three actions go in and two rows come out: the one of kind 99 is left out, not kept with
    // zero factors.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_DOUBLE_EQ(rows[0].gamma_sup, 1.05);
    EXPECT_DOUBLE_EQ(rows[0].gamma_inf, 0.95);
    EXPECT_EQ(rows[1].id, 2);
    EXPECT_DOUBLE_EQ(rows[1].gamma_sup, 1.5);
    EXPECT_DOUBLE_EQ(rows[1].psi_dom, 1.0);
    // psi_dom applies when the action leads and psi_sub when it accompanies, here 1.0 against 0.7
    // for an imposed load of type 0.
    EXPECT_DOUBLE_EQ(rows[1].psi_sub, 0.7);
}

TEST_F(Rules, CharacteristicRuleTakesAccidentalAndSeismicActions)
{
    typ = Type(50, 8);
    check->typ = &typ;
    Fill({{1, 1, 0}, {3, 99, 0}, {4, 100, 0}});
    const std::vector<NchwExtrRow> rows = standard();
    // Under rule 8 the kinds 99 and 100 do get rows. Rows keep the order of the list, so index 1
    // is action 3 and index 2 is action 4.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[1].gamma_sup, 1.0) << "column 5 of gamma_altenorm_allways_sup";
    EXPECT_DOUBLE_EQ(rows[2].psi_dom, 1.0);
}

TEST_F(Rules, EurocodeFatigueKeepsZeroRowsAndFatigueActionsGetPsiOne)
{
    typ = Type(43, 2);
    check->typ = &typ;
    // Fill passes 0 for the argument that marks an action as fatigue-relevant, so this list is
    // built by hand.
    Init_NchwEinwirkung_List(3);
    Add_NchwEinwirkung(1, "G", nullptr, 1, 0, 0, 0, 0);
    Add_NchwEinwirkung(2, "Q", nullptr, 2, 5, 0, 0, 0);  // roofs: psi1 = psi2 = 0
    Add_NchwEinwirkung(3, "F", nullptr, 2, 0, 1, 0, 0);  // fatigue-relevant
    const std::vector<NchwExtrRow> rows = standard();
    ASSERT_EQ(rows.size(), 2u) << "the roof action with both psi 0 is skipped by the row builder";
    EXPECT_EQ(rows[1].id, 3);
    EXPECT_DOUBLE_EQ(rows[1].psi_dom, 1.0);
    EXPECT_DOUBLE_EQ(rows[1].psi_sub, 1.0);
}

TEST_F(Rules, TypeWithoutLinearExtremisationGivesNoRows)
{
    typ = Type(50, 1);
    // The mask replaces the 1 set by Type, so the bit for linear extremisation is off.
    typ.extr_mask = 2;
    check->typ = &typ;
    Fill({{1, 1, 0}});
    EXPECT_TRUE(standard().empty());
}

TEST_F(Rules, UserDefinedRowsBySituation)
{
    typ = Type(50, 1);
    check->typ = &typ;
    Fill({{1, 1, 0}, {2, 2, 0}, {3, 99, 0}, {4, 99, 0}});
    int ne = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    // The flag marks the actions for the user-defined rows. It belongs to the list entries, so it
    // must be set again after each Fill.
    for (int i = 0; i < ne; ++i) ew[i].flag = 1;
    int n = 0;
    NchwExtrRow* rows = Build_Udef_Extremierung(check, &n, 1, 0, 1, 0, 1);
    ASSERT_NE(rows, nullptr);
    // Both accidental actions are included, unlike in the standard rows for the third gamma
    // choice. Rows that are zero throughout also stay, so one row per marked action results.
    ASSERT_EQ(n, 4) << "rows with all factors 0 come out too";
    EXPECT_DOUBLE_EQ(rows[0].gamma_sup, Nchw_Val.DIN1045_gamma_sup1_linear_spe1[0]);
    EXPECT_DOUBLE_EQ(rows[1].psi_dom, Nchw_Val.DIN1045_psi_1[0]);
    EXPECT_DOUBLE_EQ(rows[1].psi_sub, Nchw_Val.DIN1045_psi_2[0]);
    std::free(rows);
    // Only the last argument differs from the call above. The count is set back to 0 along with
    // the null result, so the old 4 can't be taken for a valid length.
    EXPECT_EQ(Build_Udef_Extremierung(check, &n, 1, 0, 1, 0, 3), nullptr) << "variant 3 gives no rows";
    EXPECT_EQ(n, 0);
    // Snow above 1000 m switches the DIN 1055-100 psi sets to their snow variants.
    Nchw_Settings.snow = 1;
    Fill({{1, 1, 0}, {2, 2, 6}});
    // Fill has built the lists anew, so the entry pointer from the first list must be fetched
    // again.
    ew = Nchw_Einwirkungen(&ne);
    for (int i = 0; i < ne; ++i) ew[i].flag = 1;
    rows = Build_Udef_Extremierung(check, &n, 1, 0, 2, 2, 0);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(rows[1].psi_dom, 0.5) << "DIN1045_psi_1snow of snow";
    EXPECT_DOUBLE_EQ(rows[1].psi_sub, 0.2) << "DIN1045_psi_2snow of snow";
    std::free(rows);
}

TEST_F(Rules, RowComparisonIsExact)
{
    NchwExtrRow a[2] = {{1, 1, 0.7, 1.5, 0}, {2, 1, 1, 1.35, 1}};
    NchwExtrRow b[2] = {{1, 1, 0.7, 1.5, 0}, {2, 1, 1, 1.35, 1}};
    EXPECT_EQ(Compare_Extremierung_Rows(a, 2, b, 2), 0);
    // One field of one row changes by 0.01, from 0.70 to 0.71, and that is enough for the result
    // 1. No tolerance is applied, in contrast to a comparison of rounded factors.
    b[0].psi_sub = 0.71;
    EXPECT_EQ(Compare_Extremierung_Rows(a, 2, b, 2), 1);
    EXPECT_EQ(Compare_Extremierung_Rows(nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(Compare_Extremierung_Rows(a, 2, b, 1), 1);
}

TEST_F(Rules, AutomaticEurocodeRulesComeFirstInTheirOrder)
{
    typ = Type(60, 2);
    typ.calc_mode = 1;
    check->typ = &typ;
    check->flags = 1;
    Set_Nachweis_Editor_Flags(43);
    Nchw_Settings.auto_mask = 15;
    Fill({{1, 1, 0}, {2, 2, 6}, {3, 99, 0}, {4, 100, 0}});
    // The user's rule exists before the update. It must survive and end up behind the automatic
    // ones with number 5, its name still empty.
    NchwExtremierung* user = Append_NchwExtremierung(check);
    user->factor_mode = 2;
    // Appending doesn't relieve the caller of the count, so the test sets it to match the list.
    check->n_extr = 1;
    ASSERT_EQ(Nachweis_Uses_Auto_Extremierungen(check), 1);
    EXPECT_EQ(Update_Nachweis_Factors(), 0);
    std::vector<std::string> names;
    for (NchwExtremierung* e = check->extr_head; e; e = e->next) names.push_back(Trim_Blanks(e->name));
    EXPECT_EQ(names, (std::vector<std::string>{"automatisch (suv Bs)", "automatisch (ag Bs)", "automatisch (NdT)",
                                               "automatisch (Erdbeben)", ""}));
    EXPECT_EQ(check->n_extr, 5);
    EXPECT_EQ(check->extr_tail->number, 5);
    const NchwExtremierung* ndt = check->extr_head->next->next;
    // The row is looked up by action number rather than by position. The found flag keeps the test
    // from passing when there is no such row and the checks inside never run.
    bool found = false;
    for (int r = 0; r < ndt->row_count; ++r)
        if (ndt->rows[r].id == 2) {
            found = true;
            EXPECT_DOUBLE_EQ(ndt->rows[r].gamma_sup, 2.3);
            EXPECT_DOUBLE_EQ(ndt->rows[r].gamma_inf, 0.0);
            EXPECT_DOUBLE_EQ(ndt->rows[r].psi_dom, 1.0);
        }
    EXPECT_TRUE(found);
    // Type 43 never gets automatic rules.
    typ.id = 43;
    // The type is changed through the fixture's member while flags, settings and rule stay as they
    // were, so the id alone decides.
    EXPECT_EQ(Nachweis_Uses_Auto_Extremierungen(check), 0);
}

TEST_F(Rules, OnlyTheSuvRuleWithoutSpecialActions)
{
    typ = Type(60, 2);
    check->typ = &typ;
    Set_Nachweis_Editor_Flags(43);
    // The mask is the same as in the test before. With neither snow nor accidental or seismic
    // actions in the list, just one of the four automatic rules is created.
    Nchw_Settings.auto_mask = 15;
    Fill({{1, 1, 0}, {2, 2, 0}});
    Update_Nachweis_Factors();
    ASSERT_EQ(check->n_extr, 1);
    EXPECT_STREQ(Trim_Blanks(check->extr_head->name), "automatisch (suv Bs)");
    EXPECT_EQ(check->extr_head->number, 1);
    EXPECT_EQ(check->extr_head->row_count, 2);
}

TEST_F(Rules, NoLoadCaseMeansNoUpdate)
{
    typ = Type(50, 1);
    check->typ = &typ;
    Init_NchwEinwirkung_List(0);
    Init_NchwLastfall_List(0);
    NchwExtremierung* e = Append_NchwExtremierung(check);
    check->n_extr = 1;
    // The result is 0 here as well as after a successful update, so it doesn't tell whether
    // anything was done. The untouched row count does.
    EXPECT_EQ(Update_Nachweis_Factors(), 0);
    EXPECT_EQ(e->row_count, 0);
}

TEST_F(Rules, LoadCollectiveTableDin1055FavourablePermanent)
{
    typ = Type(50, 1);
    Fill({{1, 1, 0}, {2, 2, 0}});
    int nl = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    // work selects the load cases that enter the table, and flag chooses between the unfavourable
    // and the favourable gamma. With flag 0 the permanent load takes the gamma_inf1 set.
    lf[0].work = 1;
    lf[0].flag = 0;  // favourable
    lf[1].work = 1;
    int n = 0;
    // The fourth argument is the zero-based index of the leading action, so 1 means action 2. Its
    // factor is gamma times psi, 1.5 * 1.0 = 1.5.
    NchwLkomRow* rows = Create_Lkom_Table(&typ, &n, 1, 1, 1, 1, 0);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(rows[0].gamma, Nchw_Val.DIN1045_gamma_inf1_linear_norm[0]);
    EXPECT_EQ(rows[0].kind, 0);
    EXPECT_DOUBLE_EQ(rows[1].psi, 1.0) << "the leading action (index 1) takes psi_X";
    EXPECT_DOUBLE_EQ(rows[1].factor, 1.5);
    std::free(rows);
    // With index 0 leading, action 2 accompanies and takes psi0 instead: 1.5 * 0.7 = 1.05. The
    // earlier table was released first, since each call returns a new array for the caller to
    // free.
    rows = Create_Lkom_Table(&typ, &n, 1, 0, 1, 1, 0);
    EXPECT_DOUBLE_EQ(rows[1].factor, 1.5 * 0.7) << "accompanying: psi0";
    std::free(rows);
}

}  // namespace
