// tsv_eval.cpp - evaluation of one set of internal forces on the
// partial-section model: flange and web partial forces, the shear stage
// with the reduction of the yield strength, flange bending, the normal-force
// and moment ranges of the reduced plates; and the closed formulas of the
// tube, the round bar and the flat bar.
#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_pair.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// The evaluations once more in the three-operand encoding of AVX, which
// spares the register copies; no fused multiply-add, so every result is
// the same.
#define TSV_AVX2 1
#define TSV_TARGET_AVX2 __attribute__((target("avx2")))
#else
#define TSV_AVX2 0
#endif

namespace {

constexpr double INV_SQRT3 = 0.5773502691896258;
constexpr double SQRT3 = 1.732050807568877;

void result_template(TSV_Result* r) {
  *r = TSV_Result{};
  r->rho_s = r->U_tau = r->U_tau_o = r->U_tau_u = r->U_tau_s = -1.0;
  r->U_MS = r->U_MS_o = r->U_MS_u = r->U_N = r->U_My = -1.0;
}

// Utilisation of x in [lo, hi] about mid; 1000 when degenerate.
double range_utilisation(double x, double lo, double hi, double mid) {
  double d = x - mid;
  if (d <= 0.0 && lo - mid < 0.0) return d / (lo - mid);
  if (d > 0.0 && hi - mid > 0.0) return d / (hi - mid);
  return 1000.0;
}

// Shear stress of a plate with b t and (2 b - t) t^2 from its prepared terms.
double plate_shear(double V, double Mxp, double bt, double den) {
  double tau_V = bt != 0.0 ? V / bt : 0.0;
  double tau_T = den != 0.0 ? 2.0 * std::fabs(Mxp) / den : 0.0;
  return std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
}
TSV_Pair plate_shear(TSV_Pair V, TSV_Pair Mxp, TSV_Pair bt, TSV_Pair den) {
  const TSV_Pair zero = TSV_Splat(0.0);
  const TSV_Pair tau_V = TSV_Select(TSV_Not_Zero(bt), V / bt, zero);
  const TSV_Pair tau_T = TSV_Select(TSV_Not_Zero(den), TSV_Splat(2.0) * TSV_Abs(Mxp) / den, zero);
  return TSV_Sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
}

struct Rotated {
  double N, Vy, Vz, Mxp, My, Mz, Mxs, Mw;
  double My_R, Mz_R;
};

// The shear stress of both flanges of a regular model (b t and the
// torsion denominator not 0).
TSV_Pair plate_shear_regular(TSV_Pair V, TSV_Pair Mxp, TSV_Pair bt, TSV_Pair den) {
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

// The regular evaluation where it applies.
template <class R>
[[gnu::always_inline]] inline void evaluate_plates_of(const Rotated& F, double fy,
                                                     const TSV_Model* mo, const TSV_PlateTerms& P,
                                                     R* r) {
  if (P.regular && INV_SQRT3 * fy != 0.0) evaluate_plates<R, true>(F, fy, mo, P, r);
  else evaluate_plates<R, false>(F, fy, mo, P, r);
}

void evaluate_round(const Rotated& F, double fy, const TSV_Model* mo, TSV_Result* r) {
  const double D = mo->h_s, t = mo->t_s;
  if (!(t > 0.0 && D > 0.0 && (D - t) / 2.0 > 0.0)) return;
  r->flags = 0xC00010u;
  const double V = std::sqrt(F.Vz * F.Vz + F.Vy * F.Vy);
  const double M = std::sqrt(F.Mz_R * F.Mz_R + F.My_R * F.My_R);
  r->V_s = V;
  r->M_xp_s = F.Mxp;
  r->N = F.N;
  r->M_y_R = r->M_y_s = M;
  const double R = D / 2.0, ri = R - t;
  const double Q = R * R - ri * ri, C = R * R * R - ri * ri * ri;
  double tau = Q != 0.0 ? V * 0.5 / Q : 0.0;
  if (2.0943951023931953 * C != 0.0) tau += 0.477464829275686 * std::fabs(F.Mxp) / C;
  const double tau_R = INV_SQRT3 * fy;
  r->f_y = fy;
  double rho = 1.0;
  if (tau_R == 0.0) {
    r->U_tau_s = r->U_tau = 0.0;
    r->tau_R = 0.0;
  } else {
    r->tau_R = tau_R;
    r->U_tau_s = r->U_tau = SQRT3 * tau / fy;
    if (r->U_tau > 1.0) return;
    rho = std::sqrt(1.0 - r->U_tau * r->U_tau);
  }
  r->flags = 0xC00011u;
  const double Npl = M_PI * fy * Q * rho;
  r->rho_s = rho;
  r->N_s_min = r->N_min = -Npl;
  r->N_s_max = r->N_max = Npl;
  r->U_N = Npl != 0.0 ? std::fabs(F.N) / Npl : 0.0;
  if (r->U_N > 1.0) return;
  const double Mpl = 1.3333333333333333 * fy * rho * C;
  const double MplN = std::sin((1.0 - r->U_N) * M_PI / 2.0) * Mpl;
  r->M_min_R = r->M_min_s = -MplN;
  r->M_max_R = r->M_max_s = MplN;
  const double m = Mpl != 0.0 ? M / Mpl : 0.0;
  // (2/pi) atan(m / sqrt(1 - m^2)) is (2/pi) asin(m) for m <= 1.
  double U_M = m <= 1.0 ? 2.0 / M_PI * std::asin(m) + r->U_N : m + r->U_N;
  if (U_M < m) U_M = m;
  r->flags = 0x1C0001Fu;
  r->U_My = U_M;
  r->U = std::fmax(U_M, std::fmax(r->U_tau, r->U_N));
}

void evaluate_rect(const Rotated& F, double fy, const TSV_Model* mo, TSV_Result* r) {
  const double P = mo->t_s, Q = mo->h_s;
  if (!(P > 0.0 && Q > 0.0)) return;
  const double V = std::sqrt(F.Vz * F.Vz + F.Vy * F.Vy);
  r->V_s = V;
  r->M_xp_s = F.Mxp;
  r->N = F.N;
  r->M_Sa_o = r->M_Sa_u = F.Mz_R;
  r->M_y_R = r->M_y_s = F.My_R;
  double h, t, M_a, M_b;
  if (P <= Q) {
    h = Q; t = P; M_a = F.My_R; M_b = F.Mz_R;
  } else {
    h = P; t = Q; M_a = F.Mz_R; M_b = F.My_R;
  }
  const double A = t * h;
  const double tau_V = A != 0.0 ? V / A : 0.0;
  const double den = t * t * (2.0 * h - t);
  const double tau_T = den != 0.0 ? 2.0 * std::fabs(F.Mxp) / den : 0.0;
  const double tau_R = INV_SQRT3 * fy;
  const double U_tau =
      tau_R != 0.0 ? SQRT3 * (std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T) / fy : 0.0;
  r->flags = 0x148001Fu;
  r->U_tau_s = r->U_tau = U_tau;
  r->tau_R = tau_R;
  r->f_y = fy;
  const double Npl = fy * A;
  r->rho_s = 1.0;
  r->N_s_min = r->N_min = -Npl;
  r->N_s_max = r->N_max = Npl;
  if (Npl == 0.0) return;
  r->U_N = std::fabs(F.N) / Npl;
  const double m_a = 2.0 * std::fabs(M_a) / (h * Npl);
  const double U_a = std::sqrt(r->U_N * r->U_N + m_a * m_a) + m_a;
  const double m_b = 2.0 * std::fabs(M_b) / (t * Npl);
  const double U_b = std::sqrt(U_a * U_a + m_b * m_b) + m_b;
  r->U = std::sqrt(U_b * U_b + U_tau * U_tau);
  if (P <= Q) {
    r->U_My = U_a;
    r->U_MS = U_b;
  } else {
    r->U_My = U_b;
    r->U_MS = U_a;
  }
}

}  // namespace

void TSV_Init_Result(TSV_Result* r) {
  if (r) result_template(r);
}

void TSV_Prepare(const TSV_Model* mo, TSV_PlateTerms* P) {
  *P = TSV_PlateTerms{};
  if (!mo) return;
  if (mo->alpha != 0.0) {
    P->turned = true;
    P->cos_alpha = std::cos(mo->alpha);
    P->sin_alpha = std::sin(mo->alpha);
  }
  P->z_SR = mo->z_S - mo->z_R;
  P->y_SR = mo->y_S - mo->y_R;
  P->top = mo->b_o > 0.0 && mo->t_o > 0.0;
  P->bottom = mo->b_u > 0.0 && mo->t_u > 0.0;
  P->web = mo->h_s > 0.0 && mo->t_s > 0.0;
  if (P->top) P->presence |= TSV_HAS_TOP;
  if (P->bottom) P->presence |= TSV_HAS_BOTTOM;
  if (P->web) P->presence |= TSV_HAS_WEB;
  const double A_o = P->top ? mo->b_o * mo->t_o : 0.0;
  const double A_u = P->bottom ? mo->b_u * mo->t_u : 0.0;
  const double A_s = P->web ? mo->h_s * mo->t_s : 0.0;
  P->A_o = A_o;
  P->A_u = A_u;
  P->A_s = A_s;
  P->IT_o = A_o * mo->t_o * mo->t_o / 3.0;
  P->IT_u = A_u * mo->t_u * mo->t_u / 3.0;
  P->IT_s = A_s * mo->t_s * mo->t_s / 3.0;
  P->IT = P->IT_o + P->IT_u + P->IT_s;
  const double A = A_o + A_u + A_s;
  double dyC = 0.0, dzC = 0.0, omega_bar = 0.0;
  if (A > 0.0) {
    dyC = (A_o * (mo->y_o - mo->y_R) + A_u * (mo->y_u - mo->y_R) + A_s * (mo->y_s - mo->y_R)) / A;
    dzC = (A_o * (mo->z_o - mo->z_R) + A_u * (mo->z_u - mo->z_R) + A_s * (mo->z_s - mo->z_R)) / A;
    omega_bar = (A_o * (mo->y_o - mo->y_R) * (mo->z_R - mo->z_o) +
                 A_u * (mo->y_u - mo->y_R) * (mo->z_R - mo->z_u)) / A;
  }
  P->dzC = dzC;
  P->omega_bar = omega_bar;
  P->z_RS_C = mo->z_R - mo->z_S + dzC;
  P->y_RS_C = mo->y_R - mo->y_S + dyC;
  P->dz_o = mo->z_o - mo->z_R;
  P->dz_u = mo->z_u - mo->z_R;
  P->a = mo->z_u - mo->z_o;
  P->e_y = mo->y_M - mo->y_R;
  P->e_z = mo->z_M - mo->z_R;
  P->kap_o = mo->b_o != 0.0 ? 2.0 * (mo->y_o - mo->y_R) / mo->b_o : 0.0;
  P->kap_u = mo->b_u != 0.0 ? 2.0 * (mo->y_u - mo->y_R) / mo->b_u : 0.0;
  P->k_o = 1.0 + P->kap_o * P->kap_o;
  P->k_u = 1.0 + P->kap_u * P->kap_u;
  const double h = mo->h_s;
  P->inside_o = h != 0.0 && std::fabs(2.0 * P->dz_o) < 0.99999 * h;
  P->inside_u = h != 0.0 && std::fabs(2.0 * P->dz_u) < 0.99999 * h;
  P->bt_o = mo->b_o * mo->t_o;
  P->bt_u = mo->b_u * mo->t_u;
  P->bt_s = mo->h_s * mo->t_s;
  P->den_o = (2.0 * mo->b_o - mo->t_o) * mo->t_o * mo->t_o;
  P->den_u = (2.0 * mo->b_u - mo->t_u) * mo->t_u * mo->t_u;
  P->den_s = (2.0 * mo->h_s - mo->t_s) * mo->t_s * mo->t_s;
  P->regular = P->top && P->bottom && P->web && P->a != 0.0 && P->IT != 0.0 && P->bt_o != 0.0 &&
               P->bt_u != 0.0 && P->bt_s != 0.0 && P->den_o != 0.0 && P->den_u != 0.0 &&
               P->den_s != 0.0;
}

int TSV_Evaluate(const double* forces, const double* material, const TSV_Model* model,
                 TSV_Result* result, int* needs_search) {
  TSV_PlateTerms P;
  TSV_Prepare(model, &P);
  return TSV_Evaluate_Prepared(forces, material, model, &P, result, needs_search);
}

namespace {

// The forces turned into the principal axes and the moments about R.
Rotated rotated_forces(const double* forces, const TSV_PlateTerms* P) {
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

}  // namespace

namespace {

[[gnu::always_inline]] inline int evaluate_prepared(const double* forces, const double* material,
                                                    const TSV_Model* model, const TSV_PlateTerms* P,
                                                    TSV_Result* result, int* needs_search) {
  if (!result) return 0;
  result_template(result);
  if (needs_search) *needs_search = 1;
  if (!forces || !material || !model || !P) return 1;
  const double fy = material[1];
  const Rotated F = rotated_forces(forces, P);
  switch (model->kind) {
    case TSV_T:
    case TSV_I:
      evaluate_plates_of(F, fy, model, *P, result);
      break;
    case TSV_TUBE:
    case TSV_ROUND:
      evaluate_round(F, fy, model, result);
      break;
    case TSV_RECT:
      if (needs_search) *needs_search = 0;
      evaluate_rect(F, fy, model, result);
      break;
    default:
      break;
  }
  return 1;
}

using Prepared = int (*)(const double*, const double*, const TSV_Model*, const TSV_PlateTerms*,
                         TSV_Result*, int*);

int evaluate_prepared_sse2(const double* forces, const double* material, const TSV_Model* model,
                           const TSV_PlateTerms* P, TSV_Result* result, int* needs_search) {
  return evaluate_prepared(forces, material, model, P, result, needs_search);
}

#if TSV_AVX2
TSV_TARGET_AVX2 int evaluate_prepared_avx2(const double* forces, const double* material,
                                           const TSV_Model* model, const TSV_PlateTerms* P,
                                           TSV_Result* result, int* needs_search) {
  return evaluate_prepared(forces, material, model, P, result, needs_search);
}
#endif

}  // namespace

int TSV_Utilisation_Path(const double* forces, const double* material, const TSV_Model* model,
                         const TSV_PlateTerms* P) {
  if (!forces || !material || !model || !P) return 0;
  if (model->kind != TSV_T && model->kind != TSV_I) return 0;
  return P->regular && INV_SQRT3 * material[1] != 0.0 ? 2 : 1;
}

namespace {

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

using UtilisationOn = void (*)(int, double, const double*, double, const TSV_Model*,
                               const TSV_PlateTerms*, TSV_Utilisation*);

void utilisation_on_sse2(int path, double lambda, const double* forces, double fy,
                         const TSV_Model* model, const TSV_PlateTerms* P, TSV_Utilisation* result) {
  if (path == 2) utilisation_on<true>(lambda, forces, fy, model, P, result);
  else utilisation_on<false>(lambda, forces, fy, model, P, result);
}

#if TSV_AVX2
TSV_TARGET_AVX2 void utilisation_on_avx2(int path, double lambda, const double* forces, double fy,
                                         const TSV_Model* model, const TSV_PlateTerms* P,
                                         TSV_Utilisation* result) {
  if (path == 2) utilisation_on<true>(lambda, forces, fy, model, P, result);
  else utilisation_on<false>(lambda, forces, fy, model, P, result);
}
#endif

// The code that runs: the AVX encoding where the processor has AVX2 and it
// is not switched off.
struct Roads {
  Prepared prepared;
  UtilisationOn utilisation_on;
};

bool has_avx2() {
#if TSV_AVX2
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
#else
  return false;
#endif
}

Roads roads_for(bool wide) {
#if TSV_AVX2
  if (wide && has_avx2()) return {evaluate_prepared_avx2, utilisation_on_avx2};
#endif
  (void)wide;
  return {evaluate_prepared_sse2, utilisation_on_sse2};
}

// The SSE2 code until the static initialisation has seen the processor.
bool g_wide_on = true;
Roads g_roads = {evaluate_prepared_sse2, utilisation_on_sse2};
const bool g_roads_chosen = (g_roads = roads_for(true), true);

}  // namespace

void TSV_Evaluate_Utilisation_On(int path, double lambda, const double* forces, double fy,
                                 const TSV_Model* model, const TSV_PlateTerms* P,
                                 TSV_Utilisation* result) {
  g_roads.utilisation_on(path, lambda, forces, fy, model, P, result);
}

int TSV_Evaluate_Prepared(const double* forces, const double* material, const TSV_Model* model,
                          const TSV_PlateTerms* P, TSV_Result* result, int* needs_search) {
  return g_roads.prepared(forces, material, model, P, result, needs_search);
}

int TSV_Set_Wide(int on) {
  const int old = TSV_Wide();
  g_wide_on = on != 0;
  g_roads = roads_for(g_wide_on);
  return old;
}

int TSV_Wide() { return g_wide_on && has_avx2() ? 1 : 0; }

int TSV_Evaluate_Utilisation(double lambda, const double* forces, const double* material,
                             const TSV_Model* model, const TSV_PlateTerms* P,
                             TSV_Utilisation* result) {
  if (!result) return 0;
  *result = TSV_Utilisation{};
  if (!forces || !material || !model || !P) return 1;
  double f[8];
  for (int i = 0; i < 8; ++i) f[i] = lambda * forces[i];
  if (model->kind != TSV_T && model->kind != TSV_I) {
    TSV_Result full;
    TSV_Evaluate_Prepared(f, material, model, P, &full, nullptr);
    *result = {full.flags, full.U_tau, full.U_MS, full.U_N, full.U_My, full.U};
    return 1;
  }
  evaluate_plates_of(rotated_forces(f, P), material[1], model, *P, result);
  return 1;
}
