// membcheck.cpp - the member check at a result point: forces text, the
// general section, line-model stresses, material, the elastic stress checks
// with the DIN 18800 relief clauses, and the hand-over to the plastic,
// c/t and buckling steps.
#include "kalkextr/stabnw/membcheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kalkextr/grades/alguete.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/lmstress.h"
#include "kalkextr/stabnw/membcheck_internal.h"
#include "kalkextr/grades/stguete.h"
#include "kalkextr/tsv/zero_fill.h"

namespace {

const MemberCheckSymbols kSymbolsEN = {"c/t", "V", "T\xCE\\t\xCEr", "T\xCE\\w\xCEr", "B"};
const MemberCheckSymbols kSymbolsDIN = {"b/t", "Q", "T\xCE\\p\xCEr", "T\xCE\\s\xCEr",
                                        "M\xCE\\\xD0\xCEr"};

constexpr double kInvSqrt3 = 0.5773502691896258;

double Safe_Inv(double w) { return (w == 0.0 || std::isnan(w)) ? 0.0 : std::fabs(1.0 / w); }

void Write_Forces(MemberCheckState& st) {
  FILE* o = st.out;
  if (!o) return;
  const char* p = st.pre;
  const double* f = st.f;
  if (st.situation & 0xFFFF)
    std::fprintf(o, "%sau\xE1" "ergew\x94hnliche Kombination:  %s\xCE\\M\xCEr = %.2f\n", p, MC_GAMMA,
                 st.gamma_M);
  if (!st.spatial) {
    std::fprintf(o, "%sSchnittgr\x94\xE1" "en:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n", p, f[MF_N],
                 st.sym->V, f[MF_VZ], f[MF_MY]);
    return;
  }
  std::fprintf(o,
               "%sSchnittkr\x84" "fte:  N = %.2f kN,  %s\xCE\\" MC_AXIS_1 "\xCEr = %.2f kN,  "
               "%s\xCE\\" MC_AXIS_2 "\xCEr = %.2f kN\n%sMomente:  T = %.3f kNm,  M\xCE\\" MC_AXIS_1
               "\xCEr = %.2f kNm,  M\xCE\\" MC_AXIS_2 "\xCEr = %.2f kNm\n",
               p, f[MF_N], st.sym->V, f[MF_VY], st.sym->V, f[MF_VZ], p, f[MF_TT] + f[MF_TW],
               f[MF_MY], f[MF_MZ]);
  if (f[MF_TW] != 0.0 || f[MF_B] != 0.0)
    std::fprintf(o, "%sW\x94lbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm\xCE/2\xCEr\n",
                 p, st.sym->T_t, f[MF_TT], st.sym->T_w, f[MF_TW], st.sym->B, f[MF_B]);
}

// A section known only by A, W_o and W_u (m2, m3).
void General_Section(MemberCheckState& st, MemberCheckResults& r) {
  const float* d = st.values ? st.values->dim : nullptr;
  const double A = d ? d[0] : 0.0, W_o = d ? d[2] : 0.0, W_u = d ? d[3] : 0.0;
  const double sN = (A == 0.0 || std::isnan(A)) ? 0.0 : st.f[MF_N] / A;
  r.sigma_1 = (sN - st.f[MF_MY] * Safe_Inv(W_o)) * 0.001;
  r.sigma_2 = (sN + st.f[MF_MY] * Safe_Inv(W_u)) * 0.001;
  st.flags = MRES_GENERAL;
  if (!(st.s & 0x3FC)) return;
  double f = st.code == MCHK_CODE_EN1999 ? Get_AluGuete_fo(st.material)
                                         : Get_Stahlguete_fy(st.material, 0.0);
  if ((st.s & MSEL_FIRE) && st.values) f *= st.values->k_y_theta;
  st.f_y = f;
  st.f_yd = st.gamma_M != 0.0 ? f / st.gamma_M : 0.0;
  r.sigma_gov = std::max(std::fabs(r.sigma_1), std::fabs(r.sigma_2));
  st.U = st.f_yd > 0.0 ? r.sigma_gov / st.f_yd : 0.0;
  r.U = st.U;
  if (st.out)
    std::fprintf(st.out,
                 "%sSpannungen (elast.):  %s\xCE\\o\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\u\xCEr = "
                 "%.2f MN/m\xCE/2\xCEr,  %s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f\n",
                 st.pre, MC_SIGMA, r.sigma_1, MC_SIGMA, r.sigma_2, MC_SIGMA, MC_SIGMA, r.sigma_gov,
                 st.f_yd, st.U);
  st.flags = MRES_GENERAL_CHECKED;
}

void Store_Extreme_Points(MemberCheckState& st) {
  if (!st.detail) return;
  const Linienmodell* lm = Get_Linienmodell();
  const int idx[7] = {LM_SIGMA_MIN, LM_SIGMA_MAX, LM_SIGMA_ABS, LM_TAU_MIN,
                      LM_TAU_MAX, LM_TAU_ABS, LM_SIGMA_V_ABS};
  for (int k = 0; k < 7; ++k) {
    const int i = lm->extreme_index[idx[k]];
    MemberCheckStressPoint& p = st.detail->points[k];
    p = MemberCheckStressPoint{};
    if (i < 0 || i >= lm->n_points || i >= LINIENMODELL_POINTS) continue;
    p.y = lm->point[i].y - lm->y_S;
    p.z = lm->point[i].z - lm->z_S;
    p.sigma = lm->sigma[i];
    p.tau = lm->tau[i];
    p.sigma_v = lm->sigma_v[i];
  }
}

// A normal stress above 0.8 f_y,d rules out the relief of El. 749.
bool Relief_Normal_Stress_Exceeded(const MemberCheckState& st) {
  const double lim = 0.8 * st.f_yd;
  if (!st.spatial) return st.sigma_x > lim;
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  if (v.W_eta_max == 0.0 || v.W_eta_min == 0.0 || v.W_zeta_max == 0.0 || v.W_zeta_min == 0.0)
    return false;
  const double sN = v.A != 0.0 ? 10.0 * st.f[MF_N] / v.A : 0.0;
  const double My = 1000.0 * st.f[MF_MY], Mz = 1000.0 * st.f[MF_MZ];
  return std::fabs(sN + My / v.W_eta_max) > lim || std::fabs(sN + My / v.W_eta_min) > lim ||
         std::fabs(sN - Mz / v.W_zeta_max) > lim || std::fabs(sN - Mz / v.W_zeta_min) > lim;
}

void Elastic_Checks(MemberCheckState& st) {
  int& s = st.s;
  if (!(s & 0x3FC)) {
    st.U = (st.flags & MRES_ELASTIC) ? st.U_pl : 0.0;
    return;
  }
  const double fyd = st.f_yd;
  const double inv = fyd > 0.0 ? 1.0 / fyd : 0.0;
  double r_s = (s & MSEL_SIGMA) ? st.sigma_x * inv : 0.0;
  bool star = false;
  double r_s_star = 0.0, r_v_star = 0.0;
  if ((s & MSEL_SIGMA) && (s & MSEL_EL750) && st.have_sigma_star) {
    const double ss = Member_Check_Sigma_Star(st);
    r_s_star = ss * inv;
    r_v_star = std::sqrt(ss * ss + 3.0 * st.tau * st.tau) * inv;
    star = true;
  }
  s &= ~MSEL_EL750;
  const double tau_Rd = fyd * kInvSqrt3;
  const double r_t = (s & MSEL_TAU) && tau_Rd > 0.0 ? st.tau / tau_Rd : 0.0;
  double sv_Rd = fyd;
  double r_v = 0.0;
  if (s & MSEL_SIGMA_V) {
    if ((s & MSEL_EL747) && !(st.sigma_x > 0.5 * fyd && st.tau > 0.5 * tau_Rd)) {
      s &= ~MSEL_EL749;  // no equivalent stress check needed
    } else {
      s &= ~MSEL_EL747;
      if (s & MSEL_EL749) {
        if (Relief_Normal_Stress_Exceeded(st)) s &= ~MSEL_EL749;
        else sv_Rd = 1.1 * fyd;
      }
      if (st.code == MCHK_CODE_EN1999) sv_Rd *= std::sqrt(Get_EN1999_C());
      r_v = sv_Rd > 0.0 ? st.sigma_v / sv_Rd : 0.0;
    }
  }
  if (star && ((r_s > 1.0 && r_s_star < r_s) || (r_v > 1.0 && r_v_star < r_v))) {
    r_s = r_s_star;
    r_v = r_v_star;
    sv_Rd = fyd;
    s &= ~MSEL_EL747;
    s |= MSEL_EL750;
    st.level = std::max(st.level, 1);
  }
  st.U = std::max({r_s, r_v, r_t, st.U_pl});
  st.flags |= MRES_ELASTIC;
  if (st.detail) {
    st.detail->f_yd = 0.1 * fyd;
    st.detail->tau_Rd = 0.1 * tau_Rd;
    st.detail->sigma_vRd = 0.1 * sv_Rd;
    st.detail->r_sigma = r_s;
    st.detail->r_tau = r_t;
    st.detail->r_v = r_v;
    st.detail->U_elastic = st.U;
  }
  if (!st.out) return;
  FILE* o = st.out;
  std::fputs(st.pre, o);
  const char* sep = "";
  if (s & MSEL_SIGMA) {
    std::fprintf(o, "%s%s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f", sep, MC_SIGMA, MC_SIGMA, r_s * fyd,
                 fyd, r_s);
    sep = ",  ";
  }
  if (s & MSEL_TAU) {
    std::fprintf(o, "%s%s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f", sep, MC_TAU, MC_TAU, r_t * tau_Rd,
                 tau_Rd, r_t);
    sep = ",  ";
  }
  if (s & MSEL_SIGMA_V) {
    if (s & MSEL_EL747) {
      std::fputs("  (El. 747)", o);
    } else {
      std::fprintf(o, "%s%s\xCE\\v\xCEr/%s\xCE\\vR,d\xCEr = %.1f/%.1f = %.3f", sep, MC_SIGMA,
                   MC_SIGMA, r_v * sv_Rd, sv_Rd, r_v);
      if (s & MSEL_EL749) std::fputs("  (El. 749)", o);
      if (s & MSEL_EL750) std::fputs("  (El. 750)", o);
    }
  }
  std::fputs("\n", o);
}

}  // namespace

