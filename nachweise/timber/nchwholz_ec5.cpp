// nchwholz_ec5.cpp - the timber writers to EN 1995 (check types 221, 222,
// 224 and 225) of the kernel check text and their output-list prints.  The
// modification factors, deformation factors and material factors come from
// the active national annex's EN 1995 set, by the service class of the
// timber settings.
#include "nachweise/timber/nchwholz.h"
#include "nachweise/timber/nchwholz_rows.h"

#include "nachweise/model/nchwlists.h"
#include "nachweise/rules/nchwlktab.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/rules/nchwudef.h"
#include "nad/nad_active.h"
#include "nad/nad_ec5.h"

#include <cmath>
#include <cstdlib>

namespace {

// Writes timber rules and load collectives for EN 1995 and prints their tables, with material
// values from the record behind Get_NAD_EC5. Outside the fire checks kmod comes from Kmod_EC5:
// rules reach it through the case grouping or the tested action, collectives through
// Lkom_Kmod_EC5. The partial deflection checks switched on in the options get their factors from
// rewrite, for writer and print alike. A service class out of range is read as index 0, which
// keeps the table lookups within bounds. Annex and settings must be in place before a call.
int service_class()
{
    const int sc = Nchw_Settings.service_class;
    return sc >= 0 && sc < NAD_EC5_SERVICE_CLASSES ? sc : 0;
}

double kdef_ec5() { return Get_NAD_EC5()->k_def[service_class()]; }

// HolzFactors of the partial checks of type 222: 0 w_inst, 1 w_fin, 2 w_net,fin.
HolzFactors rewrite(const NchwExtremierung* e, const NchwExtrRow& r, int part)
{
    const NchwEinwirkungEntry* a = Holz_Row_Action(e, r.id);
    const bool permanent = a && a->kind == 1;
    const double kdef = kdef_ec5();
    // A permanent action is there in full all the time, so it counts with psi2 = 1.
    const double psi2 = permanent ? 1.0 : Get_Psi2_Eurocode(a);
    // The annex decides how w_net,fin is formed: with 1 it shares the factors of w_fin, otherwise
    // it takes the quasi-permanent ones in the last line.
    const bool characteristic = Get_NAD_EC5()->w_net_fin_combination == 1;
    if (part == 0) return {r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf};
    if (part == 1 || characteristic) {
        // Creep follows the quasi-permanent part of a load. With kdef 0.6, psi2 0.3 and psi_sub
        // 0.7 a variable row gets 1.18 and 0.88, a permanent one 1.6 twice. The dominant value
        // starts from 1, not from the row's psi_dom.
        if (permanent) return {1 + kdef, 1 + kdef, r.gamma_sup, r.gamma_inf};
        return {1 + psi2 * kdef, r.psi_sub + psi2 * kdef, r.gamma_sup, r.gamma_inf};
    }
    // Here the load itself is quasi-permanent, so psi2 replaces both psi values and creep moves
    // into the partial factors: psi2 0.3, gamma_sup 1.0 and kdef 0.6 act as 0.3 * 1.6 = 0.48.
    return {psi2, psi2, (1 + kdef) * r.gamma_sup, (1 + kdef) * r.gamma_inf};
}

// The switched-on partial checks of a type-222 check (options 1 to 3).
int partial_checks(const NchwNachweis* check, int parts[3])
{
    int n = 0;
    // The enabled parts are packed to the front: options 1 and 3 give parts 0 and 2 and the result
    // 2. Entries past the result stay unset, and a null check yields 0.
    for (int k = 0; k < 3; ++k)
        if (check && check->options[1 + k]) parts[n++] = k;
    return n;
}

}  // namespace

double Kmod_EC5(const NchwEinwirkungEntry* a)
{
    // The 0 for an unusable duration matters to the grouping: such a row never exceeds the
    // starting threshold in Holz_Form_Kmod_Cases and belongs to no case.
    if (!a || a->duration < 0 || a->duration >= NAD_EC5_DURATIONS) return 0.0;
    const NAD_EC5_Parameter* p = Get_NAD_EC5();
    const int sc = service_class();
    // With NA_1 set, an automatic duration of this kind and type takes the mean of two duration
    // rows, so 0.9 and 1.1 give 1.0. a->duration must still pass the range check above.
    if (a->auto_duration && p->NA_1 && a->kind == 2 && a->type == 7) return (p->k_mod[3][sc] + p->k_mod[4][sc]) / 2.0;
    return p->k_mod[a->duration][sc];
}

double Lkom_Kmod_EC5(int count, const NchwLkomRow* rows)
{
    double m = 0.0;
    for (int r = 0; rows && r < count; ++r) {
        const NchwLastfallEntry* l = Find_NchwLastfall(rows[r].lastfall);
        if (!l || !l->action) continue;
        const double k = Kmod_EC5(l->action);
        if (k > m) m = k;
    }
    return m;
}

