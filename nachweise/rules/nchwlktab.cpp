// nchwlktab.cpp - building load-collective tables from the factor sets.
#include "nachweise/rules/nchwlktab.h"

#include "nachweise/rules/nchwbridge.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/rules/nchwudef.h"
#include "nachweise/model/nchwval.h"
#include "nad/nad_active.h"
#include "nad/nad_lasttab.h"
#include "platform/ui_runtime/message.h"

#include <cstdlib>
#include <initializer_list>

namespace {

// Turns a superposition rule and the load cases marked for work into the rows of a load
// collective, each row holding psi, gamma and their product. Create_Lkom_Table picks four factor
// tables (gamma unfavourable and favourable, psi leading and other), Build_Lkom_Factor_Rows
// applies them to the load cases, and the result is then corrected for a few check types. The
// nonlinear mark below is shared state: it must be set before a table is built, adds imperfection
// rows and switches some gamma tables. The remaining functions show warnings about accidental and
// seismic actions or test a finished collective for them.
int g_nonlinear = 0;

// Informs the user that an accidental (sonder) or seismic action changes the design situation. The
// value 2 in accidental_state means more than one accidental load case was counted and adds the
// extra warning block; the seismic callers pass 0.
void warn_special(bool sonder, bool combination_text, int accidental_state)
{
    // Quiet mode suppresses just the message; the caller's choice of factor tables does not depend
    // on it.
    if (Get_Udef_Quiet()) return;
    Init_Message();
    if (sonder) {
        Fill_Message("Einwirkungen vom Typ \"Sonderlast\" bewirken");
        // The literal is split after \xE1 because a hex escape takes in every hex digit that
        // follows, and the "e" of the next word would become part of it.
        Fill_Message(combination_text ? "eine \"au\xE1" "ergew\x94hnliche Kombination\"!"
                                      : "eine \"au\xE1" "ergew\x94hnliche Bemessungssituation\"!");
        if (accidental_state == 2) {
            Fill_Message(" ");
            Fill_Message("------- WARNUNG: -------");
            Fill_Message("Es sind mehr als eine");
            Fill_Message("Sonderlasteinwirkung");
            Fill_Message("ausgew\x84hlt !?!");
            Fill_Message("-----------------------------");
        }
    } else {
        Fill_Message("Einwirkungen vom Typ \"Erdbeben\" bewirken");
        Fill_Message("eine \"Erdbeben-Bemessungssituation\"!");
    }
    Draw_Message();
}

// Tells the user that such actions are not normally applied in this kind of check. The actions
// stay in the table and the chosen factors do not change.
void warn_sls(bool fatigue)
{
    if (Get_Udef_Quiet()) return;
    Init_Message();
    Set_Message_Title("Warnung");
    if (fatigue) {
        Fill_Message("Sonder- und Erdbebenlasten werden");
        Fill_Message("beim Erm\x81" "dungsnachweis");
    } else {
        Fill_Message("Sonderlasten werden beim");
        Fill_Message("Gebrauchstauglichkeitsnachweis");
    }
    Fill_Message("i.d.R. nicht angesetzt!");
    Draw_Message();
}

bool one_of(int id, std::initializer_list<int> ids)
{
    for (int i : ids)
        if (i == id) return true;
    return false;
}

// Resolves each row's load case number through the model and stops at the first action of the
// wanted kind. A null or empty collective gives 0, and rows whose load case or action is not found
// are passed over.
int lkom_has_kind(const NchwLastkollektiv* l, int kind)
{
    if (!l || !l->rows || l->row_count <= 0) return 0;
    for (int r = 0; r < l->row_count; ++r) {
        const NchwLastfallEntry* lf = Find_NchwLastfall(l->rows[r].lastfall);
        if (lf && lf->action && lf->action->kind == kind) return 1;
    }
    return 0;
}

}  // namespace

void Set_Lkom_Table_Nonlinear(int on) { g_nonlinear = on; }

int Lkom_Has_Sonderlast(const NchwLastkollektiv* l) { return lkom_has_kind(l, 99); }
int Lkom_Has_Erdbeben(const NchwLastkollektiv* l) { return lkom_has_kind(l, 100); }

