// nchwholz.cpp - the timber writers to DIN 1052 (check types 121, 122, 123
// and 125) of the kernel check text and their output-list prints.
#include "nachweise/timber/nchwholz.h"
#include "nachweise/timber/nchwholz_rows.h"

#include "nachweise/model/nchwlists.h"
#include "nachweise/rules/nchwlktab.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/rules/nchwudef.h"

#include <cmath>
#include <cstdlib>

namespace {

// Writes timber rules and load collectives as kernel check text and prints them as formatted
// tables. A strength rule that tests as accidental or seismic gets a single gamma_M and kmod;
// otherwise its rows are grouped by Holz_Form_Kmod_Cases. Deflection and creep rules pass each row
// through rewrite, which writers and prints share, so both show the same factors. gamma_M and kdef
// are read from Nchw_Settings at each call and must be in place before. Formed cases own a heap
// array that Free_Kmod_Cases or Print_Kmod_Cases releases.
double psi2(const NchwEinwirkungEntry* a) { return Get_Psi2_DIN1055(a); }

// HolzFactors of partial check 122 A (part 0), 122 B (part 1) or 123 (part 2).
HolzFactors rewrite(const NchwExtremierung* e, const NchwExtrRow& r, int part)
{
    // A row without an action counts as not permanent.
    const NchwEinwirkungEntry* a = Holz_Row_Action(e, r.id);
    const bool permanent = a && a->kind == 1;
    const double kdef = Nchw_Settings.kdef;
    switch (part) {
    case 0:
        // Part A looks at variable actions alone. A permanent row stays in the text with zero
        // factors, because the header line announces row_count rows.
        if (permanent) return {0, 0, 0, 0};
        return {r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf};
    case 1:
        // Only the creep share of a permanent action counts in part B, hence kdef and not 1 +
        // kdef. A variable row keeps its own deflection and adds creep: psi_dom 1.0, psi_sub 0.7,
        // psi2 0.3 and kdef 0.6 give 1.18 and 0.88.
        if (permanent) return {kdef, kdef, r.gamma_sup, r.gamma_inf};
        return {r.psi_dom + psi2(a) * kdef, r.psi_sub + psi2(a) * kdef, r.gamma_sup, r.gamma_inf};
    default:
        // Creep scales the total deflection through the partial factors and leaves psi as it is:
        // with kdef 0.6 a gamma_sup of 1.35 becomes 2.16.
        return {r.psi_dom, r.psi_sub, (1 + kdef) * r.gamma_sup, (1 + kdef) * r.gamma_inf};
    }
}

}  // namespace

namespace {
double kmod_of_action(const NchwEinwirkungEntry* a) { return Kmod_DIN1052(a->duration); }
}  // namespace

NchwKmodCases Form_Kmod_Cases_DIN1052(const NchwExtremierung* e)
{
    return Holz_Form_Kmod_Cases(e, kmod_of_action);
}

void Free_Kmod_Cases(NchwKmodCases* c)
{
    // The kmod values lie inside the struct, so row_case is the one block to free. Clearing the
    // pointer lets a second call on the same struct do nothing further.
    if (!c) return;
    std::free(c->row_case);
    c->row_case = nullptr;
    c->count = 0;
}

