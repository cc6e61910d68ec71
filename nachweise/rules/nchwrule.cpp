// nchwrule.cpp - generation rules: factor part of their text form, defaults
// and limits, the standard rule, and the transfer of a rule into the
// generator's working state and back.
#include "nachweise/rules/nchwrule.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/rules/nchwgen.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/model/nchwsettings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Keeps generation rules in three forms and moves them between these: the text form in a file, the
// NchwLkomRule record, and the generator's working state with its marks on the model's actions,
// load cases and imperfections. Loading goes through Load_Lkom_Rule_State, then
// Init_Lkom_Factor_Tables, then Load_Lkom_Rule_Factors, because the last one needs the tables and
// the accidental and seismic marks set by the second. Store_Lkom_Rule goes the other way and calls
// Store_Lkom_Rule_Factors. The defaults below supply the last five parameters of a standard rule,
// and the limits beside them also decide how a stored result count is signed.
int g_defaults[5] = {0, 0, 0, 1, 1};
// The starting values already satisfy the order that Set_Lkom_Generation_Limits enforces: direct
// <= third <= maximum, and a positive rule limit is not below direct.
int g_rule_limit = 3000, g_maximum = 3000, g_third = 2000, g_direct = 100;

int min2(int a, int b) { return a < b ? a : b; }
}  // namespace

int Nchw_Lkom_Maximum() { return g_maximum; }

// ---- text form -------------------------------------------------------------

int Write_Lkom_Rule(std::FILE* f, const NchwLkomRule* r)
{
    if (!f || !r) return 0;
    // The header holds the load case count, the action count, the two options and the imperfection
    // count, in that order. The rows follow in a different order, actions first. A header "2 1 2 1
    // 0" is thus followed by one action row and then two load case rows. Read_Lkom_Rule depends on
    // both orders.
    std::fprintf(f, "%d %d %d %d %d\n", r->work[NCHW_FAC_LF], r->work[NCHW_FAC_EW], r->option[0], r->option[1],
                 r->work[NCHW_FAC_IP]);
    const int order[3] = {NCHW_FAC_EW, NCHW_FAC_LF, NCHW_FAC_IP};
    for (int k : order)
        for (int i = 0; i < r->work[k]; ++i) {
            const NchwFactorRow& w = r->factors[k][i];
            // %f writes six decimals, so a factor such as 0.12345678 comes back as 0.123457 after
            // a round trip.
            std::fprintf(f, " %d %d %f %f %f %f\n", w.number, w.enabled, w.psi_dom, w.psi_sub, w.gamma_sup,
                         w.gamma_inf);
        }
    // The stream's error flag is tested once after all prints, so an error noted at any of them
    // turns the result to 0.
    return std::ferror(f) ? 0 : 1;
}

// Replaces the factor part of an existing rule. Old factors are released and both options set to 1
// before reading, so a null file or an unreadable header returns 0 and leaves a rule with those
// options and no old factors.
int Read_Lkom_Rule(std::FILE* f, NchwLkomRule* r)
{
    if (!r) return 0;
    Free_NchwLkomRule_Factors(r);
    r->option[0] = 1;
    r->option[1] = 1;
    if (!f) return 0;
    int v[5];
    if (std::fscanf(f, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]) != 5) return 0;
    r->option[0] = v[2];
    r->option[1] = v[3];
    const int counts[3] = {v[0], v[1], v[4]};  // load cases, actions, imperfections
    for (int k = 0; k < 3; ++k) {
        if (counts[k] <= 0) continue;
        r->factors[k] = static_cast<NchwFactorRow*>(std::calloc(static_cast<size_t>(counts[k]), sizeof(NchwFactorRow)));
        // The row count is set only when its table was allocated, so work[k] does not promise rows
        // that are not there.
        if (r->factors[k]) r->work[k] = counts[k];
    }
    const int order[3] = {NCHW_FAC_EW, NCHW_FAC_LF, NCHW_FAC_IP};
    for (int k : order)
        for (int i = 0; i < counts[k]; ++i) {
            NchwFactorRow w{};
            if (std::fscanf(f, "%d%d%lf%lf%lf%lf", &w.number, &w.enabled, &w.psi_dom, &w.psi_sub, &w.gamma_sup,
                            &w.gamma_inf) != 6) {}
            // A row is read even if its table could not be allocated; otherwise the following
            // tables would start reading at the wrong place.
            if (r->factors[k]) r->factors[k][i] = w;
        }
    return 1;
}

