// membplast.cpp - plastic capacity within the member check: the simplified
// plastic section moduli of DIN 18800 El. 750 (with the limitation of
// El. 755), the interaction formulas of standard shapes, the three plastic
// methods on the line model (partial internal forces, its extension, the
// plastic limit load by strain iteration) with their texts, and the
// fallback to the elastic checks when a method gives no result at a point.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_summary.h"
#include "kalkextr/plastint.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmstress.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/stabnw/membcheck_internal.h"
#include "kalkextr/tsv/plo.h"
#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_ex.h"

namespace {

void Simplified_Moduli(MemberCheckState& st) {
  st.w_1 = st.w_2 = st.w_omega = st.w_A = 0.0;
  st.have_sigma_star = false;
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  st.w_A = v.A > 0.0 ? 1e4 / v.A : 0.0;
  if (!st.rolled) {
    st.s &= ~MSEL_EL750;
    return;
  }
  const double W_el1 = std::min(std::fabs(v.W_eta_max), std::fabs(v.W_eta_min));
  const double W_el2 = std::min(std::fabs(v.W_zeta_max), std::fabs(v.W_zeta_min));
  double W1 = v.W_pl_y, W2 = v.W_pl_z;
  if (st.code == MCHK_CODE_DIN) {
    // El. 755: the plastic modulus is limited to 1.25 times the elastic one.
    W1 = std::min(W1, 1.25 * W_el1);
    W2 = std::min(W2, 1.25 * W_el2);
  }
  st.w_1 = W1 > 0.0 ? 1e6 / W1 : 0.0;
  bool keep = W1 > 0.0 && st.family == 1;
  if (st.spatial) {
    st.w_2 = W2 > 0.0 ? 1e6 / W2 : 0.0;
    const double om = std::min(std::fabs(v.omega_min), std::fabs(v.omega_max));
    if (v.C_M > 0.0 && om > 0.0) st.w_omega = 1e8 * om / v.C_M;
    keep = keep && W2 > 0.0 && (v.C_M <= 0.0 || om > 0.0);
  }
  if (!keep) st.s &= ~MSEL_EL750;
  st.have_sigma_star = true;
}

void Interaction(MemberCheckState& st) {
  const float* e = st.values ? st.values->interaction : nullptr;
  double sv[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; e && i < 6; ++i) sv[i] = e[i];
  sv[4] = st.gamma_M != 0.0 ? sv[4] / st.gamma_M : 0.0;
  double M_lim = 0.0, U = 0.0, pair[2] = {0.0, 0.0};
  int exceeded = 0;
  const int res = Calc_Plastic_Interaction(st.pair, st.f[MF_N], st.f[MF_MY], st.f[MF_VZ], sv,
                                           st.section->shape_type, &M_lim, &exceeded, &U, pair,
                                           st.message_file);
  FILE* o = st.out;
  if (res == 0) {
    st.U_pl = U;
    st.M_gr = M_lim;
    st.level = U <= 0.999 ? (st.sigma_v > 1.001 * st.f_yd ? 1 : 0) : ((st.option & 0x4) ? 2 : 1);
    st.flags = 0x4F00;
    if (o)
      std::fprintf(o, "%sAusnutzung aus Interaktion:  M\xCE\\gr\xCEr = %.2f kNm  %s  U\xCE\\%s\xCEr = %.3f\n",
                   st.pre, st.M_gr, MC_RESULT_SIGN, MC_SIGMA, st.U_pl);
    return;
  }
  st.s = ((st.s & ~MSEL_INTERACTION) | st.L) & ~MSEL_EL750;
  st.flags = 0x11008700;
  st.U_pl = 0.0;
  st.level = 0;
  if (!o) return;
  std::fprintf(o, "%s\xCE" "bFehler\xCEr in Interaktion:  ", st.pre);
  switch (res) {
    case 1: std::fprintf(o, "N / N\xCE\\pl\xCEr = %.2f > %.2f", pair[0], pair[1]); break;
    case 2:
      std::fprintf(o, "%s / %s\xCE\\pl\xCEr = %.2f > %.2f", st.sym->V, st.sym->V, pair[0], pair[1]);
      break;
    case 3: std::fprintf(o, "N\xCE\\0\xCEr / N\xCE\\pl\xCEr = %.2f > %.2f", pair[0], pair[1]); break;
    case 4: std::fprintf(o, "M / M\xCE\\pl\xCEr = %.2f > %.2f", pair[0], pair[1]); break;
    default: std::fputs("unbekannter Fehler !!!", o); break;
  }
  std::fputs("\n", o);
}

// Forces for a plastic method: moments in kNcm, bimoment in kNcm2, in the
// line model's axes.
void Method_Forces(const MemberCheckState& st, double* f) {
  for (int i = 0; i < 8; ++i) f[i] = st.f[i];
  f[MF_TT] *= 100;
  f[MF_MY] *= 100;
  f[MF_MZ] *= 100;
  f[MF_TW] *= 100;
  f[MF_B] *= 10000;
  const Linienmodell* lm = Get_Linienmodell();
  if (lm->axis_type != 1)
    Transform_Schnittgroessen_To_Linienmodell(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6],
                                              &f[7], lm->alpha, lm->axis_type);
}

