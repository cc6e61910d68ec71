// nchwudef.cpp - rows of user-defined extremisation rules chosen from the
// factor sets by superposition rule, limit state, combination and the
// special actions among the marked entries, with the design-situation
// messages; and the helpers around extremisation rules.
#include "nachweise/rules/nchwudef.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/rules/nchwbridge.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/rules/nchwstd.h"
#include "nachweise/model/nchwval.h"
#include "nad/nad_active.h"
#include "nad/nad_lasttab.h"
#include "platform/ui_runtime/message.h"

#include <cstdlib>
#include <initializer_list>

namespace {

// Build_Udef_Extremierung counts the special (kind 99) and earthquake (kind 100) actions among the
// entries the caller has marked, and lets choose_normal or choose_ndt pick the factor arrays and a
// message. It then shows the message, builds the rows and adjusts their psi values. The quiet and
// NdT switches are file-wide state and keep their value until set again. The helpers below it
// compare rows, look for special or earthquake actions in a stored rule and read single psi
// values; the last found action and the kmod values are kept for later getters.
int g_quiet = 0;
int g_ndt = 0;
const NchwEinwirkungEntry* g_test_action = nullptr;
// Returned by Nchw_Sonderlast_Kmod until a special action has been found for the first time.
double g_kmod_sonder = 0.01;
double g_kmod_erdbeben = 0.01;

// The three psi selectors read the snow setting at each call, so a changed setting takes effect
// with the next rows built.
const double* psi0() { return Nchw_Settings.snow ? Nchw_Val.DIN1045_psi_0snow : Nchw_Val.DIN1045_psi_0; }
const double* psi1() { return Nchw_Settings.snow ? Nchw_Val.DIN1045_psi_1snow : Nchw_Val.DIN1045_psi_1; }
const double* psi2() { return Nchw_Settings.snow ? Nchw_Val.DIN1045_psi_2snow : Nchw_Val.DIN1045_psi_2; }

// Main text of the message. M1, M2 and M6 announce the situation or combination that the marked
// actions cause; M3 to M5 warn that such loads are normally not applied in this check.
enum Msg { NONE, M1, M2, M3, M4, M5, M6 };
// Extra warning block under the main text, used when more than one such action is marked: B1 and
// B3 for special loads in different wording, B2 for earthquake loads.
enum Block { B0, B1, B2, B3 };

void show(Msg m, Block b)
{
    // Quiet mode suppresses only the display; the choice of factors is not affected.
    if (m == NONE || g_quiet) return;
    Init_Message();
    switch (m) {
    case M1:
        Fill_Message("Einwirkungen vom Typ \"Sonderlast\" bewirken");
        // The literal is split because a hex escape takes in all following hex digits, and the "e"
        // of the next part would become part of it. The same holds for the "d" after the escape in
        // the M5 text.
        Fill_Message("eine \"au\xE1" "ergew\x94hnliche Bemessungssituation\"!");
        break;
    case M2:
        Fill_Message("Einwirkungen vom Typ \"Erdbeben\" bewirken");
        Fill_Message("eine \"Erdbeben-Bemessungssituation\"!");
        break;
    case M6:
        Fill_Message("Einwirkungen vom Typ \"Sonderlast\" bewirken");
        Fill_Message("eine \"au\xE1" "ergew\x94hnliche Kombination\"!");
        break;
    case M3:
        Set_Message_Title("Warnung");
        Fill_Message("Sonderlasten werden beim");
        Fill_Message("Gebrauchstauglichkeitsnachweis");
        Fill_Message("i.d.R. nicht angesetzt!");
        break;
    case M4:
    case M5:
        Set_Message_Title("Warnung");
        Fill_Message("Sonder- und Erdbebenlasten werden");
        Fill_Message(m == M4 ? "beim Gebrauchstauglichkeitsnachweis" : "beim Erm\x81" "dungsnachweis");
        Fill_Message("i.d.R. nicht angesetzt!");
        break;
    default: break;
    }
    if (b != B0) {
        Fill_Message(" ");
        Fill_Message("------- WARNUNG: -------");
        if (b == B3) {
            Fill_Message("Es sind mehr als eine");
            Fill_Message("Sonderlasteinwirkung");
        } else {
            Fill_Message("Es sind mehrere");
            Fill_Message(b == B1 ? "Sonderlastf\x84lle" : "Erdbebenlastf\x84lle");
        }
        Fill_Message("ausgew\x84hlt !?!");
        Fill_Message("-----------------------------");
    }
    Draw_Message();
}

// Result of the choice: upper and lower gamma (gs, gi) and the two psi arrays (pd, ps). The
// pointers refer to the arrays in Nchw_Val and are not owned.
struct Sets {
    const double* gs = nullptr;
    const double* gi = nullptr;
    const double* pd = nullptr;
    const double* ps = nullptr;
    bool fatigue = false;  // step 5 applies
};

// Sets only the gamma pair; the caller supplies the psi arrays. A variant outside 0 to 2 gives
// false, and so no rows.
bool din_spec_by_variant(int v, Sets& s)
{
    const NchwValFactors& f = Nchw_Val;
    switch (v) {
    case 0: s.gs = f.DIN1045_gamma_sup1_linear_spec; s.gi = f.DIN1045_gamma_inf1_linear_spec; return true;
    case 1: s.gs = f.DIN1045_gamma_sup1_linear_spe1; s.gi = f.DIN1045_gamma_inf1_linear_spe1; return true;
    case 2: s.gs = f.DIN1045_gamma_sup1_linear_spe2; s.gi = f.DIN1045_gamma_inf1_linear_spe2; return true;
    default: return false;
    }
}

// Variants 1 and 2 take the nor1 and nor2 pairs, which the standard rows select with gamma_choice
// 2 and 3. The numbering differs by one.
bool din_norm_by_variant(int v, Sets& s)
{
    const NchwValFactors& f = Nchw_Val;
    switch (v) {
    case 0: s.gs = f.DIN1045_gamma_sup1_linear_norm; s.gi = f.DIN1045_gamma_inf1_linear_norm; return true;
    case 1: s.gs = f.DIN1045_gamma_sup1_linear_nor1; s.gi = f.DIN1045_gamma_inf1_linear_nor1; return true;
    case 2: s.gs = f.DIN1045_gamma_sup1_linear_nor2; s.gi = f.DIN1045_gamma_inf1_linear_nor2; return true;
    default: return false;
    }
}

// The gamma pair is the same for all combinations, only psi changes. Combination 4 uses psi2 for
// both roles. With an unknown combination the gammas are already set, but false tells the caller
// to drop them.
bool din_sls(int c, Sets& s)
{
    s.gs = Nchw_Val.gamma_sup_gebrauch_allways;
    s.gi = Nchw_Val.gamma_inf_gebrauch_allways;
    switch (c) {
    case 1: s.pd = Nchw_Val.DIN1045_psi_X; s.ps = psi0(); return true;
    case 2: s.pd = psi1(); s.ps = psi2(); return true;
    case 4: s.pd = psi2(); s.ps = psi2(); return true;
    default: return false;
    }
}

bool ec_sls(int c, Sets& s)
{
    const NchwValFactors& f = Nchw_Val;
    s.gs = f.Eurocode_gamma_sup_gebrauch;
    s.gi = f.Eurocode_gamma_inf_gebrauch;
    switch (c) {
    case 1: s.pd = f.Eurocode_psi_X; s.ps = f.Eurocode_psi_0; return true;
    case 2: s.pd = f.Eurocode_psi_1; s.ps = f.Eurocode_psi_2; return true;
    case 4: s.pd = f.Eurocode_psi_2; s.ps = f.Eurocode_psi_2; return true;
    default: return false;
    }
}

// Same arrays as combination 2 in ec_sls. The fatigue mark makes Build_Udef_Extremierung raise psi
// to 1.0 afterwards for fatigue actions.
void ec_fatigue(Sets& s)
{
    s.gs = Nchw_Val.Eurocode_gamma_sup_gebrauch;
    s.gi = Nchw_Val.Eurocode_gamma_inf_gebrauch;
    s.pd = Nchw_Val.Eurocode_psi_1;
    s.ps = Nchw_Val.Eurocode_psi_2;
    s.fatigue = true;
}

// Both roles use the same psi array, so the choice of the dominant action makes no difference to
// the psi factors passed on.
void char_sets(int id, Sets& s)
{
    const NchwValFactors& f = Nchw_Val;
    s.gs = id == 1 ? f.gamma_altenorm_NCHW001_sup : id == 2 ? f.gamma_altenorm_NCHW002_sup : f.gamma_altenorm_allways_sup;
    s.gi = f.gamma_altenorm_allways_inf;
    s.pd = f.DIN1045_psi_X;
    s.ps = f.DIN1045_psi_X;
}

bool is_one_of(int id, std::initializer_list<int> ids)
{
    for (int i : ids)
        if (i == id) return true;
    return false;
}

// The factor sets of the normal table; false for no rows.
bool choose_normal(const NchwTyp* t, int r, int L, int C, int v, int nA, int nE, Msg& m, Block& b, Sets& s)
{
    const NchwValFactors& f = Nchw_Val;
    // Without a type the id is 0, which matches none of the special cases, so the general arrays
    // apply.
    const int id = t ? t->id : 0;
    if (r == 1 && L == 1) {
        if (nA >= 1) {
            m = M1;
            if (nA >= 2) b = B1;
            s.pd = psi1(); s.ps = psi2();
            return din_spec_by_variant(v, s);
        }
        // Reached only without special actions. Unlike these, earthquake uses psi2 for the
        // dominant action too.
        if (nE >= 1) {
            m = M2;
            if (nE >= 2) b = B2;
            s.pd = psi2(); s.ps = psi2();
            return din_spec_by_variant(v, s);
        }
        // The id-dependent arrays apply only when neither special nor earthquake actions are
        // marked.
        if (id == 33) {
            s.gs = f.DIN1045_gamma_sup1_linear_mued; s.gi = f.DIN1045_gamma_inf1_linear_mued;
            s.pd = f.DIN1045_psi_mued; s.ps = f.DIN1045_psi_mued;
            return true;
        }
        if (is_one_of(id, {71, 72, 124})) {
            s.gs = f.DIN1045_gamma_sup1_linear_spec; s.gi = f.DIN1045_gamma_inf1_linear_spec;
            s.pd = psi1(); s.ps = psi2();
            return true;
        }
        if (is_one_of(id, {81, 82})) {
            s.gs = f.DIN1045_gamma_sup1_linear_spec; s.gi = f.DIN1045_gamma_inf1_linear_spec;
            s.pd = psi2(); s.ps = psi2();
            return true;
        }
        s.pd = f.DIN1045_psi_X; s.ps = psi0();
        return din_norm_by_variant(v, s);
    }
    if (r == 1 && L == 2) {
        // Here the marked actions only cause a warning; the factors depend on the combination
        // alone.
        if (nA >= 1) m = M3;
        return din_sls(C, s);
    }
    if (r == 2 && L == 1) {
        // Check 43 must be tested before the action counts, or a marked special action would
        // replace the fatigue arrays. Marked actions only lead to warning M5.
        if (id == 43) {
            if (nA + nE >= 1) m = M5;
            ec_fatigue(s);
            return true;
        }
        if (nA >= 1) {
            m = M1;
            if (nA >= 2) b = B3;
            s.gs = f.Eurocode_gamma_sup1_spec; s.gi = f.Eurocode_gamma_inf1_spec;
            s.pd = f.Eurocode_psi_1; s.ps = f.Eurocode_psi_2;
            return true;
        }
        if (nE >= 1) {
            m = M2;
            if (nE >= 2) b = B2;
            s.gs = f.Eurocode_gamma_sup_erdbeben; s.gi = f.Eurocode_gamma_inf_erdbeben;
            s.pd = f.Eurocode_psi_erdbeben; s.ps = f.Eurocode_psi_erdbeben;
            return true;
        }
        if (is_one_of(id, {71, 72, 81, 82, 124, 214, 224})) {
            s.gs = f.Eurocode_gamma_sup1_spec; s.gi = f.Eurocode_gamma_inf1_spec;
            s.pd = f.Eurocode_psi_1; s.ps = f.Eurocode_psi_2;
            return true;
        }
        s.gs = f.Eurocode_gamma_sup1_norm; s.gi = f.Eurocode_gamma_inf1_norm;
        s.pd = f.Eurocode_psi_X; s.ps = f.Eurocode_psi_0;
        return true;
    }
    if (r == 2 && L == 2) {
        if (nA + nE >= 1) m = M4;
        return ec_sls(C, s);
    }
    // Rules 1 and 2 know limit states 1 and 2 only; other values give no rows.
    if (r == 1 || r == 2) return false;
    // Limit state, combination and variant play no part for rule 4, and earthquake actions are not
    // looked at.
    if (r == 4) {
        if (nA >= 1) {
            m = M6;
            if (nA >= 2) b = B1;
            s.gs = f.DIN18800_gamma_sup1_spec; s.gi = f.DIN18800_gamma_inf1_spec;
            s.pd = f.DIN18800_psi_H; s.ps = f.DIN18800_psi_H;
            return true;
        }
        s.gs = f.DIN18800_gamma_sup1_norm; s.gi = f.DIN18800_gamma_inf1_norm;
        s.pd = f.DIN18800_psi_N; s.ps = f.DIN18800_psi_H;
        return true;
    }
    if (r == 8) {
        char_sets(id, s);
        return true;
    }
    return false;
}

// The North-German-plain table (basis 0).
bool choose_ndt(const NchwTyp* t, int r, int L, int C, int v, int nA, int nE, Msg& m, Block& b, Sets& s)
{
    const NchwValFactors& f = Nchw_Val;
    const int id = t ? t->id : 0;
    if (r == 1 && L == 1) {
        m = M1;
        s.pd = psi1(); s.ps = psi2();
        return din_spec_by_variant(v, s);
    }
    if (r == 1 && L == 2) {
        m = M3;
        return din_sls(C, s);
    }
    if (r == 2 && L == 1) {
        if (id == 43) {
            m = M5;
            ec_fatigue(s);
            return true;
        }
        m = M1;
        s.gs = f.Eurocode_gamma_sup1_spec; s.gi = f.Eurocode_gamma_inf1_spec;
        s.pd = f.Eurocode_psi_1; s.ps = f.Eurocode_psi_2;
        return true;
    }
    if (r == 2 && L == 2) {
        m = M4;
        return ec_sls(C, s);
    }
    if (r == 1 || r == 2) return false;
    if (r == 4) {
        m = M6;
        s.gs = f.DIN18800_gamma_sup1_spec; s.gi = f.DIN18800_gamma_inf1_spec;
        s.pd = f.DIN18800_psi_H; s.ps = f.DIN18800_psi_H;
        return true;
    }
    // Only rules other than 1, 2 and 4 get here. For these choose_normal does not use the counts
    // either: rule 8 takes the characteristic arrays, the rest end without rows.
    return choose_normal(t, r, L, C, v, nA, nE, m, b, s);
}

// Basis 0 means the row number is an action number. Otherwise it is a load-case number and the
// action is reached through the load case. The result can be null, so callers test it.
const NchwEinwirkungEntry* action_of_row(int basis, int number)
{
    if (basis == 0) return Find_NchwEinwirkung(number);
    const NchwLastfallEntry* l = Find_NchwLastfall(number);
    return l ? l->action : nullptr;
}

}  // namespace