// ---- defaults and limits -----------------------------------------------------

void Set_Lkom_Generation_Defaults(int d1, int d2, int d3, int d4, int d5)
{
    g_defaults[0] = d1;
    g_defaults[1] = d2;
    g_defaults[2] = d3;
    g_defaults[3] = d4;
    g_defaults[4] = d5;
}

void Get_Lkom_Generation_Defaults(int* d1, int* d2, int* d3, int* d4, int* d5)
{
    if (d1) *d1 = g_defaults[0];
    if (d2) *d2 = g_defaults[1];
    if (d3) *d3 = g_defaults[2];
    if (d4) *d4 = g_defaults[3];
    if (d5) *d5 = g_defaults[4];
}

// The order of the assignments matters, as each limit is capped by one already set. With a = 50, b
// = 1000, c = 2000, d = 100 the maximum is 1000, third is cut to 1000, direct stays 100 and the
// rule limit is raised to 100. A rule limit of 0 or less is kept as given and not raised.
void Set_Lkom_Generation_Limits(int a, int b, int c, int d)
{
    g_maximum = b;
    g_third = min2(c, b);
    g_direct = min2(d, g_third);
    g_rule_limit = a <= 0 ? a : (a > g_direct ? a : g_direct);
}

void Get_Lkom_Generation_Limits(int* rule_limit, int* maximum, int* third, int* direct)
{
    if (rule_limit) *rule_limit = g_rule_limit;
    if (maximum) *maximum = g_maximum;
    if (third) *third = g_third;
    if (direct) *direct = g_direct;
}

// ---- the standard rule -------------------------------------------------------

NchwLkomRule* Create_Standard_Lkom_Rule(NchwNachweis* check)
{
    // The standard rule is derived from the check type and the current model lists. It returns
    // null without a check or when an allocation fails.
    if (!check) return nullptr;
    int ne = 0, nl = 0, ni = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    const int rows = ne + nl + ni;
    NchwLkomRuleRow* r_rows = nullptr;
    if (rows > 0) {
        // The rows are allocated before the rule is created, so a failure here leaves no
        // half-filled rule behind.
        r_rows = static_cast<NchwLkomRuleRow*>(std::calloc(static_cast<size_t>(rows), sizeof(NchwLkomRuleRow)));
        if (!r_rows) return nullptr;
    }
    NchwLkomRule* r = New_NchwLkomRule(check);
    if (!r) {
        std::free(r_rows);
        return nullptr;
    }
    r->check = check;
    r->number = 1;
    Nchw_Set_Name(r->name, "Standardgenerierungsvorschrift", NCHW_SUBNAME_LEN);
    r->generated = 0;
    const NchwTyp* t = check->typ;
    if (t) {
        // The rule codes 1, 2, 4 and 8 become the consecutive choices 0 to 3. An unknown code
        // leaves the parameter as New_NchwLkomRule delivered it.
        switch (t->factor_rule) {
        case 1: r->param[0] = 0; break;
        case 2: r->param[0] = 1; break;
        case 4: r->param[0] = 2; break;
        case 8: r->param[0] = 3; break;
        default: break;
        }
        if (t->factor_limit_state == 1) r->param[1] = 0;
        else if (t->factor_limit_state == 2) r->param[1] = 1;
        // The third parameter has two meanings. For rule 1 in limit state 1 it is the gamma
        // variant, made zero-based from the setting, so choice 2 becomes 1. In the other cases it
        // is the combination, with codes 1, 2 and 4 becoming 0, 1 and 2.
        if (r->param[0] == 0 && r->param[1] == 0) {
            r->param[2] = Nchw_Settings.gamma_choice - 1;
        } else {
            switch (t->factor_combination) {
            case 1: r->param[2] = 0; break;
            case 2: r->param[2] = 1; break;
            case 4: r->param[2] = 2; break;
            default: break;
            }
        }
    }
    for (int k = 0; k < 5; ++k) r->param[3 + k] = g_defaults[k];
    int n = 0;
    // The first field tells what a row refers to: 1 action, 2 load case, 3 imperfection.
    // Load_Lkom_Rule_State relies on these codes. Load cases and imperfections start with mode 3
    // and no grouping.
    for (int i = 0; i < ne; ++i) r_rows[n++] = {1, ew[i].number, ew[i].flag, 0};
    for (int i = 0; i < nl; ++i) r_rows[n++] = {2, lf[i].number, 3, 0};
    for (int i = 0; i < ni; ++i) r_rows[n++] = {3, ip[i].number, 3, 0};
    r->rows = r_rows;
    r->row_count = rows;
    // These options mean standard factors in the persistent situation, so no factor rows need to
    // be stored with the rule.
    r->option[0] = 1;
    r->option[1] = 0;
    return r;
}

