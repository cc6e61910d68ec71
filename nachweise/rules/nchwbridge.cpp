// nchwbridge.cpp - dispatch of check types to the road-bridge factor rules,
// the situation message of a selection, and the bridge rows.
#include "nachweise/rules/nchwbridge.h"

#include "nachweise/rules/nchwbridge_tab.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/rules/nchwstd.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"
#include "platform/ui_runtime/message.h"

#include <cstdlib>
#include <initializer_list>

namespace {

// Check whose option values Build_Lkom_Bridge_Rows hands to the factor rules. It is set through
// Set_Lkom_Table_Check and held as a plain pointer, so the check must outlive its use here; while
// it is null, that function returns no rows.
NchwNachweis* g_table_check = nullptr;

bool one_of(int id, std::initializer_list<int> ids)
{
    for (int i : ids)
        if (i == id) return true;
    return false;
}

// Prestress scatter factors: the road-bridge set's, or the active annex's
// EN 1992 factors for pretensioned (or unbonded) and post-tensioned tendons.
double sym_value(const NchwBridgeValue& v)
{
    // The set is read for the four A symbols alone; the other symbols and plain numbers do not
    // depend on it.
    const NAD_EC2_Parameter* ec2 = Get_NAD_EC2();
    switch (v.sym) {
    case NB_RSP: return 1.05;
    case NB_RSQ: return 1.10;
    case NB_RIP: return 0.95;
    case NB_RIQ: return 0.90;
    case NB_RSPA: return ec2->r_sup_pre;
    case NB_RIPA: return ec2->r_inf_pre;
    case NB_RSQA: return ec2->r_sup_post;
    case NB_RIQA: return ec2->r_inf_post;
    // NB_NUM ends here, so a plain number comes from `value`; for the named symbols above, `value`
    // is ignored.
    default: return v.value;
    }
}

// The rule with annex factors of a check type, or null.
const NchwAnnexRule* annex_rule_of(int id, const int* options)
{
    // Null options count as option 0, which for types 571 and 572 selects no rule.
    const int o1 = options ? options[0] : 0;
    // Type 91 follows the design situation stored at the time of the call, while 531 to 533 and
    // 536 to 538 fix their situation by the type itself.
    if (id == 91) {
        const int s = Get_Bridge_Design_Situation();
        return s == 1 ? &Nchw_Bridge_N_ULS_accidental : s == 2 ? &Nchw_Bridge_N_ULS_seismic : &Nchw_Bridge_N_ULS;
    }
    if (one_of(id, {531, 536})) return &Nchw_Bridge_N_ULS;
    if (one_of(id, {532, 537})) return &Nchw_Bridge_N_ULS_accidental;
    if (one_of(id, {533, 538})) return &Nchw_Bridge_N_ULS_seismic;
    if (one_of(id, {92, 551})) return &Nchw_Bridge_N_frequent;
    if (one_of(id, {94, 550})) return &Nchw_Bridge_N_characteristic;
    if (id == 561) return &Nchw_Bridge_N_characteristic_r_1;
    if (id == 562) return &Nchw_Bridge_N_quasi_permanent_r_1;
    if (id == 564) return &Nchw_Bridge_N_564;
    if (id == 93) return &Nchw_Bridge_N_fatigue;
    if (id == 542) return Get_NAD_EC2()->Version == 0 ? &Nchw_Bridge_N_542_v0 : &Nchw_Bridge_N_542;
    if (id == 571) {
        // Option and variant numbers do not run in parallel: option 1 takes variant 2 and option 2
        // takes variant 1.
        if (o1 == 1) return &Nchw_Bridge_N_quasi_permanent_variant_2;
        if (o1 == 2) return &Nchw_Bridge_N_quasi_permanent_variant_1;
        if (o1 == 3 || o1 == 4) return &Nchw_Bridge_N_characteristic;
        return nullptr;
    }
    if (id == 572) {
        if (o1 == 1) return &Nchw_Bridge_N_quasi_permanent;
        if (o1 == 2 || o1 == 5) return &Nchw_Bridge_N_quasi_permanent_variant_3;
        if (o1 == 3) return &Nchw_Bridge_N_quasi_permanent_variant_1;
        if (o1 == 4) return &Nchw_Bridge_N_characteristic;
        return nullptr;
    }
    return nullptr;
}

// One value of an annex rule for the folder type and factor column (2 the
// upper, 3 the lower partial factor); false for a kind it does not know.
bool annex_value(const NchwAnnexValue& v, const NAD_EC0_Parameter* p, int kind, int column, double* out)
{
    switch (v.kind) {
    case NA_NUM: *out = v.mult; return true;
    case NA_GAMMA: *out = v.mult * p->Wert[NAD_EC0_Bridge_Gamma(v.a, v.b, v.c)]; return true;
    case NA_PSI: *out = v.mult * p->Wert[NAD_EC0_Road_Psi(v.a, v.b)]; return true;
    // The symbol is wrapped in a value of 0 so that sym_value can resolve it; a mult of 1.0 with
    // NB_RSP gives 1.05.
    case NA_SYM: *out = v.mult * sym_value(NchwBridgeValue{0, v.a}); return true;
    case NA_R_ONLY: *out = v.mult * sym_value(NchwBridgeValue{0, v.a}); return true;
    case NA_ANNEX_R: {
        // gamma(S, linear prestress) times the annex's factor of the tendons.
        const bool sup = column == 2;
        // Folder type 106 takes the post-tensioned pair, other types the pretensioned one. For
        // type 106, column 2 yields mult * gamma(3, 1, 1) * r_sup_post and column 3 yields mult *
        // gamma(3, 1, 0) * r_inf_post.
        const bool post = kind == 106;
        const int sym = post ? (sup ? NB_RSQA : NB_RIQA) : (sup ? NB_RSPA : NB_RIPA);
        *out = v.mult * p->Wert[NAD_EC0_Bridge_Gamma(3, 1, sup ? 1 : 0)] * sym_value(NchwBridgeValue{0, sym});
        return true;
    }
    default: return false;
    }
}

// The rule of a check type; null for types without a road-bridge rule here.
const NchwBridgeRule* rule_of(int id, const int* options, bool* annex_rule, bool* known)
{
    *annex_rule = false;
    *known = true;
    const int o1 = options ? options[0] : 0;
    if (one_of(id, {1, 2, 3, 311})) return &Nchw_Bridge_S_1;
    if (id == 61) {
        // Reads the stored situation, so the result for type 61 depends on what was set before the
        // call; Build_Bridge_Rows sets it ahead of its factor queries.
        const int s = Get_Bridge_Design_Situation();
        return s == 1 ? &Nchw_Bridge_S_ULS_accidental : s == 2 ? &Nchw_Bridge_S_ULS_seismic : &Nchw_Bridge_S_ULS;
    }
    if (one_of(id, {331, 336})) return &Nchw_Bridge_S_ULS;
    if (one_of(id, {332, 337})) return &Nchw_Bridge_S_ULS_accidental;
    if (one_of(id, {333, 338})) return &Nchw_Bridge_S_ULS_seismic;
    if (one_of(id, {62, 353})) return &Nchw_Bridge_S_frequent;
    if (id == 372) return o1 == 2 ? &Nchw_Bridge_S_frequent_restricted : &Nchw_Bridge_S_frequent;
    if (id == 380) return &Nchw_Bridge_S_frequent_r1;
    if (id == 355) return &Nchw_Bridge_S_quasi_permanent;
    if (id == 373) return o1 == 2 ? &Nchw_Bridge_S_quasi_permanent_restricted : &Nchw_Bridge_S_quasi_permanent;
    if (id == 362) return &Nchw_Bridge_S_quasi_permanent_r1;
    // A fixed table is returned although the annex flag is set. Get_Standard_Factors turns to the
    // annex tables only when the rule is null, so the flag does not change the path here.
    if (id == 352) { *annex_rule = true; return &Nchw_Bridge_S_infrequent; }
    if (id == 371) {
        *annex_rule = true;
        return o1 == 2 ? &Nchw_Bridge_S_infrequent_restricted : &Nchw_Bridge_S_infrequent;
    }
    if (one_of(id, {64, 341, 361, 363, 541})) return &Nchw_Bridge_S_infrequent_r1;
    if (one_of(id, {350, 351})) return &Nchw_Bridge_S_characteristic;
    if (one_of(id, {63, 343, 543})) return &Nchw_Bridge_S_fatigue;
    if (id == 342) return &Nchw_Bridge_S_342;
    if (id == 360) return &Nchw_Bridge_S_360;
    if (id == 364) return &Nchw_Bridge_S_364;
    if (one_of(id, {301, 317})) return &Nchw_Bridge_S_301;
    if (id == 312) return &Nchw_Bridge_S_312;
    if (id == 316) return &Nchw_Bridge_S_316;
    if (id == 321) return &Nchw_Bridge_S_321;
    if (id == 322) return &Nchw_Bridge_S_322;
    if (id == 323) return &Nchw_Bridge_S_323;
    if (id == 324) return &Nchw_Bridge_S_324;
    if (id == 999) return &Nchw_Bridge_S_999;
    // The rules with the national annex's bridge factors (nchwbridge_nad_tab).
    if (one_of(id, {91, 531, 536, 532, 537, 533, 538, 92, 551, 94, 550, 561, 562, 564, 93, 542, 571, 572})) {
        *annex_rule = true;
        // Null together with annex_rule sends Get_Standard_Factors to annex_rule_of. An id added
        // to the list above needs a branch there too, or its factors are refused with 0.
        return nullptr;
    }
    *known = false;
    // For an unknown type Get_Standard_Factors answers the neutral set 1, 1, 1, 0 instead of an
    // error.
    return nullptr;
}

// Counts of accidental and seismic load cases decide the text. With both present the accidental
// situation wins, which must agree with the value Build_Bridge_Rows stores.
void situation_message(int accidental, int seismic)
{
    if (accidental == 0 && seismic == 0) return;
    Init_Message();
    if (accidental > 0 && seismic > 0) {
        Set_Message_Title("Warnung");
        Fill_Message("Die aktuelle Auswahl enth\x84lt sowohl Sonderlasten als");
        Fill_Message("auch Lasten vom Typ \"Erdbeben\". Diese Kombination");
        Fill_Message("ist von der Norm nicht abgedeckt. Sie wird hier als");
        // The literal is split after \xE1 because the next letter, e, is a hex digit and would
        // otherwise be taken into the escape.
        Fill_Message("au\xE1" "ergew\x94hnliche Bemessungssituation behandelt!");
    } else if (accidental > 0) {
        Fill_Message("Die aktuelle Auswahl bewirkt eine ");
        Fill_Message("au\xE1" "ergew\x94hnliche Bemessungssituation.");
    } else {
        Fill_Message("Die aktuelle Auswahl bewirkt eine ");
        Fill_Message("Bemessungssituation vom Typ \"Erdbeben\".");
    }
    Draw_Message();
}

}  // namespace