void Set_Udef_Quiet(int on) { g_quiet = on; }
int Get_Udef_Quiet() { return g_quiet; }
// Has an effect only for rules with basis 0; with load-case rows Build_Udef_Extremierung uses the
// normal table.
void Set_Udef_NdT_Mode(int on) { g_ndt = on; }

// Before the call the wanted entries must be marked: flag on the actions for b = 0, work on the
// load cases otherwise. r, L, C and v are the superposition rule, limit state, combination and
// gamma variant. Null means no rows, with count left at 0 outside the bridge branch. The returned
// array is the caller's to free.
NchwExtrRow* Build_Udef_Extremierung(NchwNachweis* check, int* count, int r, int b, int L, int C, int v)
{
    if (count) *count = 0;
    const NchwTyp* t = check ? check->typ : nullptr;
    // The bridge test uses the type's own rule, not r, so r, b, L, C and v are ignored for such
    // checks.
    if (t && (t->factor_rule == 16 || t->factor_rule == 32)) return Build_Bridge_Rows(check, count, 1);
    int nA = 0, nE = 0;
    int ne = 0, nl = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    if (b == 0) {
        for (int i = 0; i < ne; ++i)
            if (ew[i].flag) {
                if (ew[i].kind == 99) ++nA;
                if (ew[i].kind == 100) ++nE;
            }
    } else {
        // With this basis the load cases are counted, not the actions: two marked load cases of
        // one special action give nA = 2 and bring up the extra block. Load cases without an
        // action are skipped.
        for (int i = 0; i < nl; ++i)
            if (lf[i].work && lf[i].action) {
                if (lf[i].action->kind == 99) ++nA;
                if (lf[i].action->kind == 100) ++nE;
            }
    }
    Msg m = NONE;
    Block blk = B0;
    Sets s;
    const bool ok = (b == 0 && g_ndt) ? choose_ndt(t, r, L, C, v, nA, nE, m, blk, s)
                                      : choose_normal(t, r, L, C, v, nA, nE, m, blk, s);
    // Shown before the result is tested, so a message can also appear when no rows follow, for
    // example a special action with variant 5.
    show(m, blk);
    if (!ok) return nullptr;
    int n = 0;
    NchwFaktorRow* fr = Get_Lastfall_Faktoren(b, s.gs, s.gi, s.pd, s.ps, &n, 1);
    if (!fr) return nullptr;
    NchwExtrRow* rows = Nchw_Rows_from_Faktoren(fr, n);
    if (!rows) return nullptr;
    const int id = t ? t->id : 0;
    // For fatigue actions both psi values become 1.0. A row whose action cannot be found keeps its
    // table values.
    if (s.fatigue && r == 2 && L == 1 && id == 43) {
        for (int i = 0; i < n; ++i) {
            const NchwEinwirkungEntry* a = action_of_row(b, rows[i].id);
            if (a && a->fatigue) rows[i].psi_dom = rows[i].psi_sub = 1.0;
        }
        if (count) *count = n;
        return rows;
    }
    if (is_one_of(id, {81, 82, 214, 224})) Apply_Lasttabellen_Switches(b, rows, n);
    if (count) *count = n;
    return rows;
}