// ---- working state -------------------------------------------------------------

void Load_Lkom_Rule_State(NchwLkomRule* rule)
{
    NchwGenState* g = Nchw_Gen();
    int ne = 0, nl = 0, ni = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    // Defaults are written to the whole model before the rule is applied. Entries that the rule
    // does not mention, such as a load case it has no row for, therefore do not keep marks from an
    // earlier rule.
    for (int k = 0; k < 9; ++k) g->grouping_mode[k] = 3;
    for (int i = 0; i < ne; ++i) ew[i].flag = (ew[i].kind == 2 || ew[i].kind == 4) ? 1 : 0;
    for (int i = 0; i < nl; ++i) {
        lf[i].state[0] = 3;
        lf[i].state[2] = 0;
    }
    for (int i = 0; i < ni; ++i) {
        ip[i].work[1] = 3;
        ip[i].work[4] = 0;
    }
    // Without a rule the model marks and grouping modes are reset, while check, typ and param in
    // the generator keep their previous values.
    if (!rule) return;
    for (int k = 0; k < rule->row_count; ++k) {
        const NchwLkomRuleRow& w = rule->rows[k];
        // Groupings run from 1 to 9 and 0 means none. Values outside become 0, which keeps the
        // index grouping - 1 below inside the nine grouping modes.
        const int grouping = w.grouping >= 0 && w.grouping <= 9 ? w.grouping : 0;
        if (w.kind == 1) {
            if (NchwEinwirkungEntry* a = Find_NchwEinwirkung(w.number)) a->flag = w.value;
        } else if (w.kind == 2) {
            if (NchwLastfallEntry* l = Find_NchwLastfall(w.number)) {
                l->state[0] = w.value;
                l->state[2] = grouping;
            }
        } else if (w.kind == 3) {
            if (NchwImperfektionEntry* p = Find_NchwImperfektion(w.number)) {
                p->work[1] = w.value;
                p->work[4] = grouping;
            }
        }
    }
    // Each grouping takes the effect mode of its last member (load cases
    // before imperfections), and all its members share it.
    for (int i = 0; i < nl; ++i)
        if (lf[i].state[2] > 0) g->grouping_mode[lf[i].state[2] - 1] = lf[i].state[0];
    for (int i = 0; i < ni; ++i)
        if (ip[i].work[4] > 0) g->grouping_mode[ip[i].work[4] - 1] = ip[i].work[1];
    // The modes are handed out in a second pass, since the final mode is known only after all
    // members were seen. If load cases 3 and 5, in that order, are in grouping 2 with modes 1 and
    // 2, grouping_mode[1] ends as 2 and both load cases receive 2.
    for (int i = 0; i < nl; ++i)
        if (lf[i].state[2] > 0) lf[i].state[0] = g->grouping_mode[lf[i].state[2] - 1];
    for (int i = 0; i < ni; ++i)
        if (ip[i].work[4] > 0) ip[i].work[1] = g->grouping_mode[ip[i].work[4] - 1];
    g->check = rule->check;
    g->typ = rule->check ? rule->check->typ : nullptr;
    std::memcpy(g->param, rule->param, sizeof g->param);
}