// Resolves the type to a fixed table, an annex table or neither, then reads the row of the folder
// type. The outputs are zeroed first, so a folder outside 101 to 127 of a known type gives zeros
// with answer 1, while an unknown type gets its neutral factors for any folder.
int Get_Standard_Factors(int id, int kind, const int* options, double* pd, double* ps, double* gs, double* gi)
{
    *pd = *ps = *gs = *gi = 0.0;
    const bool has108 = Count_Lastfaelle_In_Ordnertyp(108) > 0;
    bool annex = false, known = true;
    const NchwBridgeRule* r = rule_of(id, options, &annex, &known);
    if (!known) {
        *pd = *ps = 1.0;
        *gs = 1.0;
        *gi = 0.0;
        return 1;
    }
    if (kind < 101 || kind > 127) return 1;
    // Folder type 101 maps to row 0 and 127 to row 26, the last of the 27 table rows.
    const int k = kind - 101;
    if (!r && annex) {
        const NchwAnnexRule* ar = annex_rule_of(id, options);
        const NAD_EC0_Parameter* p = Get_NAD_EC0();
        if (!ar || !p) return 0;
        // The four values are collected here first, so the outputs stay zero if one of them cannot
        // be resolved.
        double v[4];
        for (int i = 0; i < 4; ++i)
            if (!annex_value(ar->factors[k][i], p, kind, i, &v[i])) return 0;
        *pd = v[0];
        *ps = v[1];
        *gs = v[2];
        *gi = v[3];
        const bool settlement_rule = ar == &Nchw_Bridge_N_ULS || ar == &Nchw_Bridge_N_ULS_accidental ||
                                     ar == &Nchw_Bridge_N_ULS_seismic;
        // In the ultimate rules, type 107 drops out as soon as a load case lies in a folder of
        // type 108; without one it keeps its table factors.
        if (settlement_rule && kind == 107 && has108) *pd = *ps = *gs = *gi = 0.0;
        return 1;
    }
    if (!r) return 0;
    *pd = sym_value(r->factors[k][0]);
    *ps = sym_value(r->factors[k][1]);
    *gs = sym_value(r->factors[k][2]);
    *gi = sym_value(r->factors[k][3]);
    const bool settlement_rule = r == &Nchw_Bridge_S_ULS || r == &Nchw_Bridge_S_ULS_accidental ||
                                 r == &Nchw_Bridge_S_ULS_seismic || r == &Nchw_Bridge_S_301;
    if (settlement_rule && kind == 107 && has108) *pd = *ps = *gs = *gi = 0.0;
    // The fourth option replaces gamma_sup of type 121: 1 gives 1.4, 2 gives 1.75, anything else
    // 1.0. Type 63 shares the table but keeps its own value.
    if (r == &Nchw_Bridge_S_fatigue && kind == 121 && (id == 343 || id == 543)) {
        const int o4 = options ? options[3] : 0;
        *gs = o4 == 1 ? 1.4 : o4 == 2 ? 1.75 : 1.0;
    }
    return 1;
}