NchwKmodCases Form_Kmod_Cases_EC5(const NchwExtremierung* e)
{
    return Holz_Form_Kmod_Cases(e, Kmod_EC5);
}

int Write_Strength_Rule_EC5(std::FILE* f, NchwNachweis*, NchwExtremierung* e, int situation)
{
    const NAD_EC5_Parameter* p = Get_NAD_EC5();
    const bool A = Extremierung_Has_Sonderlast(e);
    // Fetched straight after the accidental test, because the next successful test replaces the
    // recorded action.
    const NchwEinwirkungEntry* accidental = A ? Nchw_Test_Action() : nullptr;
    const bool E = !A && Extremierung_Has_Erdbeben(e);
    if (A || E) {
        const double kmod = Kmod_EC5(A ? accidental : Nchw_Test_Action());
        std::fprintf(f, "    %d %d %d '%s' 1 /\n", e->number, situation, e->row_count, e->name);
        // Solid timber and glulam have separate material factors on either side of the kmod. The
        // accidental value applies to both, while a seismic rule keeps the normal pair.
        if (A)
            std::fprintf(f, "    0 3 0 %f %f %f\n", p->gamma_M_accidental, kmod, p->gamma_M_accidental);
        else
            std::fprintf(f, "    0 3 0 %f %f %f\n", p->gamma_M_solid, kmod, p->gamma_M_glulam);
        std::fputs(" / #EOF\n", f);
        Holz_Write_Rows(f, e);
        return 1;
    }
    // The North German plain's accidental rule designs both kinds of timber
    // with the accidental material factor.
    const bool plain = e->auto_kind == 4;
    const double gm_solid = plain ? p->gamma_M_accidental : p->gamma_M_solid;
    const double gm_glulam = plain ? p->gamma_M_accidental : p->gamma_M_glulam;
    NchwKmodCases c = Form_Kmod_Cases_EC5(e);
    std::fprintf(f, "    %d %d %d '%s' 2 /\n", e->number, situation, e->row_count, e->name);
    std::fprintf(f, "    %d / \n", c.count);
    for (int k = 1; k <= c.count; ++k) {
        // Case k takes in the rows of all lower cases and is designed with its own, highest kmod.
        // Rows of 0.6 and 0.9 give case 1 at 0.6 without the second row and case 2 at 0.9 with
        // both.
        int in_case = 0;
        for (int r = 0; r < e->row_count; ++r)
            if (c.row_case[r] > 0 && c.row_case[r] <= k) ++in_case;
        std::fprintf(f, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", k, situation, in_case, k, c.kmod[k - 1]);
        std::fprintf(f, "    0 3 0 %f %f %f \n", gm_solid, c.kmod[k - 1], gm_glulam);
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

int Write_Fire_Rule_EC5(std::FILE* f, NchwNachweis*, NchwExtremierung* e, int situation)
{
    const double gm = Get_NAD_EC5()->gamma_M_fi;
    std::fprintf(f, "    %d %d %d '%s' 1 /\n", e->number, situation, e->row_count, e->name);
    // Fire design uses a fixed kmod of 1.00 and one material factor for both kinds of timber, so
    // load duration plays no role and no cases are needed.
    std::fprintf(f, "    0 3 0 %.2f 1.00 %.2f \n", gm, gm);
    std::fputs(" / #EOF\n", f);
    Holz_Write_Rows(f, e);
    return 1;
}

int Write_Deflection_Rule_EC5(std::FILE* f, NchwNachweis* check, NchwExtremierung* e, int situation)
{
    int parts[3];
    const int n = partial_checks(check, parts);
    static const char* const names[3] = {"Teil A: winst", "Teil B: wfin", "Teil C: wnet,fin"};
    std::fprintf(f, "    %d %d %d '%s' 2 /\n", e->number, situation, e->row_count, e->name);
    std::fprintf(f, "    %d / \n", n);
    for (int i = 0; i < n; ++i) {
        const int part = parts[i];
        // The running number i + 1 has no gaps, while part + 1 names the kind of check: with
        // options 1 and 3 on, the second block carries 2 here and 3 in the next line.
        std::fprintf(f, "    %d %d %d '%s' 1 /\n", i + 1, situation, e->row_count, names[part]);
        std::fprintf(f, "    1 0 0   %d \n", part + 1);
        for (int r = 0; r < e->row_count; ++r) Holz_Write_Short_Row(f, e->rows[r].id, rewrite(e, e->rows[r], part));
    }
    std::fputs(" / #EOF\n", f);
    Holz_Write_Rows(f, e);
    return 1;
}

int Write_Lkom_EC5(std::FILE* f, NchwNachweis*, NchwLastkollektiv* l, int situation)
{
    const NAD_EC5_Parameter* p = Get_NAD_EC5();
    const double kmod = Lkom_Kmod_EC5(l->row_count, l->rows);
    std::fprintf(f, "    %d %d %d '%s' 1 /\n", l->number, situation, l->row_count, l->name);
    // Seismic collectives need no branch of their own, since Write_Strength_Rule_EC5 also gives
    // seismic rules the normal pair of factors.
    if (Lkom_Has_Sonderlast(l))
        std::fprintf(f, "    0 3 0 %f %f %f \n", p->gamma_M_accidental, kmod, p->gamma_M_accidental);
    else
        std::fprintf(f, "    0 3 0 %f %f %f \n", p->gamma_M_solid, kmod, p->gamma_M_glulam);
    std::fputs(" / #EOF\n", f);
    Write_Lkom_Rows(f, l);
    return 1;
}

int Write_Lkom_Fire_EC5(std::FILE* f, NchwNachweis*, NchwLastkollektiv* l, int situation)
{
    const double gm = Get_NAD_EC5()->gamma_M_fi;
    std::fprintf(f, "    %d %d %d '%s' 1 /\n", l->number, situation, l->row_count, l->name);
    std::fprintf(f, "    0 3 0 %.2f 1.00 %.2f \n", gm, gm);
    std::fputs(" / #EOF\n", f);
    Write_Lkom_Rows(f, l);
    return 1;
}

// ---- prints ----------------------------------------------------------------

void Print_Kmod_Cases_EC5(std::FILE* f, const NchwExtremierung* e)
{
    Print_Kmod_Cases(f, e, Form_Kmod_Cases_EC5(e));
}

void Print_Deflection_Rule_EC5(std::FILE* f, const NchwExtremierung* e, int check_number, const int* options)
{
    static const char* const position[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                            "(dritte Teilkombination)"};
    const char* heading = e->param[2] == 0 ? " Einw.\n" : "  LF  \n";
    const double kdef = kdef_ec5();
    const bool characteristic = Get_NAD_EC5()->w_net_fin_combination == 1;
    int table = 0;
    for (int part = 0; part < 3; ++part) {
        if (!options || !options[1 + part]) continue;
        std::fputs("#SHOWTABLE\n0 1 2\n", f);
        // The counter follows the tables printed, not the parts, so the first one shown is called
        // the first even if w_inst is switched off.
        std::fprintf(f, " \xCEH%d: %s\xCEr %s\n", e->number, e->name, position[table++]);
        std::fputs(" \n", f);
        // A psi2 column appears just where psi2 enters through creep. For w_inst it is unused, and
        // in the quasi-permanent case it already stands as psi_dom and psi_sub.
        const bool four = part == 0 || (part == 2 && !characteristic);
        if (part == 0) {
            std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETinst\xCEr", check_number);
            std::fputs(" (Durchbiegungen auf charakteristischem Niveau ohne Kriecheinfluss)\n", f);
        } else if (part == 1) {
            std::fprintf(f,
                         " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETfin\xCEr (= w\xCETinst\xCEr + "
                         "w\xCETcreep\xCEr = w\xCETinst\xCEr mit Kriecheinfluss); k\xCETdef\xCEr = %.2f\n",
                         check_number, kdef);
        } else if (characteristic) {
            std::fprintf(f,
                         " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETnet,fin\xCEr "
                         "(charakteristische Netto-Enddurchbiegung); k\xCETdef\xCEr = %.2f\n",
                         check_number, kdef);
        } else {
            std::fprintf(f,
                         " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETnet,fin\xCEr "
                         "(quasist\x84ndige Netto-Enddurchbiegung); k\xCETdef\xCEr = %.2f\n",
                         check_number, kdef);
        }
        std::fputs(four ? "1 0 -1 -1 2\n6.0 18.5\n" : "1 0 -1 -1 3\n6.0 18.5 31.0\n", f);
        std::fputs(heading, f);
        std::fputs(four ? "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr\n"
                        : "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr   (\xB8\xCET2\xCEr)\n",
                   f);
        for (int r = 0; r < e->row_count; ++r) {
            const HolzFactors x = rewrite(e, e->rows[r], part);
            if (four) {
                Holz_Write_Short_Row(f, e->rows[r].id, x);
            } else {
                const NchwEinwirkungEntry* a = Holz_Row_Action(e, e->rows[r].id);
                // Repeats the choice made in rewrite; a change there has to be made here too, or
                // the column no longer explains the factors.
                const double psi2 = a && a->kind == 1 ? 1.0 : Get_Psi2_Eurocode(a);
                std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", e->rows[r].id, x.pd, x.ps, x.gs, x.gi, psi2);
            }
        }
        std::fputs("#END_OF_TEXT\n\n", f);
    }
}