void Apply_Lasttabellen_Switches(int basis, NchwExtrRow* rows, int count)
{
    const NAD_Lasttabellen* tab = Get_NAD_Lasttabellen();
    if (!tab || !rows) return;
    for (int i = 0; i < count; ++i) {
        const NchwEinwirkungEntry* a = action_of_row(basis, rows[i].id);
        if (!a || !(a->kind == 2 || a->kind == 4)) continue;
        if ((a->type == 7 && tab->Schalter2 == 2) || (a->type != 7 && tab->Schalter1 == 2))
            rows[i].psi_dom = rows[i].psi_sub;
    }
}

// Returns 0 for equal and 1 for different. Rows are compared by position and factors exactly, so
// the same rows in another order, or a value changed by rounding, count as different.
int Compare_Extremierung_Rows(const NchwExtrRow* a, int na, const NchwExtrRow* b, int nb)
{
    if (na != nb) return 1;
    for (int i = 0; i < na; ++i) {
        if (a[i].id != b[i].id || a[i].gamma_sup != b[i].gamma_sup || a[i].gamma_inf != b[i].gamma_inf ||
            a[i].psi_dom != b[i].psi_dom || a[i].psi_sub != b[i].psi_sub)
            return 1;
    }
    return 0;
}

// Goes through the rule's rows and stops at the first one whose action is of the given kind. Only
// a hit writes g_test_action and kmod; after a miss both keep the values of an earlier call, so
// test the return value before using them.
static int has_kind(const NchwExtremierung* e, int kind, double* kmod)
{
    if (!e || !e->rows || e->row_count == 0) return 0;
    int ne = 0, nl = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    for (int r = 0; r < e->row_count; ++r) {
        const int number = e->rows[r].id;
        const NchwEinwirkungEntry* hit = nullptr;
        // param[2] holds the basis: non-zero rows name load cases, and the kind is that of their
        // action; zero rows name actions directly.
        if (e->param[2] != 0) {
            for (int i = 0; i < nl && !hit; ++i)
                if (lf[i].number == number && lf[i].action && lf[i].action->kind == kind) hit = lf[i].action;
        } else {
            for (int i = 0; i < ne && !hit; ++i)
                if (ew[i].number == number && ew[i].kind == kind) hit = &ew[i];
        }
        if (hit) {
            g_test_action = hit;
            *kmod = Kmod_DIN1052(hit->duration);
            return 1;
        }
    }
    return 0;
}