int Write_Strength_Rule_DIN1052(std::FILE* f, NchwNachweis*, NchwExtremierung* e, int situation)
{
    const NchwGlobalSettings& s = Nchw_Settings;
    // The accidental test comes first and suppresses the seismic one, so a rule with both is
    // treated as accidental. The tests must run before the kmod is fetched, since
    // Nchw_Sonderlast_Kmod and Nchw_Erdbeben_Kmod return what the last successful test recorded.
    const bool A = Extremierung_Has_Sonderlast(e);
    const bool E = !A && Extremierung_Has_Erdbeben(e);
    if (A || E) {
        std::fprintf(f, "    %d %d %d '%s' 1 /\n", e->number, situation, e->row_count, e->name);
        std::fprintf(f, "    0 2 0 %f %f \n", A ? s.gamma_m[2] : s.gamma_m[1],
                     A ? Nchw_Sonderlast_Kmod() : Nchw_Erdbeben_Kmod());
        std::fputs(" / #EOF\n", f);
        Holz_Write_Rows(f, e);
        return 1;
    }
    // The cases are cumulative: for factors 0.6, 0.8 and 0.9, case 2 holds the rows of 0.6 and 0.8
    // and is designed with 0.8, the largest factor in it.
    NchwKmodCases c = Form_Kmod_Cases_DIN1052(e);
    std::fprintf(f, "    %d %d %d '%s' 2 /\n", e->number, situation, e->row_count, e->name);
    std::fprintf(f, "    %d / \n", c.count);
    for (int k = 1; k <= c.count; ++k) {
        // The count goes into the header ahead of the rows, so the rows are walked twice. Both
        // loops must use the same condition, or the announced count no longer fits.
        int in_case = 0;
        for (int r = 0; r < e->row_count; ++r)
            if (c.row_case[r] > 0 && c.row_case[r] <= k) ++in_case;
        std::fprintf(f, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", k, situation, in_case, k, c.kmod[k - 1]);
        std::fprintf(f, "    0 2 0 %f %f \n", s.gamma_m[0], c.kmod[k - 1]);
        for (int r = 0; r < e->row_count; ++r)
            if (c.row_case[r] > 0 && c.row_case[r] <= k) {
                const NchwExtrRow& w = e->rows[r];
                std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f", w.id, w.psi_dom, w.psi_sub, w.gamma_sup, w.gamma_inf);
                std::fputc('\n', f);
            }
    }
    std::fputs(" / #EOF\n", f);
    Holz_Write_Rows(f, e);
    Free_Kmod_Cases(&c);
    return 1;
}

int Write_Deflection_Rule_DIN1052(std::FILE* f, NchwNachweis*, NchwExtremierung* e, int situation)
{
    std::fprintf(f, "    %d %d %d '%s' 2 /\n", e->number, situation, e->row_count, e->name);
    std::fputs("    2 / \n", f);
    std::fprintf(f, "    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", situation, e->row_count);
    std::fputs("    1 0 0   1 \n", f);
    for (int r = 0; r < e->row_count; ++r) Holz_Write_Short_Row(f, e->rows[r].id, rewrite(e, e->rows[r], 0));
    std::fprintf(f, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", situation, e->row_count);
    std::fputs("    1 0 0   2 \n", f);
    for (int r = 0; r < e->row_count; ++r) Holz_Write_Short_Row(f, e->rows[r].id, rewrite(e, e->rows[r], 1));
    std::fputs(" / #EOF\n", f);
    Holz_Write_Rows(f, e);
    return 1;
}

// Creep changes the partial factors only, so one set of rows is enough and the unmodified rows are
// not appended.
int Write_Creep_Rule_DIN1052(std::FILE* f, NchwNachweis*, NchwExtremierung* e, int situation)
{
    std::fprintf(f, "    %d %d %d '%s' /\n", e->number, situation, e->row_count, e->name);
    for (int r = 0; r < e->row_count; ++r) {
        const HolzFactors x = rewrite(e, e->rows[r], 2);
        std::fprintf(f, "        %d %f %f %f %f /\n", e->rows[r].id, x.pd, x.ps, x.gs, x.gi);
    }
    return 1;
}

double Lkom_Kmod_DIN1052(int count, const NchwLkomRow* rows)
{
    // The largest kmod in the collective governs, so 0.6 and 0.9 give 0.9. Rows whose load case or
    // action is missing are passed over, and without a usable row the result is 0.
    double m = 0.0;
    for (int r = 0; rows && r < count; ++r) {
        const NchwLastfallEntry* l = Find_NchwLastfall(rows[r].lastfall);
        if (!l || !l->action) continue;
        const double k = Kmod_DIN1052(l->action->duration);
        if (k > m) m = k;
    }
    return m;
}

int Write_Lkom_DIN1052(std::FILE* f, NchwNachweis*, NchwLastkollektiv* l, int situation)
{
    const NchwGlobalSettings& s = Nchw_Settings;
    // Accidental goes before seismic, as in a rule. Each row has one psi with no dominant or
    // subordinate choice, so one kmod serves and no cases are formed.
    const double gm = Lkom_Has_Sonderlast(l) ? s.gamma_m[2] : Lkom_Has_Erdbeben(l) ? s.gamma_m[1] : s.gamma_m[0];
    std::fprintf(f, "    %d %d %d '%s' 1 /\n", l->number, situation, l->row_count, l->name);
    std::fprintf(f, "    0 2 0 %f %f \n", gm, Lkom_Kmod_DIN1052(l->row_count, l->rows));
    std::fputs(" / #EOF\n", f);
    Write_Lkom_Rows(f, l);
    return 1;
}

// ---- prints ----------------------------------------------------------------

void Print_Kmod_Cases(std::FILE* f, const NchwExtremierung* e, NchwKmodCases c)
{
    // The struct arrives by value but shares row_case with the caller's copy. The free at the end
    // leaves that copy with a dangling pointer, so callers must not use it again.
    for (int k = 1; k <= c.count; ++k) {
        // The literal is split before the b because a hex escape takes in all hex digits that
        // follow, so the b would otherwise become part of the escape.
        std::fprintf(f, " \xCE{\xCER0xf00} \xCE" "bGruppe %d: kmod = %.2f\xCEr\n", k, c.kmod[k - 1]);
        for (int r = 0; r < e->row_count; ++r)
            if (c.row_case[r] > 0 && c.row_case[r] <= k) {
                const NchwExtrRow& w = e->rows[r];
                std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f", w.id, w.psi_dom, w.psi_sub, w.gamma_sup, w.gamma_inf);
                std::fputc('\n', f);
            }
    }
    std::fputs("#END_OF_TEXT\n\n", f);
    Free_Kmod_Cases(&c);
}

void Print_Kmod_Cases_DIN1052(std::FILE* f, const NchwExtremierung* e)
{
    Print_Kmod_Cases(f, e, Form_Kmod_Cases_DIN1052(e));
}

void Write_Lkom_Rows(std::FILE* f, const NchwLastkollektiv* l)
{
    for (int r = 0; r < l->row_count; ++r)
        std::fprintf(f, "        %d %f %f /\n", l->rows[r].lastfall, l->rows[r].psi, l->rows[r].gamma);
}

// param[2] chooses between action numbers and load case numbers here exactly as in
// Holz_Row_Action, so the heading fits the ids in the first column.
static const char* id_heading(const NchwExtremierung* e) { return e->param[2] == 0 ? " Einw.\n" : "  LF  \n"; }
static const char* kFactorHeader = "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr\n";

void Print_Deflection_Rule_DIN1052(std::FILE* f, const NchwExtremierung* e, int check_number)
{
    std::fputs("#SHOWTABLE\n0 1 3\n", f);
    std::fprintf(f, " \xCEH%d: %s\xCEr\n", e->number, e->name);
    std::fputs(" \n", f);
    std::fprintf(f,
                 " \xCEHA:\xCEr Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis A:\xCEr  w\xCETQ,inst\xCEr \xF3 "
                 "w\xCETA,zul\xCEr\n",
                 check_number);
    std::fputs(" mit w\xCETQ,inst\xCEr = Durchbiegungen aus \xCE_ver\x84nderlichen\xCEr Einwirkungen \xCE_ohne\xCEr "
               "Kriecheinfluss\n",
               f);
    std::fputs("1 0 -1 -1 2\n6.0 18.5\n", f);
    std::fputs(id_heading(e), f);
    std::fputs(kFactorHeader, f);
    for (int r = 0; r < e->row_count; ++r) Holz_Write_Short_Row(f, e->rows[r].id, rewrite(e, e->rows[r], 0));
    std::fputs("#END_OF_TEXT\n\n", f);
    std::fputs("#SHOWTABLE\n0 0 4\n", f);
    std::fprintf(f,
                 " \xCEHB:\xCEr Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis B:\xCEr  w\xCETfin\xCEr - "
                 "w\xCETG,inst\xCEr \xF3 w\xCETB,zul\xCEr\n",
                 check_number);
    std::fprintf(f,
                 " Erl\x84uterung: Die zeitabh\x84ngigen Verformungen (Kriecheinfluss) in w\xCETfin\xCEr werden mit dem "
                 "Verformungsbeiwert k\xCETdef\xCEr = %.2f ber\x81" "cksichtigt.\n",
                 Nchw_Settings.kdef);
    std::fputs(" Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich hierdurch "
               "modifizierte Kombinationsbeiwerte:\n",
               f);
    std::fputs(" f\x81r st\x84ndige Einwirkungen: \xB8\xCETdom\xCEr = \xB8\xCETsub\xCEr = k\xCETdef\xCEr;   f\x81r "
               "ver\x84nderlich Einwirkungen: \xB8\xCETdom\xCEr = 1 + \xB8\xCET2\xCEr k\xCETdef\xCEr  und  \xB8\xCETsub\xCEr "
               "= \xB8\xCET0\xCEr + \xB8\xCET2\xCEr k\xCETdef\xCEr\n",
               f);
    std::fputs("1 0 -1 -1 3\n6.0 18.5 31.5\n", f);
    std::fputs(id_heading(e), f);
    std::fputs("  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr    \xB8\xCET2\xCEr\n", f);
    for (int r = 0; r < e->row_count; ++r) {
        const HolzFactors x = rewrite(e, e->rows[r], 1);
        const NchwEinwirkungEntry* a = Holz_Row_Action(e, e->rows[r].id);
        // Psi2 plays no part in the factors of a permanent row, so a dash stands in its column.
        if (a && a->kind == 1)
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", e->rows[r].id, x.pd, x.ps, x.gs, x.gi);
        else
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", e->rows[r].id, x.pd, x.ps, x.gs, x.gi, psi2(a));
    }
    std::fputs("#END_OF_TEXT\n\n", f);
}

void Print_Creep_Rule_DIN1052(std::FILE* f, const NchwExtremierung* e, int check_number)
{
    std::fputs("#SHOWTABLE\n0 1 4\n", f);
    std::fprintf(f, " \xCEH%d: %s\xCEr\n", e->number, e->name);
    std::fputs(" \n", f);
    std::fprintf(f,
                 " Extremalbildungsvorschrift zum Nachweis %d: w\xCETfin\xCEr \xF3 w\xCETzul\xCEr mit w\xCETfin\xCEr = "
                 "Durchbiegung unter Ber\x81" "cksichtigung des Kriecheinflusses.\n",
                 check_number);
    std::fputs(" Die zeitabh\x84ngigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
               "Teilsicherheitsfaktoren mit (1 + k\xCETdef\xCEr)\n",
               f);
    std::fprintf(f, " ber\x81" "cksichtigt. (k\xCETdef\xCEr = %.2f)\n", Nchw_Settings.kdef);
    std::fputs("1 0 -1 -1 2\n6.0 18.5\n", f);
    std::fputs(id_heading(e), f);
    std::fputs(kFactorHeader, f);
    for (int r = 0; r < e->row_count; ++r) Holz_Write_Short_Row(f, e->rows[r].id, rewrite(e, e->rows[r], 2));
    std::fputs("#END_OF_TEXT\n\n", f);
}