// The walls of a rectangular hollow section meet in the section model as
// the sharp outer box h x b with walls t (their corners filled), a little
// more than the chords alone hold: the model's values are the larger ones.
void Sharp_Box_Values(const MemberCheckState& st, double* A, double* W_y, double* W_z) {
  const char* name = st.section && std::strlen(st.section->name) >= 4 ? st.section->name + 4 : "";
  if (Get_Profil_Type(name) != PROFIL_RHS) return;
  float d[35] = {};
  char type[8];
  if (Get_Profil_Values(name, d, type) <= 0) return;
  const double h = d[0], b = d[1], t = d[2];
  if (h <= 2 * t || b <= 2 * t || t <= 0.0) return;
  const double area = b * h - (b - 2 * t) * (h - 2 * t);
  const double W_h = (b * h * h - (b - 2 * t) * (h - 2 * t) * (h - 2 * t)) / 4.0;  // bending across h
  const double W_b = (h * b * b - (h - 2 * t) * (b - 2 * t) * (b - 2 * t)) / 4.0;
  // The model's axes may be the profile's turned: the larger modulus goes
  // with the larger one of the chords.
  const double big = std::max(W_h, W_b), small = std::min(W_h, W_b);
  const bool y_strong = *W_y >= *W_z;
  *A = std::max(*A, area);
  *W_y = std::max(*W_y, y_strong ? big : small);
  *W_z = std::max(*W_z, y_strong ? small : big);
}

// The plastic methods work on the walls of the line model: mid-lines with
// sharp corners.  For a rolled profile whose area and plastic moduli come
// from the profile table (the real outline with its corner radii) that model
// can hold more than the section: the mid-line box of a cold formed hollow
// section has 4 to 12 % more plastic modulus than the section itself.  The
// design strength handed to the method is then lowered by the least ratio
// table / model of the actions that act (N: the area; M_y, M_z: the plastic
// moduli; an action counts from 5 % of the largest share), so that the
// model's capacity under any of them stays within the section's own.  1.0
// where the model holds no more than the table, or the table gave nothing.
double Table_Bound(const MemberCheckState& st, const double* f) {
  const DWQB_Section* sec = DWQB_Get_Section();
  const DWQB_SectionValues& v = sec->values;
  if (!st.rolled || !(sec->options & 2) || !(sec->options & 16) || std::fabs(v.alpha) > 1e-9) return 1.0;
  double A = 0.0, W_y = 0.0, W_z = 0.0;
  DWQB_Line_Plastic_Values(&A, &W_y, &W_z);
  Sharp_Box_Values(st, &A, &W_y, &W_z);
  if (A <= 0.0 || W_y <= 0.0 || W_z <= 0.0 || v.A <= 0.0 || v.W_pl_y <= 0.0 || v.W_pl_z <= 0.0) return 1.0;
  const double share[3] = {std::fabs(f[MF_N]) / A, std::fabs(f[MF_MY]) / W_y, std::fabs(f[MF_MZ]) / W_z};
  const double ratio[3] = {v.A / A, v.W_pl_y / W_y, v.W_pl_z / W_z};
  const double largest = std::max({share[0], share[1], share[2]});
  double kappa = 1.0;
  for (int i = 0; i < 3; ++i)
    if (largest > 0.0 && share[i] >= 0.05 * largest) kappa = std::min(kappa, ratio[i]);
  return kappa;
}

// The design strength of a plastic method on the line model, lowered by the
// table bound (with its line in the text when it lowers).
double Method_Strength(const MemberCheckState& st, const double* f) {
  const double kappa = Table_Bound(st, f);
  if (kappa < 1.0 && st.out)
    std::fprintf(st.out,
                 "%sLinienmodell begrenzt auf die plastischen Querschnittswerte der Profiltabelle:  "
                 "f\xCE\\y,d\xCEr = %.3f \xFA %.1f = %.1f N/mm\xFD\n",
                 st.pre, kappa, st.f_yd, kappa * st.f_yd);
  return kappa * st.f_yd;
}

// A method that gives no result at the point: the elastic checks take its
// place.
void Fall_Back(MemberCheckState& st, int bit) {
  st.flags |= MRES_METHOD_FAILED;
  st.s = ((st.s & ~bit) | st.L) & ~MSEL_EL750;
}