int Extremierung_Has_Sonderlast(const NchwExtremierung* rule) { return has_kind(rule, 99, &g_kmod_sonder); }
int Extremierung_Has_Erdbeben(const NchwExtremierung* rule) { return has_kind(rule, 100, &g_kmod_erdbeben); }
// Shared by both tests above: it gives the action of the latest successful one, special or
// earthquake, and null before the first hit. It points to the list entry itself, so it must not
// outlive that entry.
const NchwEinwirkungEntry* Nchw_Test_Action() { return g_test_action; }
double Nchw_Sonderlast_Kmod() { return g_kmod_sonder; }
double Nchw_Erdbeben_Kmod() { return g_kmod_erdbeben; }

// The action's type is the column in the psi table, which needs 11 entries. Kind 2 uses every
// type, kind 4 only those from 8 up. Kind 4 with type 9 gives table[9]; kind 4 with type 3, kind 2
// with type 11, other kinds and a null action give 1.0, meaning no reduction.
static double psi2_of(const NchwEinwirkungEntry* a, const double* table)
{
    if (!a) return 1.0;
    int col;
    if (a->kind == 2) col = a->type;
    else if (a->kind == 4 && a->type >= 8) col = a->type;
    else return 1.0;
    if (col < 0 || col > 10) return 1.0;
    return table[col];
}

// Follows the snow setting through psi2(); the Eurocode variant below has one table only.
double Get_Psi2_DIN1055(const NchwEinwirkungEntry* a) { return psi2_of(a, psi2()); }
double Get_Psi2_Eurocode(const NchwEinwirkungEntry* a) { return psi2_of(a, Nchw_Val.Eurocode_psi_2); }

// Does not go through show(), so quiet mode does not suppress this message.
void Show_Red_Entry_Message(const NchwTyp* typ)
{
    Init_Message();
    Fill_Message("Rot dargestellte Listenelemente");
    Fill_Message("sind im aktuellen Nachweis");
    Fill_Message(Trim_Blanks(typ ? typ->name : ""));
    Fill_Message("nicht erlaubt!");
    Draw_Message();
}
