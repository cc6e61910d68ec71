// tsv_plates.h - the evaluation of the plate model (top flange, bottom
// flange, web) shared by the single evaluation and the load-factor search,
// which inlines it: one sequence of operations for both, so that both give
// the same bits.  Internal to the partial-internal-forces method.
#pragma once

#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_pair.h"
#include "kalkextr/tsv/zero_fill.h"

namespace tsv_plates {

constexpr double INV_SQRT3 = 0.5773502691896258;
constexpr double SQRT3 = 1.732050807568877;

// Utilisation of x in [lo, hi] about mid; 1000 when degenerate.
inline double range_utilisation(double x, double lo, double hi, double mid) {
  double d = x - mid;
  if (d <= 0.0 && lo - mid < 0.0) return d / (lo - mid);
  if (d > 0.0 && hi - mid > 0.0) return d / (hi - mid);
  return 1000.0;
}

// Shear stress of a plate with b t and (2 b - t) t^2 from its prepared terms.
inline double plate_shear(double V, double Mxp, double bt, double den) {
  double tau_V = bt != 0.0 ? V / bt : 0.0;
  double tau_T = den != 0.0 ? 2.0 * std::fabs(Mxp) / den : 0.0;
  return std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
}
inline TSV_Pair plate_shear(TSV_Pair V, TSV_Pair Mxp, TSV_Pair bt, TSV_Pair den) {
  const TSV_Pair zero = TSV_Splat(0.0);
  const TSV_Pair tau_V = TSV_Select(TSV_Not_Zero(bt), V / bt, zero);
  const TSV_Pair tau_T = TSV_Select(TSV_Not_Zero(den), TSV_Splat(2.0) * TSV_Abs(Mxp) / den, zero);
  return TSV_Sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
}

// A fresh result: rho_s ... U_My at -1, all else 0.
inline void result_template(TSV_Result* r) {
  Zero_Fill(r);
  r->rho_s = r->U_tau = r->U_tau_o = r->U_tau_u = r->U_tau_s = -1.0;
  r->U_MS = r->U_MS_o = r->U_MS_u = r->U_N = r->U_My = -1.0;
}

struct Rotated {
  double N, Vy, Vz, Mxp, My, Mz, Mxs, Mw;
  double My_R, Mz_R;
};

// The forces turned into the principal axes and the moments about R.
inline Rotated rotated_forces(const double* forces, const TSV_PlateTerms* P) {
  Rotated F{forces[0], forces[1], forces[2], forces[3], forces[4], forces[5], forces[6], forces[7],
            0.0, 0.0};
  if (P->turned) {
    const double c = P->cos_alpha, s = P->sin_alpha;
    F.Vy = c * forces[1] - s * forces[2];
    F.Vz = s * forces[1] + c * forces[2];
    F.My = c * forces[4] - s * forces[5];
    F.Mz = s * forces[4] + c * forces[5];
  }
  F.My_R = F.My + F.N * P->z_SR;
  F.Mz_R = F.Mz - F.N * P->y_SR;
  return F;
}

// The shear stress of both flanges of a regular model (b t and the
// torsion denominator not 0).
inline TSV_Pair plate_shear_regular(TSV_Pair V, TSV_Pair Mxp, TSV_Pair bt, TSV_Pair den) {
  const TSV_Pair tau_V = V / bt;
  const TSV_Pair tau_T = TSV_Splat(2.0) * TSV_Abs(Mxp) / den;
  return TSV_Sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
}

// The plate model into a full result (R = TSV_Result) or into the
// utilisations the search reads (R = TSV_Utilisation): one sequence of
// operations, the full result only keeps more of the way.  Regular: the
// terms are regular and the yield strength gives a shear strength, so the
// tests on them are left out (the operations are the same).
template <class R, bool Regular>
[[gnu::always_inline]] inline void evaluate_plates(const Rotated& F, double fy, const TSV_Model* mo,
                                                  const TSV_PlateTerms& P, R* r) {
  constexpr bool full = std::is_same_v<R, TSV_Result>;
  const bool top = Regular || P.top, bottom = Regular || P.bottom, web = Regular || P.web;
  const uint32_t presence = P.presence;
  r->flags = presence;
  if (!Regular && (!web || (!top && !bottom))) return;

  const double A_s = P.A_s;
  const double dzC = P.dzC;
  r->flags |= TSV_PARTIAL_FORCES;
  const double N = F.N;
  const double My_C = F.My_R + N * P.z_RS_C;
  const double Mz_C = F.Mz_R - N * P.y_RS_C;
  const double dz_o = P.dz_o, dz_u = P.dz_u;
  double V_o = 0.0, V_u = 0.0, MSa_o = 0.0, MSa_u = 0.0;
  if (!top) {
    V_u = F.Vy;
    MSa_u = Mz_C;
  } else if (!bottom) {
    V_o = F.Vy;
    MSa_o = Mz_C;
  } else {
    const double a = P.a;
    if (Regular || a != 0.0) {
      const double e_y = P.e_y, e_z = P.e_z;
      const double T_R = F.Vz * e_y + F.Mxs - e_z * F.Vy;
      const double B_R = F.Mw + P.omega_bar * N + e_y * F.My + e_z * F.Mz;
      V_o = (dz_u * F.Vy + T_R) / a;
      V_u = -(dz_o * F.Vy + T_R) / a;
      MSa_o = (dz_u * Mz_C - B_R) / a;
      MSa_u = (B_R - dz_o * Mz_C) / a;
    }
  }
  const double V_s = F.Vz;
  double Mxp_o = 0.0, Mxp_u = 0.0, Mxp_s = 0.0;
  if (Regular || P.IT != 0.0) {
    Mxp_o = P.IT_o * F.Mxp / P.IT;
    Mxp_u = P.IT_u * F.Mxp / P.IT;
    Mxp_s = P.IT_s * F.Mxp / P.IT;
  }
  const double M_y_s = My_C - dzC * N;
  if constexpr (full) {
    r->V_o = V_o;
    r->V_u = V_u;
    r->V_s = V_s;
    r->M_xp_o = Mxp_o;
    r->M_xp_u = Mxp_u;
    r->M_xp_s = Mxp_s;
    r->M_Sa_o = MSa_o;
    r->M_Sa_u = MSa_u;
    r->N = N;
    r->M_y_R = My_C;
    r->M_y_s = M_y_s;
    r->f_y = fy;
  }

  // Shear stage: the flanges side by side, then the web.
  const TSV_Pair zero = TSV_Splat(0.0);
  const TSV_Mask flanges = TSV_Mask_Of(top, bottom);
  TSV_Pair tau_f;
  double tau_s;
  if constexpr (Regular) {
    tau_f = plate_shear_regular(TSV_Pair_Of(V_o, V_u), TSV_Pair_Of(Mxp_o, Mxp_u),
                                TSV_Pair_Of(P.bt_o, P.bt_u), TSV_Pair_Of(P.den_o, P.den_u));
    const double tau_V = V_s / P.bt_s;
    const double tau_T = 2.0 * std::fabs(Mxp_s) / P.den_s;
    tau_s = std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
  } else {
    tau_f = TSV_Select(flanges,
                       plate_shear(TSV_Pair_Of(V_o, V_u), TSV_Pair_Of(Mxp_o, Mxp_u),
                                   TSV_Pair_Of(P.bt_o, P.bt_u), TSV_Pair_Of(P.den_o, P.den_u)),
                       zero);
    tau_s = plate_shear(V_s, Mxp_s, P.bt_s, P.den_s);
  }
  const double tau_R = INV_SQRT3 * fy;
  TSV_Pair rho_f = TSV_Splat(1.0);
  double rho_s = 1.0;
  if (!Regular && tau_R == 0.0) {
    r->U_tau = 0.0;
    if constexpr (full) r->U_tau_o = r->U_tau_u = r->U_tau_s = r->tau_R = 0.0;
  } else {
    const TSV_Pair U_tau_f = TSV_Splat(SQRT3) * tau_f / TSV_Splat(fy);
    const double U_tau_o = TSV_Lo(U_tau_f), U_tau_u = TSV_Hi(U_tau_f);
    const double U_tau_s = SQRT3 * tau_s / fy;
    r->U_tau = TSV_Max(U_tau_o, TSV_Max(U_tau_u, U_tau_s));
    if constexpr (full) {
      r->U_tau_o = U_tau_o;
      r->U_tau_u = U_tau_u;
      r->U_tau_s = U_tau_s;
      r->tau_R = tau_R;
    }
    if (r->U_tau > 1.0) return;
    rho_f = TSV_Sqrt(TSV_Splat(1.0) - U_tau_f * U_tau_f);
    rho_s = std::sqrt(1.0 - U_tau_s * U_tau_s);
  }
  r->flags |= TSV_PARTIAL_FORCES | TSV_SHEAR_DONE;

  // Flange bending, both flanges side by side: the limit normal forces of a
  // flange under its moment (none for a missing flange).
  const double Ns_pl = A_s * fy * rho_s;
  if constexpr (full) {
    r->rho_o = TSV_Lo(rho_f);
    r->rho_u = TSV_Hi(rho_f);
    r->rho_s = rho_s;
  }
  const TSV_Pair Npl = TSV_Pair_Of(P.A_o, P.A_u) * TSV_Splat(fy) * rho_f;
  const TSV_Pair Mpl = TSV_Pair_Of(mo->b_o, mo->b_u) * Npl / TSV_Splat(4.0);
  const TSV_Mask bending = TSV_Not_Zero(Mpl);
  const TSV_Pair k = TSV_Pair_Of(P.k_o, P.k_u), kap = TSV_Pair_Of(P.kap_o, P.kap_u);
  const TSV_Pair m = TSV_Select(bending, TSV_Pair_Of(MSa_o, MSa_u) / Mpl, zero);
  const TSV_Pair U_MS_f =
      Regular ? TSV_Select(bending, TSV_Abs(m) / k, zero)
              : TSV_Select(flanges, TSV_Select(bending, TSV_Abs(m) / k, zero), zero);
  const double U_MS_o = TSV_Lo(U_MS_f), U_MS_u = TSV_Hi(U_MS_f);
  r->U_MS = TSV_Max(U_MS_o, U_MS_u);
  if constexpr (full) {
    r->U_MS_o = U_MS_o;
    r->U_MS_u = U_MS_u;
  }
  if (r->U_MS > 1.0) return;
  const TSV_Pair root_plus = TSV_Sqrt(k + m), root_minus = TSV_Sqrt(k - m);
  const TSV_Pair two_kap = TSV_Splat(2.0) * kap;
  const TSV_Pair N_lo_f =
      TSV_Select(TSV_Less(m, two_kap), (kap - root_plus) * Npl, -(root_minus + kap) * Npl);
  const TSV_Pair N_hi_f =
      TSV_Select(TSV_Less(-m, two_kap), (root_minus - kap) * Npl, (root_plus + kap) * Npl);
  const TSV_Pair N_lo = Regular ? N_lo_f : TSV_Select(flanges, N_lo_f, zero);
  const TSV_Pair N_hi = Regular ? N_hi_f : TSV_Select(flanges, N_hi_f, zero);
  const double No_min = TSV_Lo(N_lo), Nu_min = TSV_Hi(N_lo);
  const double No_max = TSV_Lo(N_hi), Nu_max = TSV_Hi(N_hi);

  // Normal force.
  r->flags |= TSV_SHEAR_DONE | TSV_FLANGE_DONE | TSV_PARTIAL_FORCES;
  const double N_min = No_min + Nu_min - Ns_pl;
  const double N_max = No_max + Nu_max + Ns_pl;
  if constexpr (full) {
    r->N_o_min = No_min;
    r->N_o_max = No_max;
    r->N_u_min = Nu_min;
    r->N_u_max = Nu_max;
    r->N_s_min = -Ns_pl;
    r->N_s_max = Ns_pl;
    r->N_min = N_min;
    r->N_max = N_max;
  }
  const double N_mid = (No_min + Nu_min + No_max + Nu_max) / 2.0;
  r->U_N = range_utilisation(N, N_min, N_max, N_mid);
  if (r->U_N == 1000.0 || r->U_N > 1.0) return;

  // Moment range about R for the given N.
  const double h = mo->h_s, Np = Ns_pl;
  auto W = [&](double x) { return Np != 0.0 ? h / 4.0 * (x * x - Np * Np) / Np : 0.0; };
  double M_min, M_max;
  if (N >= No_max + Nu_min - Np) {
    if (N >= No_max + Nu_min + Np)
      M_min = (N - Np - No_max) * dz_u + dz_o * No_max;
    else
      M_min = W(N - No_max - Nu_min) + dz_u * Nu_min + dz_o * No_max;
  } else {
    M_min = (N + Np - Nu_min) * dz_o + dz_u * Nu_min;
  }
  if (N >= No_min + Nu_max - Np) {
    if (N >= No_min + Nu_max + Np)
      M_max = (N - Np - Nu_max) * dz_o + dz_u * Nu_max;
    else
      M_max = -W(N - No_min - Nu_max) + dz_o * No_min + dz_u * Nu_max;
  } else {
    M_max = (N + Np - No_min) * dz_u + dz_o * No_min;
  }
  bool inside = false;
  if (P.inside_o) {
    inside = true;
    const double x = 2.0 * dz_o * Np / h;
    for (double Nu : {Nu_min, Nu_max}) {
      double No = N - Nu - x;
      if (No >= No_min && No <= No_max) M_min = TSV_Min(M_min, No * dz_o + dz_u * Nu + W(x));
      No = N - Nu + x;
      if (No >= No_min && No <= No_max) M_max = TSV_Max(M_max, No * dz_o + dz_u * Nu - W(x));
    }
  }
  if (P.inside_u) {
    inside = true;
    const double x = 2.0 * dz_u * Np / h;
    for (double No : {No_min, No_max}) {
      double Nu = N - No - x;
      if (Nu >= Nu_min && Nu <= Nu_max) M_min = TSV_Min(M_min, No * dz_o + dz_u * Nu + W(x));
      Nu = N - No + x;
      if (Nu >= Nu_min && Nu <= Nu_max) M_max = TSV_Max(M_max, No * dz_o + dz_u * Nu - W(x));
    }
  }
  if (inside) {
    for (double No : {No_min, No_max})
      for (double Nu : {Nu_min, Nu_max}) {
        const double Ns = N - No - Nu;
        if (std::fabs(Ns) > Np) continue;
        const double Fm = dz_o * No + dz_u * Nu;
        M_min = TSV_Min(M_min, Fm + W(Ns));
        M_max = TSV_Max(M_max, Fm - W(Ns));
      }
  }
  const double M_min_s = M_min - dzC * N;
  const double M_max_s = M_max - dzC * N;
  if constexpr (full) {
    r->M_min_R = M_min;
    r->M_max_R = M_max;
    r->M_min_s = M_min_s;
    r->M_max_s = M_max_s;
  }
  r->U_My = range_utilisation(M_y_s, M_min_s, M_max_s, (M_min_s + M_max_s) / 2.0);
  r->U = TSV_Max(TSV_Max(r->U_N, r->U_My), TSV_Max(r->U_MS, TSV_Max(r->U_tau, 0.0)));
  r->flags = presence | 0x100001Fu;
}

// TSV_Utilisation_Path.
inline int utilisation_path(const double* forces, const double* material, const TSV_Model* model,
                            const TSV_PlateTerms* P) {
  if (!forces || !material || !model || !P) return 0;
  if (model->kind != TSV_T && model->kind != TSV_I) return 0;
  return P->regular && INV_SQRT3 * material[1] != 0.0 ? 2 : 1;
}

// TSV_Evaluate_Utilisation_On for one road.
template <bool Regular>
[[gnu::always_inline]] inline void utilisation_on(double lambda, const double* forces, double fy,
                                                  const TSV_Model* model, const TSV_PlateTerms* P,
                                                  TSV_Utilisation* result) {
  *result = TSV_Utilisation{};
  // rotated_forces of the products lambda * forces[i].
  const double N = lambda * forces[0], Vy = lambda * forces[1], Vz = lambda * forces[2];
  const double My = lambda * forces[4], Mz = lambda * forces[5];
  Rotated F{N, Vy, Vz, lambda * forces[3], My, Mz, lambda * forces[6], lambda * forces[7], 0.0, 0.0};
  if (P->turned) {
    const double c = P->cos_alpha, s = P->sin_alpha;
    F.Vy = c * Vy - s * Vz;
    F.Vz = s * Vy + c * Vz;
    F.My = c * My - s * Mz;
    F.Mz = s * My + c * Mz;
  }
  F.My_R = F.My + F.N * P->z_SR;
  F.Mz_R = F.Mz - F.N * P->y_SR;
  evaluate_plates<TSV_Utilisation, Regular>(F, fy, model, *P, result);
}

}  // namespace tsv_plates