// Builds one row per usable load case and returns a calloc block that the caller must release with
// std::free. The count is zeroed first, so each null return leaves it at 0. The gamma arrays are
// indexed by action kind, the psi arrays by action type 0 to 10; of gi, just element 0 is read.
NchwLkomRow* Build_Lkom_Factor_Rows(int rule, int leading, const double* gi, const double* gs, const double* pl,
                                    const double* po, int* count, double multiplier)
{
    if (count) *count = 0;
    int nl = 0, ni = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    int n = 0;
    // This count is an upper bound for the allocation. The fill loop may skip more load cases, for
    // example those without an action, so k can end below n but cannot pass it, provided both
    // loops use the same work tests.
    for (int i = 0; i < nl; ++i)
        if (lf[i].work) ++n;
    if (g_nonlinear)
        for (int i = 0; i < ni; ++i)
            if (ip[i].work[0]) ++n;
    if (n == 0) return nullptr;
    auto* rows = static_cast<NchwLkomRow*>(std::calloc(static_cast<size_t>(n), sizeof(NchwLkomRow)));
    if (!rows) return nullptr;
    int k = 0;
    for (int i = 0; i < nl; ++i) {
        if (!lf[i].work || !lf[i].action) continue;
        const NchwEinwirkungEntry* a = lf[i].action;
        const int kind = a->kind;
        const int c = a->type;
        // The type indexes the psi tables, so anything outside 0 to 10 is dropped. The test runs
        // before the kind is looked at and therefore also drops permanent load cases with such a
        // type.
        if (c < 0 || c > 10) continue;
        double gamma;
        int unfavourable = 1;
        // Permanent actions are the one kind with a favourable side: the load case flag chooses
        // between gs[0] and gi[0]. Kinds 2 to 5 use gs[1] to gs[4], and the accidental and seismic
        // kinds share gs[5].
        if (kind == 1) {
            unfavourable = lf[i].flag ? 1 : 0;
            gamma = unfavourable ? gs[0] : gi[0];
        } else if (kind >= 2 && kind <= 5) {
            gamma = gs[kind - 1];
        } else if (kind == 99 || kind == 100) {
            gamma = gs[5];
        } else {
            continue;
        }
        const bool is_leading = a->index == leading;
        double psi = 1.0;
        // Under rules 1 and 2 only kinds 2 and 4 are reduced by psi; the other kinds keep 1.0. The
        // leading action reads pl and the rest read po.
        if (rule == 1 || rule == 2) {
            if (kind == 2 || kind == 4) psi = is_leading ? pl[c] : po[c];
        } else if (rule == 4) {
            // Here leading is a switch and not an action index: 1 selects pl for all the listed
            // kinds at once, any other value selects po.
            if ((kind >= 2 && kind <= 5) || kind == 100) psi = leading == 1 ? pl[c] : po[c];
        }
        // The multiplier goes into gamma before the row is written, so gamma and factor both carry
        // it. With gamma 1.5, multiplier 1.0 and psi 0.7 the row gets factor 1.05.
        gamma *= multiplier;
        rows[k++] = NchwLkomRow{lf[i].number, unfavourable, psi, gamma, psi * gamma};
    }
    if (g_nonlinear)
        for (int i = 0; i < ni; ++i)
            if (ip[i].work[0]) rows[k++] = NchwLkomRow{-ip[i].number, 1, 1.0, 1.0, 1.0};
    if (k == 0) {
        std::free(rows);
        return nullptr;
    }
    if (count) *count = k;
    return rows;
}