const MemberCheckSymbols* Get_Member_Check_Symbols(int code) {
  if (code != MCHK_CODE_DIN || (Get_Steel_Check_Options() & 1)) return &kSymbolsEN;
  return &kSymbolsDIN;
}

int Calc_Member_Check_Point(const MemberCheckPair* pair, const double* forces,
                            const CalcSection* section, const char* name,
                            CalcSectionValues* values, double gamma_M,
                            MemberCheckResults* results, double gamma_2, double* U_b,
                            int option, int spatial, FILE* working_file, FILE* message_file,
                            MemberCheckDetail* detail) {
  MemberCheckResults local{};
  MemberCheckResults& r = results ? *results : local;
  Zero_Fill(&r);
  if (U_b) *U_b = 0.0;

  MemberCheckState st;
  Zero_Fill(&st);
  st.pair = pair;
  st.check_flags = pair ? pair->flags : 0;
  st.situation = pair ? pair->situation : 0;
  st.code = st.check_flags & 0xFFFF;
  if (forces)
    for (int i = 0; i < 8; ++i) st.f[i] = forces[i];
  st.section = section;
  st.name = name;
  st.values = values;
  st.gamma_M = gamma_M;
  st.gamma_2 = gamma_2;
  st.option = option;
  st.spatial = spatial;
  st.working_file = working_file;
  st.message_file = message_file;
  st.detail = detail;
  st.out = Extr_Run_Context()->detail.current;
  st.pre = "   ";
  st.sym = Get_Member_Check_Symbols(st.code);
  st.ct_factor = 1.0;

  // 1. Detail record and the kept line-result lists.
  if (detail) {
    *detail = MemberCheckDetail{};
    detail->class_index = -1;
    detail->check_flags = st.check_flags;
    detail->situation = st.situation;
  }
  if (Get_Keep_Line_Results()) Clear_Kept_Line_Results();
  if (!section) return MRES_NO_MODEL;

  // 2. Material code, 3. selection.
  st.material = Make_Member_Material_Code(st.code, section->grade);
  CalcSection sel_section = *section;
  if (sel_section.kind == CALC_SECTION_IMPORTED) sel_section.profile = 0;
  st.s = Get_Member_Check_Selection(pair, &sel_section, name, values, spatial);
  st.L = Get_Member_Elastic_Set(st.code);
  st.rolled = Is_Member_Rolled_Profile(section);
  st.family = st.rolled ? Get_Member_Profile_Family(name) : 0;
  if (detail) detail->selection = st.s;

  // 4. Forces.
  Write_Forces(st);

  // 5. General section.
  if (section->kind < 0) {
    General_Section(st, r);
    Member_Check_Buckling(st);
    r.U = st.U;
    if (U_b) *U_b = st.U_b;
    if (detail) {
      detail->final_selection = st.s;
      detail->flags = st.flags;
      detail->U = st.U;
      detail->U_b = st.U_b;
      detail->U_max = std::max(st.U, st.U_b);
    }
    return st.flags;
  }

  // 6. Line model.
  const int axis = Get_Linienmodell_Axis_Type_For(section->kind, spatial);
  if (Get_Profil_Linienmodell(section, name, values, axis, working_file, message_file) > 0) {
    if (detail) detail->flags = MRES_NO_MODEL;
    return MRES_NO_MODEL;
  }

  // 7. Elastic stresses (kNcm, kNcm2 into the model; kN/cm2 out).  The
  // model is the builder's, unchanged since the last point that used it.
  const double* f = st.f;
  // Without a detail record no stress point is read: only the extreme
  // values are needed.
  if (Check_Run_Shortcuts() && !detail)
    Calc_Linienmodell_Spannungen_Kept_Values(f[MF_N], f[MF_VY], f[MF_VZ], f[MF_TT] * 100, f[MF_MY] * 100,
                                             f[MF_MZ] * 100, f[MF_TW] * 100, f[MF_B] * 10000);
  else if (Check_Run_Shortcuts())
    Calc_Linienmodell_Spannungen_Kept(f[MF_N], f[MF_VY], f[MF_VZ], f[MF_TT] * 100, f[MF_MY] * 100,
                                      f[MF_MZ] * 100, f[MF_TW] * 100, f[MF_B] * 10000);
  else
    Calc_Linienmodell_Spannungen(f[MF_N], f[MF_VY], f[MF_VZ], f[MF_TT] * 100, f[MF_MY] * 100,
                                 f[MF_MZ] * 100, f[MF_TW] * 100, f[MF_B] * 10000);
  const Linienmodell* lm = Get_Linienmodell();
  st.sigma_min = 10.0 * lm->extreme[LM_SIGMA_MIN];
  st.sigma_max = 10.0 * lm->extreme[LM_SIGMA_MAX];
  st.sigma_x = 10.0 * lm->extreme[LM_SIGMA_ABS];
  st.tau = 10.0 * lm->extreme[LM_TAU_ABS];
  st.sigma_v = 10.0 * lm->extreme[LM_SIGMA_V_ABS];
  Store_Extreme_Points(st);
  if (st.out) {
    std::fprintf(st.out,
                 "%sNormalspannungen (elast.):  %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr,  "
                 "%s\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr\n",
                 st.pre, MC_SIGMA, st.sigma_max, MC_SIGMA, st.sigma_min);
    std::fprintf(st.out,
                 "%sextr. Spannungen (elast.):  %s = %.2f MN/m\xCE/2\xCEr,  %s = %.2f "
                 "MN/m\xCE/2\xCEr,  %s\xCE\\v\xCEr = %.2f MN/m\xCE/2\xCEr\n",
                 st.pre, MC_SIGMA, st.sigma_x, MC_TAU, st.tau, MC_SIGMA, st.sigma_v);
  }

  // 8. Material.
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  double G = 81000.0;
  if (st.code == MCHK_CODE_EN1999) {
    st.f_y = Get_AluGuete_fo(st.material);
    st.E = Get_AluGuete_E(st.material, &G);
  } else {
    st.f_y = Get_Stahlguete_fy(st.material, v.t_max * 10.0);
    st.E = Get_Stahlguete_E(st.material, &G);
  }
  st.G = G;
  if ((st.s & MSEL_FIRE) && values) {
    st.f_y *= values->k_y_theta;
    st.ct_factor = 0.85;
  }
  st.f_yd = gamma_M != 0.0 ? st.f_y / gamma_M : 0.0;
  if (detail) detail->selection = st.s;

  // 9. Outer fibres and the starting plastic level.
  if (!spatial) {
    r.sigma_1 = st.sigma_min;
    r.sigma_2 = st.sigma_max;
    if ((st.sigma_min - st.sigma_max) * f[MF_MY] >= 0.0) std::swap(r.sigma_1, r.sigma_2);
  } else {
    r.sigma_1 = st.sigma_max;
    r.sigma_2 = st.sigma_min;
  }
  r.tau = st.tau;
  r.sigma_v = st.sigma_v;
  st.level = (st.s & MSEL_INTERACTION) ? 1 : 0;

  // 10. Plastic capacity, 11. elastic checks.
  Member_Check_Plastic(st);
  r.M_gr = st.M_gr;
  Elastic_Checks(st);

  // 12. Elastic checks alone.
  if (!(st.s & (MSEL_INTERACTION | MSEL_TSV | MSEL_PLO | MSEL_TSV_EX))) {
    st.flags |= MRES_ELASTIC_ONLY;
    r.sigma_gov = st.U * st.f_yd;
  }

  // 13. c/t limits and flexural buckling.
  if (st.s & MSEL_CT) Member_Check_CT(st);
  if (st.s & (MSEL_BUCKLING_1 | MSEL_BUCKLING_2 | MSEL_BUCKLING_3)) Member_Check_Buckling(st);

  r.ct_internal = st.ct_internal;
  r.ct_outstand = st.ct_outstand;
  r.U = st.U;
  if (U_b) *U_b = st.U_b;
  // 14. Detail record.
  if (detail) {
    detail->final_selection = st.s;
    detail->flags = st.flags;
    detail->U = st.U;
    detail->U_b = st.U_b;
    detail->ct_max = std::max(st.ct_internal, st.ct_outstand);
    detail->U_max = std::max({st.U, detail->ct_max, st.U_b});
  }
  return st.flags;
}

