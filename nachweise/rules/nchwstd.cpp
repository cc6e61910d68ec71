// nchwstd.cpp - the standard rows of an extremisation rule for the building
// rules (DIN 1055-100, Eurocode, DIN 18800, characteristic), one row per
// action from the factor sets, with the national annex's load-table switch.
#include "nachweise/rules/nchwstd.h"

#include "nachweise/rules/nchwbridge.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/rules/nchwudef.h"
#include "nachweise/model/nchwval.h"
#include "platform/ui_runtime/environment.h"

#include <cstdlib>
#include <initializer_list>

namespace {
// Get_Standard_Extremierung turns a check type's own factor rule, limit state and combination into
// ready rows. It marks entries in the shared action or load-case list, picks two gamma and two psi
// arrays, has Get_Lastfall_Faktoren build factor rows from them and converts these with
// Nchw_Rows_from_Faktoren. The marks stay in the lists after the call. Bridge rules skip the array
// choice and go to Build_Bridge_Rows. The design situation below is separate state: it holds -1
// until the setter accepts a value.
int g_bridge_situation = -1;

bool one_of(int id, std::initializer_list<int> ids)
{
    for (int i : ids)
        if (i == id) return true;
    return false;
}
}  // namespace

// Takes over fr: it is freed even when n is zero or calloc fails, and the result is then null.
// Callers must not touch fr afterwards. The new array belongs to the caller and is released with
// std::free.
NchwExtrRow* Nchw_Rows_from_Faktoren(NchwFaktorRow* fr, int n)
{
    if (!fr) return nullptr;
    NchwExtrRow* rows = n > 0 ? static_cast<NchwExtrRow*>(std::calloc(static_cast<size_t>(n), sizeof(NchwExtrRow))) : nullptr;
    // The braces fill NchwExtrRow by position: number, both psi, both gamma. Reordering the
    // struct's fields would put factors in the wrong places.
    for (int i = 0; rows && i < n; ++i)
        rows[i] = NchwExtrRow{fr[i].number, fr[i].psi_a, fr[i].psi_b, fr[i].gamma_a, fr[i].gamma_b};
    std::free(fr);
    return rows;
}

int Get_Bridge_Situation_Kind(int kind) { return kind == 119 ? 2 : kind == 120 ? 1 : 0; }

int Is_Alternative_Bridge_Folder(int kind) { return one_of(kind, {110, 111, 115, 118, 119, 120, 121}) ? 1 : 0; }

void Set_Bridge_Design_Situation(int situation)
{
    // Outside applications 114 and 115 the call is ignored and the previous value stays.
    const int app = CurOb_Application_Number();
    if (app == 114 || app == 115) g_bridge_situation = situation;
}

int Get_Bridge_Design_Situation() { return g_bridge_situation; }