// L is the limit state, C the combination and v the gamma variant. Rule, L, C and the check type
// id select the tables; an unsupported set of arguments returns null with count 0. Kinds of action
// present among the selected load cases can override the normal choice.
NchwLkomRow* Create_Lkom_Table(const NchwTyp* t, int* count, int rule, int leading, int L, int C, int v)
{
    if (count) *count = 0;
    if (!t || !(t->lkom_mask & NCHW_CALC_MODE)) return nullptr;
    if (rule == 16 || rule == 32) return Build_Lkom_Bridge_Rows(t, count, leading);
    int accidental = 0, seismic = 0;
    int nl = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    // Counting ends at 2, since the code below distinguishes at most none, one and several.
    for (int i = 0; i < nl && accidental < 2 && seismic < 2; ++i) {
        if (!lf[i].work || !lf[i].action) continue;
        if (lf[i].action->kind == 99) ++accidental;
        if (lf[i].action->kind == 100) ++seismic;
    }
    const NchwValFactors& f = Nchw_Val;
    // The snow setting exchanges all three DIN 1045 psi tables together, so psi 0, 1 and 2 come
    // from the same set.
    const bool high = Nchw_Settings.snow != 0;
    const double* p0 = high ? f.DIN1045_psi_0snow : f.DIN1045_psi_0;
    const double* p1 = high ? f.DIN1045_psi_1snow : f.DIN1045_psi_1;
    const double* p2 = high ? f.DIN1045_psi_2snow : f.DIN1045_psi_2;
    const double *gs = nullptr, *gi = nullptr, *pl = nullptr, *po = nullptr;
    double multiplier = 1.0;
    const int id = t->id;
    const bool A = accidental >= 1, E = seismic >= 1;
    if ((rule == 1 || rule == 2) && L != 1 && L != 2) return nullptr;
    // C matters just for limit state 2. This guard lets the final else of the combination choices
    // below stand for C == 4.
    if ((rule == 1 || rule == 2) && L == 2 && C != 1 && C != 2 && C != 4) return nullptr;
    if (rule == 1 && L == 1) {
        // For rule 1 in limit state 1 these actions take precedence over the check type. If both
        // kinds are present the accidental branch wins: the leading action gets psi 1 and the
        // others psi 2, while the seismic branch gives psi 2 to all.
        if (A || E) {
            if (v < 0 || v > 2) return nullptr;
            gs = v == 0 ? f.DIN1045_gamma_sup1_linear_spec : v == 1 ? f.DIN1045_gamma_sup1_linear_spe1 : f.DIN1045_gamma_sup1_linear_spe2;
            gi = v == 0 ? f.DIN1045_gamma_inf1_linear_spec : v == 1 ? f.DIN1045_gamma_inf1_linear_spe1 : f.DIN1045_gamma_inf1_linear_spe2;
            if (A) { pl = p1; po = p2; warn_special(true, false, accidental); }
            else { pl = p2; po = p2; warn_special(false, false, 0); }
        } else if (id == 33) {
            gs = f.DIN1045_gamma_sup1_linear_mued; gi = f.DIN1045_gamma_inf1_linear_mued;
            pl = po = f.DIN1045_psi_mued;
        } else if (one_of(id, {71, 72, 124})) {
            gs = f.DIN1045_gamma_sup1_linear_spec; gi = f.DIN1045_gamma_inf1_linear_spec; pl = p1; po = p2;
        } else if (one_of(id, {81, 82})) {
            gs = f.DIN1045_gamma_sup1_linear_spec; gi = f.DIN1045_gamma_inf1_linear_spec; pl = p2; po = p2;
        } else {
            if (v < 0 || v > 2) return nullptr;
            const bool nonlin = g_nonlinear != 0;
            // The nonlinear mark changes only the unfavourable gamma table; the favourable one is
            // the linear table in both cases.
            if (v == 0) { gs = nonlin ? f.DIN1045_gamma_sup1_nonlin_norm : f.DIN1045_gamma_sup1_linear_norm; gi = f.DIN1045_gamma_inf1_linear_norm; }
            else if (v == 1) { gs = nonlin ? f.DIN1045_gamma_sup1_nonlin_nor1 : f.DIN1045_gamma_sup1_linear_nor1; gi = f.DIN1045_gamma_inf1_linear_nor1; }
            else { gs = nonlin ? f.DIN1045_gamma_sup1_nonlin_nor2 : f.DIN1045_gamma_sup1_linear_nor2; gi = f.DIN1045_gamma_inf1_linear_nor2; }
            pl = f.DIN1045_psi_X; po = p0;
        }
    } else if (rule == 1 && L == 2) {
        gs = f.gamma_sup_gebrauch_allways; gi = f.gamma_inf_gebrauch_allways;
        if (C == 1) { pl = f.DIN1045_psi_X; po = p0; }
        else if (C == 2) { pl = p1; po = p2; }
        else { pl = p2; po = p2; }
        if (A) warn_sls(false);
    } else if (rule == 2 && L == 1) {
        // Check type 43 is tested before the accidental and seismic branches, so such actions lead
        // to a warning here and leave its tables as they are.
        if (id == 43) {
            gs = f.Eurocode_gamma_sup_gebrauch; gi = f.Eurocode_gamma_inf_gebrauch;
            pl = f.Eurocode_psi_1; po = f.Eurocode_psi_2;
            if (A || E) warn_sls(true);
        } else if (one_of(id, {81, 82, 214, 224})) {
            gs = f.Eurocode_gamma_sup1_spec; gi = f.Eurocode_gamma_inf1_spec; pl = f.Eurocode_psi_1; po = f.Eurocode_psi_2;
        } else if (A) {
            gs = f.Eurocode_gamma_sup1_spec; gi = f.Eurocode_gamma_inf1_spec; pl = f.Eurocode_psi_1; po = f.Eurocode_psi_2;
            warn_special(true, false, accidental);
        } else if (E) {
            gs = f.Eurocode_gamma_sup_erdbeben; gi = f.Eurocode_gamma_inf_erdbeben;
            pl = po = f.Eurocode_psi_erdbeben;
            warn_special(false, false, 0);
        } else {
            gs = f.Eurocode_gamma_sup1_norm; gi = f.Eurocode_gamma_inf1_norm; pl = f.Eurocode_psi_X; po = f.Eurocode_psi_0;
        }
    } else if (rule == 2 && L == 2) {
        gs = f.Eurocode_gamma_sup_gebrauch; gi = f.Eurocode_gamma_inf_gebrauch;
        if (C == 1) { pl = f.Eurocode_psi_X; po = f.Eurocode_psi_0; }
        else if (C == 2) { pl = f.Eurocode_psi_1; po = f.Eurocode_psi_2; }
        else { pl = f.Eurocode_psi_2; po = f.Eurocode_psi_2; }
        if (A) warn_sls(false);
    } else if (rule == 4) {
        if (A) {
            gs = f.DIN18800_gamma_sup1_spec; gi = f.DIN18800_gamma_inf1_spec; pl = po = f.DIN18800_psi_H;
            warn_special(true, true, accidental);
        } else {
            gs = f.DIN18800_gamma_sup1_norm; gi = f.DIN18800_gamma_inf1_norm; pl = f.DIN18800_psi_N; po = f.DIN18800_psi_H;
        }
    } else if (rule == 8) {
        gs = id == 2 ? f.gamma_altenorm_NCHW002_sup : (id == 1 || id == 9) ? f.gamma_altenorm_NCHW001_sup : f.gamma_altenorm_allways_sup;
        gi = f.gamma_altenorm_allways_inf;
        // Build_Lkom_Factor_Rows applies no psi under rule 8, so its rows keep psi 1.0. The check
        // type contributes its own char_factor through the multiplier.
        pl = po = f.DIN1045_psi_X;
        multiplier = t->char_factor;
    } else {
        return nullptr;
    }
    int n = 0;
    NchwLkomRow* rows = Build_Lkom_Factor_Rows(rule, leading, gi, gs, pl, po, &n, multiplier);
    if (!rows) return nullptr;
    // Load cases of a fatigue action enter with psi 1, so their factor equals gamma. This path
    // returns early and so skips the adjustment and the zero-factor message below.
    if (rule == 2 && id == 43) {
        for (int r = 0; r < n; ++r) {
            const NchwLastfallEntry* l = Find_NchwLastfall(rows[r].lastfall);
            if (l && l->action && l->action->fatigue) {
                rows[r].psi = 1.0;
                rows[r].factor = rows[r].gamma;
            }
        }
        if (count) *count = n;
        return rows;
    }
    // For these check types the active load tables can take the leading action's psi away and give
    // it the value of the other actions. Schalter2 decides for type 7, Schalter1 for the other
    // types. With gamma 1.0, a psi going from 0.5 to 0.3 moves the factor from 0.5 to 0.3, so psi
    // and factor must be rewritten together.
    if (one_of(id, {81, 82, 214, 224})) {
        const NAD_Lasttabellen* tab = Get_NAD_Lasttabellen();
        for (int r = 0; tab && r < n; ++r) {
            const NchwLastfallEntry* l = Find_NchwLastfall(rows[r].lastfall);
            if (!l || !l->action || l->action->index != leading) continue;
            const NchwEinwirkungEntry* a = l->action;
            if (!(a->kind == 2 || a->kind == 4) || a->type < 0 || a->type > 10) continue;
            if ((a->type == 7 && tab->Schalter2 == 2) || (a->type != 7 && tab->Schalter1 == 2)) {
                rows[r].psi = po[a->type];
                rows[r].factor = rows[r].psi * rows[r].gamma;
            }
        }
    }
    // A psi or gamma of exactly 0 makes the row ineffective. The user is told once, at the first
    // such row, and the rows are still returned unchanged.
    for (int r = 0; r < n; ++r)
        if (rows[r].factor == 0.0) {
            Init_Message();
            Fill_Message("Gem\x84\xE1 Anwendung der aktuellen Norm");
            Fill_Message("ergeben sich einige Faktoren zu 0!");
            Fill_Message(" ");
            Fill_Message("Bitte \x81" "berpr\x81" "fen Sie die entsprechenden Zeilen.");
            Draw_Message();
            break;
        }
    if (count) *count = n;
    return rows;
}