int Print_Member_Check_Point(const MemberCheckPair* pair, const double* forces,
                             const CalcSection* section, const char* name,
                             CalcSectionValues* values, double gamma_M,
                             MemberCheckResults* results, int option, int spatial,
                             FILE* working_file, FILE* message_file) {
  double U_b = 0.0;
  return Calc_Member_Check_Point(pair, forces, section, name, values, gamma_M, results, gamma_M,
                                 &U_b, option, spatial, working_file, message_file, nullptr);
}

int Print_Member_Check_Point_No_Tw(const MemberCheckPair* pair, const double* f7,
                                   const CalcSection* section, const char* name,
                                   CalcSectionValues* values, double gamma_M,
                                   MemberCheckResults* results, int option, int spatial,
                                   FILE* working_file, FILE* message_file) {
  double f[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  if (f7) {
    f[MF_N] = f7[0];
    f[MF_VY] = f7[1];
    f[MF_VZ] = f7[2];
    f[MF_TT] = f7[3];
    f[MF_MY] = f7[4];
    f[MF_MZ] = f7[5];
    f[MF_B] = f7[6];
  }
  return Print_Member_Check_Point(pair, f, section, name, values, gamma_M, results, option,
                                  spatial, working_file, message_file);
}

int Print_Member_Check_Point_Detail(const MemberCheckPair* pair, const double* forces,
                                    const CalcSection* section, const char* name,
                                    CalcSectionValues* values, double gamma_M,
                                    MemberCheckResults* results, int option, int spatial,
                                    FILE* working_file, FILE* message_file,
                                    MemberCheckDetail* detail) {
  double U_b = 0.0;
  return Calc_Member_Check_Point(pair, forces, section, name, values, gamma_M, results, gamma_M,
                                 &U_b, option, spatial, working_file, message_file, detail);
}