void Init_Lkom_Factor_Tables()
{
    // Rebuilds the three tables to match the current model lists, row i belonging to entry i. The
    // old contents are discarded; the new rows hold just the number and zeros until factors are
    // loaded or computed.
    NchwGenState* g = Nchw_Gen();
    int counts[3];
    Nchw_Lastfaelle(&counts[NCHW_FAC_LF]);
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&counts[NCHW_FAC_EW]);
    Nchw_Imperfektionen(&counts[NCHW_FAC_IP]);
    for (int k = 0; k < 3; ++k) {
        std::free(g->table[k]);
        g->table[k] = nullptr;
        g->table_count[k] = 0;
        if (counts[k] > 0) {
            g->table[k] = static_cast<NchwFactorRow*>(std::calloc(static_cast<size_t>(counts[k]), sizeof(NchwFactorRow)));
            // The table count stays 0 when the allocation fails, so loops bounded by it do not
            // touch a null table.
            if (g->table[k]) g->table_count[k] = counts[k];
        }
    }
    int n = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&n);
    for (int i = 0; i < g->table_count[NCHW_FAC_LF]; ++i) g->table[NCHW_FAC_LF][i].number = lf[i].number;
    for (int i = 0; i < g->table_count[NCHW_FAC_EW]; ++i) g->table[NCHW_FAC_EW][i].number = ew[i].number;
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&n);
    for (int i = 0; i < g->table_count[NCHW_FAC_IP]; ++i) g->table[NCHW_FAC_IP][i].number = ip[i].number;
    g->has_accidental = g->has_seismic = 0;
    // Bounded by the model's action count and not by the table count, so the two marks are right
    // even if the action table could not be allocated.
    for (int i = 0; i < counts[NCHW_FAC_EW]; ++i) {
        if (ew[i].kind == 99) g->has_accidental = 1;
        if (ew[i].kind == 100) g->has_seismic = 1;
    }
}

void Load_Lkom_Rule_Factors(NchwLkomRule* rule)
{
    if (!rule) return;
    NchwGenState* g = Nchw_Gen();
    g->factor_def = rule->option[0];
    // The meaning of option[1] depends on option[0]: with user-defined factors (2) it is the
    // factor basis, otherwise the design situation.
    if (rule->option[0] != 2) {
        int s = rule->option[1];
        // A rule may ask for a situation whose action is absent from the current model. It then
        // falls back to 0, the persistent one.
        if ((s == 1 && !g->has_accidental) || (s == 2 && !g->has_seismic)) s = 0;
        g->situation = s;
        g->factor_basis = 1;
        Compute_Standard_Lkom_Factors();
        return;
    }
    g->factor_basis = rule->option[1];
    g->situation = 0;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < g->table_count[k]; ++i) {
            NchwFactorRow& t = g->table[k][i];
            const int number = t.number;
            // The row is cleared except for its number and then filled from the first rule row
            // with that number. Matching by number lets a rule survive changes in the model's
            // order: new entries stay disabled with zero factors, and rule rows without a matching
            // entry are ignored.
            t = NchwFactorRow{number, 0, 0, 0, 0, 0};
            for (int q = 0; q < rule->work[k]; ++q)
                if (rule->factors[k][q].number == number) {
                    t = rule->factors[k][q];
                    break;
                }
        }
}