// Works in two passes: the first counts the selected load cases and finds the design situation,
// the second computes their factors. The caller owns the returned array and releases it with
// std::free; null with a count of 0 means no rows.
NchwExtrRow* Build_Bridge_Rows(NchwNachweis* check, int* count, int mode)
{
    if (count) *count = 0;
    const NchwTyp* t = check ? check->typ : nullptr;
    int nl = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    int counted = 0, accidental = 0, seismic = 0;
    for (int i = 0; i < nl; ++i) {
        if (!lf[i].work) continue;
        const int k = lf[i].folder && lf[i].folder->kind > 100 ? Get_Bridge_Situation_Kind(lf[i].folder->kind) : 0;
        if (mode == 0 && k > 0) {
            // The deselection is written to the shared load-case list and remains after the call.
            // In mode 0 the accidental and seismic counters therefore stay 0 and no message
            // appears.
            lf[i].work = 0;
            continue;
        }
        ++counted;
        if (k == 2) ++seismic;
        if (k == 1) ++accidental;
    }
    if (counted == 0) return nullptr;
    auto* rows = static_cast<NchwExtrRow*>(std::calloc(static_cast<size_t>(counted), sizeof(NchwExtrRow)));
    if (!rows) return nullptr;
    situation_message(accidental, seismic);
    // Must precede the factor queries below, because types 61 and 91 choose their table by this
    // situation.
    Set_Bridge_Design_Situation(accidental > 0 ? 1 : seismic > 0 ? 2 : 0);
    const int id = t ? t->id : 0;
    const int* options = check ? check->options : nullptr;
    int n = 0;
    for (int i = 0; i < nl; ++i) {
        if (!lf[i].work) continue;
        const bool bridge = lf[i].folder && lf[i].folder->kind > 100;
        // A load case outside the bridge folders keeps these zeros: mode 1 lists it so, mode 0
        // drops it.
        NchwExtrRow r{lf[i].number, 0, 0, 0, 0};
        if (bridge) Get_Standard_Factors(id, lf[i].folder->kind, options, &r.psi_dom, &r.psi_sub, &r.gamma_sup, &r.gamma_inf);
        if (mode == 1) {
            rows[n++] = r;
        } else if (bridge && (r.psi_dom > 0 || r.psi_sub > 0) && (r.gamma_sup > 0 || r.gamma_inf > 0)) {
            // A row needs a positive psi and a positive gamma, since with either pair at zero
            // every product would vanish.
            rows[n++] = r;
        }
    }
    if (n == 0) {
        std::free(rows);
        return nullptr;
    }
    if (count) *count = n;
    return rows;
}