void Method_Failed(MemberCheckState& st, int bit, const char* text) {
  Fall_Back(st, bit);
  if (st.out) std::fprintf(st.out, text, st.pre);
}

// A result with a utilisation: the plastic level, flags and limit moment.
void Method_Result(MemberCheckState& st, double U, double M_lim_kNcm) {
  st.U_pl = U;
  const int full = (st.option & 0x4) ? 2 : 1;
  st.level = std::max(st.level, U > 0.999 ? full : (st.sigma_v > 1.001 * st.f_yd ? 1 : st.level));
  st.flags |= 0x4800;
  st.M_gr = 0.01 * std::fabs(M_lim_kNcm);
}

// The first condition of the partial-internal-forces method that failed.
void TSV_Missing_Text(MemberCheckState& st, uint32_t flags) {
  if (!st.out) return;
  const int kind = st.values ? (st.values->kind_word & 0xF) : 0;
  const char* t = nullptr;
  if (!(flags & TSV_PARTIAL_FORCES))
    t = "%s\xCE" "bDer Querschnitt kann nicht nachgewiesen werden !!!\xCEr\n";
  else if (!(flags & TSV_SHEAR_DONE))
    t = "%s\xCE" "bDie Schubspannungen k\x94nnen vom Querschnitt nicht aufgenommen werden !!!\xCEr\n";
  else if (!(flags & TSV_FLANGE_DONE))
    t = (kind == 1 || kind == 14 || kind == 15)
            ? "%s\xCE" "bDie Biegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n"
            : "%s\xCE" "bDie Gurtbiegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n";
  else if (!(flags & TSV_N_DONE))
    t = "%s\xCE" "bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden !!!\xCEr\n";
  else if (!(flags & TSV_M_DONE))
    t = "%s\xCE" "bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen werden !!!\xCEr\n";
  if (t) std::fprintf(st.out, t, st.pre);
  if (!(flags & TSV_U_DONE)) {
    if (!t) std::fprintf(st.out, "%s\xCE" "bUnbekannter Fehler\xCEr in Teilschnittgr\x94\xE1" "enverfahren !!!\n", st.pre);
    std::fprintf(st.out, "%s\xCE" "bDer Nachweis wird elastisch gef\x81hrt !!!\n", st.pre);
  }
}

// Partial-internal-forces method with redistribution.
void Run_TSV(MemberCheckState& st) {
  double f[8];
  Method_Forces(st, f);
  const TSV_PartialSections* ps =
      reinterpret_cast<const TSV_PartialSections*>(st.values ? st.values->method : nullptr);
  if (ps && !(st.s & MSEL_NO_LIMIT)) {
    // El. 755: the plastic moments are limited to 1.25 times the elastic ones.
    if (ps->alpha_pl_y > 1.25) f[MF_MY] *= 0.8 * ps->alpha_pl_y;
    if (ps->alpha_pl_z > 1.25) {
      f[MF_MZ] *= 0.8 * ps->alpha_pl_z;
      f[MF_B] *= 0.8 * ps->alpha_pl_z;
    }
  }
  const double material[2] = {0.1 * st.f_y, 0.1 * st.f_yd};
  TSV_Result res;  // the check starts it from the template
  if (!TSV_Check_Point(f, material, st.section, st.values, st.name, &res)) {
    Method_Failed(st, MSEL_TSV, "%s\xCE" "bUnbekannter Fehler\xCEr in Teilschnittgr\x94\xE1" "enverfahren !!!\n");
    return;
  }
  if (st.detail) st.detail->tsv = res;
  if (st.out) TSV_Print_Result(st.out, 0, st.pre, &res);
  TSV_Missing_Text(st, res.flags);
  if (!(res.flags & TSV_U_DONE)) {
    Fall_Back(st, MSEL_TSV);
    return;
  }
  Method_Result(st, res.U, st.f[MF_MY] >= 0.0 ? res.M_max_R : res.M_min_R);
}

// Line results of the last strain iteration, reused from point to point.
PLOLineResults* g_plo_lines = nullptr;