// Counterpart of Load_Lkom_Rule_Factors; the rule must not be null. Standard factors are stored as
// the situation alone because loading computes them again, while user-defined ones are copied row
// by row. The rule owns its copies, so a later rebuild of the generator's tables does not affect
// it.
void Store_Lkom_Rule_Factors(NchwLkomRule* rule)
{
    NchwGenState* g = Nchw_Gen();
    Free_NchwLkomRule_Factors(rule);
    rule->option[0] = g->factor_def;
    if (g->factor_def != 2) {
        rule->option[1] = g->situation;
        return;
    }
    rule->option[1] = g->factor_basis;
    for (int k = 0; k < 3; ++k) {
        if (g->table_count[k] <= 0) continue;
        rule->factors[k] = static_cast<NchwFactorRow*>(std::malloc(sizeof(NchwFactorRow) * g->table_count[k]));
        if (!rule->factors[k]) continue;
        std::memcpy(rule->factors[k], g->table[k], sizeof(NchwFactorRow) * g->table_count[k]);
        // Set only after the copy succeeded; if the allocation fails, the loop goes on with the
        // next table.
        rule->work[k] = g->table_count[k];
    }
}

// Writes the working state into the given rule, or into a new one of the check if rule is null,
// and returns it. Null comes back if memory runs out or if both arguments are null.
NchwLkomRule* Store_Lkom_Rule(NchwNachweis* check, NchwLkomRule* rule)
{
    NchwGenState* g = Nchw_Gen();
    int ne = 0, nl = 0, ni = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    const int rows = ne + nl + ni;
    NchwLkomRuleRow* r_rows = nullptr;
    if (rows > 0) {
        // The new rows are obtained before anything is changed, so a failed allocation leaves an
        // existing rule as it was.
        r_rows = static_cast<NchwLkomRuleRow*>(std::calloc(static_cast<size_t>(rows), sizeof(NchwLkomRuleRow)));
        if (!r_rows) return nullptr;
    }
    if (!rule) {
        if (!check) {
            std::free(r_rows);
            return nullptr;
        }
        // One above the highest number in use, so a gap left by a deleted rule is not filled: with
        // rules 1 and 4 the new one is 5.
        const int number = Max_NchwLkomRule_Number(check) + 1;
        rule = New_NchwLkomRule(check);
        if (!rule) {
            std::free(r_rows);
            return nullptr;
        }
        rule->number = number;
        char name[64];
        std::snprintf(name, sizeof name, "Generierungsvorschrift %d", number);
        Nchw_Set_Name(rule->name, name, NCHW_SUBNAME_LEN);
        check->n_rules++;
    }
    const int found = Get_Generated_Lkom_Count();
    // The sign carries the overflow: 3500 collectives found with a maximum of 3000 are stored as
    // -3500, while 2500 stays positive.
    rule->generated = found > Nchw_Lkom_Maximum() ? -found : found;
    std::memcpy(rule->param, g->param, sizeof rule->param);
    if (check) rule->check = check;
    int n = 0;
    // Same row codes as in the standard rule, but with the current modes and groupings, so
    // Load_Lkom_Rule_State can restore them.
    for (int i = 0; i < ne; ++i) r_rows[n++] = {1, ew[i].number, ew[i].flag, 0};
    for (int i = 0; i < nl; ++i) r_rows[n++] = {2, lf[i].number, lf[i].state[0], lf[i].state[2]};
    for (int i = 0; i < ni; ++i) r_rows[n++] = {3, ip[i].number, ip[i].work[1], ip[i].work[4]};
    // The old rows are released once their replacement is complete. With an empty model the rule
    // ends up with a null row pointer and count 0.
    std::free(rule->rows);
    rule->rows = r_rows;
    rule->row_count = rows;
    Store_Lkom_Rule_Factors(rule);
    return rule;
}