void Set_Lkom_Table_Check(NchwNachweis* check) { g_table_check = check; }

// The rule comes from `t`, the options from the stored check. For types 61 and 91 the design
// situation left by an earlier call applies, as none is set here.
NchwLkomRow* Build_Lkom_Bridge_Rows(const NchwTyp* t, int* count, int leading)
{
    if (count) *count = 0;
    if (!g_table_check || !t) return nullptr;
    int nl = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    int n = 0;
    for (int i = 0; i < nl; ++i)
        if (lf[i].work) ++n;
    if (n == 0) return nullptr;
    auto* rows = static_cast<NchwLkomRow*>(std::calloc(static_cast<size_t>(n), sizeof(NchwLkomRow)));
    if (!rows) return nullptr;
    int k = 0;
    for (int i = 0; i < nl; ++i) {
        if (!lf[i].work) continue;
        NchwLkomRow r{lf[i].number, 1, 0, 0, 0};
        if (lf[i].folder && lf[i].folder->kind > 100) {
            double pd, ps, gs, gi;
            // The answer need not be tested: where no rule applies, all four factors are zero and
            // the row gets factor 0.
            Get_Standard_Factors(t->id, lf[i].folder->kind, g_table_check->options, &pd, &ps, &gs, &gi);
            r.gamma = gs;
            // A load case of a permanent action whose flag is off gets the lower gamma and row
            // kind 0; the others keep kind 1 and the upper gamma.
            if (lf[i].action && lf[i].action->kind == 1 && !lf[i].flag) {
                r.kind = 0;
                r.gamma = gi;
            }
            r.psi = lf[i].action && lf[i].action->index == leading ? pd : ps;
            // With psi 0.8 and gamma 1.5, for example, the stored factor is 1.2.
            r.factor = r.psi * r.gamma;
        }
        rows[k++] = r;
    }
    if (count) *count = k;
    return rows;
}