// Plastic limit load by strain iteration.
void Run_PLO(MemberCheckState& st) {
  double f[8];
  Method_Forces(st, f);
  const float* rec = st.values ? st.values->method : nullptr;
  const double f_yd = Method_Strength(st, f);
  const double material[7] = {0.1 * st.f_y, 0.1 * f_yd, 0.1 * st.E,
                              rec ? rec[3] : 0.0, rec ? rec[4] : 0.0, 0.0, rec ? rec[5] : 0.0};
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  PLOOptions opt{};
  opt.flags = static_cast<uint32_t>(st.values ? st.values->kind_word : 0);
  opt.alpha = v.alpha;
  opt.y_S = v.y_S;
  opt.z_S = v.z_S;
  opt.y_M = v.y_M;
  opt.z_M = v.z_M;
  opt.tolerance = rec ? rec[2] : 0.001;
  opt.L = 100.0;
  opt.extra = 0.0;
  PLOResult res{};
  const bool keep = Get_Keep_Line_Results() != 0;
  PLOLineResults** lines = (st.out || keep) ? &g_plo_lines : nullptr;
  const int ok = Calc_DWQB_PLO_Result(f, material, &opt, &res, lines);
  if (keep) {
    void** kept = Get_Kept_Line_Results();
    Publish_Kept_Line_Results(g_plo_lines, kept ? kept[1] : nullptr);
  }
  if (!ok) {
    Method_Failed(st, MSEL_PLO, "%s\xCE" "bUnbekannter Fehler\xCEr im Verfahren der Dehnungsiteration !!!\n");
    return;
  }
  static_assert(sizeof res <= sizeof st.detail->plo);
  if (st.detail) std::memcpy(st.detail->plo, &res, sizeof res);
  if (st.out) Print_DWQB_PLO_Result(st.out, 0, st.pre, f, &res, lines ? *lines : nullptr);
  if (!(res.flags & 0x1000000)) {
    Fall_Back(st, MSEL_PLO);
    return;
  }
  if (res.U > 990000.0) std::fputs("  pl: U > 0.99e6\n", stdout);
  Method_Result(st, res.U, res.My_lim);
}

// Line results of the last extended method, reused from point to point.
TSV_Ex_LineArray* g_tsv_ex_lines = nullptr;

// Extended partial-internal-forces method.
void Run_TSV_Ex(MemberCheckState& st) {
  double f[8];
  Method_Forces(st, f);
  const double material[2] = {0.1 * st.f_y, 0.1 * Method_Strength(st, f)};
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  TSV_Ex_Options opt{};
  opt.flags = static_cast<uint32_t>(st.values ? st.values->kind_word : 0);
  opt.alpha = v.alpha;
  opt.y_S = v.y_S;
  opt.z_S = v.z_S;
  opt.y_M = v.y_M;
  opt.z_M = v.z_M;
  opt.c = 100.0;
  TSV_Ex_Result res{};
  const bool keep = Get_Keep_Line_Results() != 0;
  TSV_Ex_LineArray** lines = (st.out || keep) ? &g_tsv_ex_lines : nullptr;
  const int ok = TSV_Ex_Check_Point(f, material, &opt, &res, lines);
  if (keep) {
    void** kept = Get_Kept_Line_Results();
    Publish_Kept_Line_Results(kept ? kept[0] : nullptr, g_tsv_ex_lines);
  }
  if (!ok) {
    Method_Failed(st, MSEL_TSV_EX, "%s\xCE" "bUnbekannter Fehler\xCEr im Teilschnittgr\x94\xE1" "en-Verfahren !!!\n");
    return;
  }
  if (st.detail) st.detail->tsv_ex = res;
  if (st.out) TSV_Ex_Print_Result(st.out, 0, st.pre, f, &res, lines ? *lines : nullptr);
  if (!(res.flags & TSV_EX_FACTOR_DONE)) {
    Fall_Back(st, MSEL_TSV_EX);
    return;
  }
  if (res.U_pl > 990000.0) std::fputs("  pl: U > 0.99e6\n", stdout);
  Method_Result(st, res.U_pl, res.forces[MF_MY]);
}

}  // namespace

double Member_Check_Sigma_Star(const MemberCheckState& st) {
  double s = (std::fabs(st.w_1 * st.f[MF_MY]) + std::fabs(st.w_A * st.f[MF_N])) * 0.001;
  if (st.spatial) s += std::fabs(st.w_2 * st.f[MF_MZ]) * 0.001;
  if (st.f[MF_B] != 0.0) s += std::fabs(st.w_omega * st.f[MF_B]) * 0.001;
  return s;
}

void Member_Check_Plastic(MemberCheckState& st) {
  Simplified_Moduli(st);
  st.U_pl = 0.0;
  st.M_gr = 0.0;
  if (st.spatial) {
    st.level = 0;
    st.flags = MRES_BASE;
  } else if (st.s & MSEL_INTERACTION) {
    Interaction(st);
  } else {
    st.flags = MRES_BASE;
  }
  if (st.s & MSEL_PLO) Run_PLO(st);
  if (st.s & MSEL_TSV_EX) Run_TSV_Ex(st);
  if (st.s & MSEL_TSV) Run_TSV(st);
}