NchwExtrRow* Get_Standard_Extremierung(NchwNachweis* check, int* count, int* rule, int* basis, int* limit_state,
                                       int* combination)
{
    // Zeroed first, so that the early null returns below leave a count of 0.
    if (count) *count = 0;
    const NchwTyp* t = check ? check->typ : nullptr;
    if (!t || !(t->extr_mask & NCHW_CALC_MODE)) return nullptr;
    // Except for bridge rules this runs only once rows exist, so on a null return rule, basis,
    // limit_state and combination keep the caller's values. Each pointer may be null.
    auto outputs = [&](int b) {
        if (rule) *rule = t->factor_rule;
        if (basis) *basis = b;
        if (limit_state) *limit_state = t->factor_limit_state;
        if (combination) *combination = t->factor_combination;
    };
    if (t->factor_rule == 16 || t->factor_rule == 32) {
        int nl = 0;
        NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
        // Bridge rows are reported with basis 1, where row numbers mean load cases. Every load
        // case is therefore marked, which overwrites an earlier selection.
        for (int i = 0; i < nl; ++i) lf[i].work = 1;
        NchwExtrRow* rows = Build_Bridge_Rows(check, count, 0);
        // These values are written even if rows is null, so success must be read from the returned
        // pointer.
        if (rule) *rule = t->factor_rule;
        if (basis) *basis = 1;
        if (limit_state) *limit_state = t->factor_limit_state;
        if (combination) *combination = t->factor_combination;
        return rows;
    }
    int ne = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    const NchwValFactors& f = Nchw_Val;
    // The snow switch exchanges all three DIN psi tables together; mixing them would combine
    // values of different table sets.
    const bool high = Nchw_Settings.snow != 0;
    const double* p0 = high ? f.DIN1045_psi_0snow : f.DIN1045_psi_0;
    const double* p1 = high ? f.DIN1045_psi_1snow : f.DIN1045_psi_1;
    const double* p2 = high ? f.DIN1045_psi_2snow : f.DIN1045_psi_2;
    const int id = t->id;
    const int LS = t->factor_limit_state;
    const int C = t->factor_combination;
    if (t->factor_rule == 2 && id == 43) {
        // Check 43 leaves out kinds from 99 up: an action of kind 2 gets flag 1, kinds 99 and 100
        // get 0.
        for (int i = 0; i < ne; ++i) ew[i].flag = ew[i].kind < 99 ? 1 : 0;
        int n = 0;
        NchwFaktorRow* fr = Get_Lastfall_Faktoren(0, f.Eurocode_gamma_sup_gebrauch, f.Eurocode_gamma_inf_gebrauch,
                                                  f.Eurocode_psi_1, f.Eurocode_psi_2, &n, 1);
        NchwExtrRow* rows = Nchw_Rows_from_Faktoren(fr, n);
        if (!rows) return nullptr;
        for (int i = 0; i < n; ++i) {
            const NchwEinwirkungEntry* a = Find_NchwEinwirkung(rows[i].id);
            // Actions marked for fatigue count in full in both roles, whatever the psi tables
            // gave. This must follow the row conversion, which would overwrite it.
            if (a && a->fatigue) rows[i].psi_dom = rows[i].psi_sub = 1.0;
        }
        if (count) *count = n;
        outputs(0);
        return rows;
    }
    const double *gs = nullptr, *gi = nullptr, *pd = nullptr, *ps = nullptr;
    switch (t->factor_rule) {
    case 1:
        if (LS == 1) {
            if (id == 33) {
                gs = f.DIN1045_gamma_sup1_linear_mued; gi = f.DIN1045_gamma_inf1_linear_mued;
                pd = f.DIN1045_psi_mued; ps = f.DIN1045_psi_mued;
            } else if (one_of(id, {71, 72, 124})) {
                gs = f.DIN1045_gamma_sup1_linear_spec; gi = f.DIN1045_gamma_inf1_linear_spec; pd = p1; ps = p2;
            } else if (one_of(id, {81, 82})) {
                gs = f.DIN1045_gamma_sup1_linear_spec; gi = f.DIN1045_gamma_inf1_linear_spec; pd = p2; ps = p2;
            } else {
                // Choice 2 takes the nor1 pair and 3 the nor2 pair; other values fall back to
                // norm. Both gammas must follow the same choice.
                const int choice = Nchw_Settings.gamma_choice;
                gs = choice == 2 ? f.DIN1045_gamma_sup1_linear_nor1 : choice == 3 ? f.DIN1045_gamma_sup1_linear_nor2
                                                                                : f.DIN1045_gamma_sup1_linear_norm;
                gi = choice == 2 ? f.DIN1045_gamma_inf1_linear_nor1 : choice == 3 ? f.DIN1045_gamma_inf1_linear_nor2
                                                                                : f.DIN1045_gamma_inf1_linear_norm;
                pd = f.DIN1045_psi_X; ps = p0;
            }
        } else if (LS == 2) {
            gs = f.gamma_sup_gebrauch_allways; gi = f.gamma_inf_gebrauch_allways;
            // Only combinations 1, 2 and 4 exist here; 3, for example, ends without rows.
            if (C == 1) { pd = f.DIN1045_psi_X; ps = p0; }
            else if (C == 2) { pd = p1; ps = p2; }
            else if (C == 4) { pd = p2; ps = p2; }
            else return nullptr;
        } else {
            return nullptr;
        }
        break;
    case 2:
        if (LS == 1) {
            if (one_of(id, {81, 82, 214, 224})) {
                gs = f.Eurocode_gamma_sup1_spec; gi = f.Eurocode_gamma_inf1_spec;
                pd = f.Eurocode_psi_1; ps = f.Eurocode_psi_2;
            } else {
                gs = f.Eurocode_gamma_sup1_norm; gi = f.Eurocode_gamma_inf1_norm;
                pd = f.Eurocode_psi_X; ps = f.Eurocode_psi_0;
            }
        } else if (LS == 2) {
            gs = f.Eurocode_gamma_sup_gebrauch; gi = f.Eurocode_gamma_inf_gebrauch;
            if (C == 1) { pd = f.Eurocode_psi_X; ps = f.Eurocode_psi_0; }
            else if (C == 2) { pd = f.Eurocode_psi_1; ps = f.Eurocode_psi_2; }
            else if (C == 4) { pd = f.Eurocode_psi_2; ps = f.Eurocode_psi_2; }
            else return nullptr;
        } else {
            return nullptr;
        }
        break;
    case 4:
        gs = f.DIN18800_gamma_sup1_norm; gi = f.DIN18800_gamma_inf1_norm;
        pd = f.DIN18800_psi_N; ps = f.DIN18800_psi_H;
        break;
    case 8:
        // Only the upper gamma depends on the check: ids 1 and 2 have their own, the others share
        // one.
        gs = id == 1 ? f.gamma_altenorm_NCHW001_sup : id == 2 ? f.gamma_altenorm_NCHW002_sup : f.gamma_altenorm_allways_sup;
        gi = f.gamma_altenorm_allways_inf;
        pd = f.DIN1045_psi_X; ps = f.DIN1045_psi_X;
        break;
    default:
        return nullptr;
    }
    // Kinds 99 and 100 are left out of the standard rows, except under rule 8, which takes every
    // action.
    for (int i = 0; i < ne; ++i)
        ew[i].flag = (ew[i].kind == 99 || ew[i].kind == 100) && t->factor_rule != 8 ? 0 : 1;
    int n = 0;
    NchwFaktorRow* fr = Get_Lastfall_Faktoren(0, gs, gi, pd, ps, &n, 0);
    NchwExtrRow* rows = Nchw_Rows_from_Faktoren(fr, n);
    if (!rows) return nullptr;
    // Works on the finished rows, because it copies one psi value of a row over the other.
    if (one_of(id, {81, 82, 214, 224})) Apply_Lasttabellen_Switches(0, rows, n);
    if (count) *count = n;
    outputs(0);
    return rows;
}
