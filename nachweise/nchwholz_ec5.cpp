// nchwholz_ec5.cpp - timber values to EN 1995 from the active national
// annex and the output-list tables of the timber rules that use them.
#include "nachweise/nchwholz_ec5.h"

#include "nachweise/nchwholz.h"
#include "nachweise/nchwlists.h"
#include "nachweise/nchwsettings.h"
#include "nachweise/nchwudef.h"
#include "nad/nad_active.h"
#include "nad/nad_ec5.h"

namespace {

int Service_Class() {
  const int sc = Nchw_Settings.service_class;
  return sc < 0 ? 0 : sc >= NAD_EC5_SERVICE_CLASSES ? NAD_EC5_SERVICE_CLASSES - 1 : sc;
}

double Kdef_EC5() {
  const NAD_EC5_Parameter* p = Get_NAD_EC5();
  return p ? p->k_def[Service_Class()] : 0.0;
}

struct Factors {
  double pd, ps, gs, gi;
};

// Factors of the partial checks w_inst (0), w_fin (1) and w_net,fin (2).
Factors Rewrite(const NchwExtremierung* e, const NchwExtrRow& r, int part) {
  const NchwEinwirkungEntry* a = Nchw_Rule_Row_Action(e, r.id);
  const bool permanent = a && a->kind == 1;
  const double kdef = Kdef_EC5();
  const double psi2 = permanent ? 1.0 : Get_Psi2_Eurocode(a);
  const NAD_EC5_Parameter* p = Get_NAD_EC5();
  const bool characteristic = p && p->w_net_fin_combination == 1;
  if (part == 0) return {r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf};
  if (part == 1 || characteristic) {
    if (permanent) return {1 + kdef, 1 + kdef, r.gamma_sup, r.gamma_inf};
    return {1 + psi2 * kdef, r.psi_sub + psi2 * kdef, r.gamma_sup, r.gamma_inf};
  }
  return {psi2, psi2, (1 + kdef) * r.gamma_sup, (1 + kdef) * r.gamma_inf};
}

const char* Id_Heading(const NchwExtremierung* e) { return e->param[2] == 0 ? " Einw.\n" : "  LF  \n"; }

}  // namespace

double Kmod_EC5(const NchwEinwirkungEntry* a) {
  const NAD_EC5_Parameter* p = Get_NAD_EC5();
  if (!a || !p || a->duration < 0 || a->duration >= NAD_EC5_DURATIONS) return 0.0;
  const int sc = Service_Class();
  // wind with an automatic load-duration class: between short and instantaneous
  if (a->auto_duration && p->NA_1 && a->kind == 2 && a->type == 7) return (p->k_mod[3][sc] + p->k_mod[4][sc]) / 2;
  return p->k_mod[a->duration][sc];
}

double Lkom_Kmod_EC5(int count, const NchwLkomRow* rows) {
  double m = 0.0;
  for (int r = 0; rows && r < count; ++r) {
    const NchwLastfallEntry* l = Find_NchwLastfall(rows[r].lastfall);
    if (!l || !l->action) continue;
    const double k = Kmod_EC5(l->action);
    if (k > m) m = k;
  }
  return m;
}

void Print_Kmod_Cases_EC5(std::FILE* f, const NchwExtremierung* e) { Print_Kmod_Cases(f, e, Form_Kmod_Cases(e, Kmod_EC5)); }

void Print_Deflection_Rule_EC5(std::FILE* f, const NchwExtremierung* e, int check_number, const int* options) {
  static const char* const kPosition[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                           "(dritte Teilkombination)"};
  const NAD_EC5_Parameter* p = Get_NAD_EC5();
  const bool characteristic = p && p->w_net_fin_combination == 1;
  int table = 0;
  for (int part = 0; part < 3; ++part) {
    if (!options || options[part + 1] == 0) continue;
    std::fputs("#SHOWTABLE\n0 1 2\n", f);
    std::fprintf(f, " \xCEH%d: %s\xCEr %s\n", e->number, e->name, kPosition[table++]);
    std::fputs(" \n", f);
    const bool psi2_column = part == 1 || (part == 2 && characteristic);
    if (part == 0) {
      std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETinst\xCEr", check_number);
      std::fputs(" (Durchbiegungen auf charakteristischem Niveau ohne Kriecheinfluss)\n", f);
    } else if (part == 1) {
      std::fprintf(f,
                   " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETfin\xCEr (= w\xCETinst\xCEr + "
                   "w\xCETcreep\xCEr = w\xCETinst\xCEr mit Kriecheinfluss); k\xCETdef\xCEr = %.2f\n",
                   check_number, Kdef_EC5());
    } else if (characteristic) {
      std::fprintf(f,
                   " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETnet,fin\xCEr (charakteristische "
                   "Netto-Enddurchbiegung); k\xCETdef\xCEr = %.2f\n",
                   check_number, Kdef_EC5());
    } else {
      std::fprintf(f,
                   " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETnet,fin\xCEr (quasist\x84ndige "
                   "Netto-Enddurchbiegung); k\xCETdef\xCEr = %.2f\n",
                   check_number, Kdef_EC5());
    }
    std::fputs(psi2_column ? "1 0 -1 -1 3\n6.0 18.5 31.0\n" : "1 0 -1 -1 2\n6.0 18.5\n", f);
    std::fputs(Id_Heading(e), f);
    std::fputs(psi2_column ? "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr   (\xB8\xCET2\xCEr)\n"
                           : "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr\n",
               f);
    for (int r = 0; r < e->row_count; ++r) {
      const Factors x = Rewrite(e, e->rows[r], part);
      if (psi2_column) {
        const NchwEinwirkungEntry* a = Nchw_Rule_Row_Action(e, e->rows[r].id);
        const double psi2 = a && a->kind == 1 ? 1.0 : Get_Psi2_Eurocode(a);
        std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", e->rows[r].id, x.pd, x.ps, x.gs, x.gi, psi2);
      } else {
        std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", e->rows[r].id, x.pd, x.ps, x.gs, x.gi);
      }
    }
    std::fputs("#END_OF_TEXT\n\n", f);
  }
}
