// tsv_eval.cpp - evaluation of one set of internal forces on the
// partial-section model: flange and web partial forces, the shear stage
// with the reduction of the yield strength, flange bending, the normal-force
// and moment ranges of the reduced plates; and the closed formulas of the
// tube, the round bar and the flat bar.
#include <cmath>

#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_plates.h"
#include "kwxlib/cpu_features.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// The evaluations once more in the three-operand encoding of AVX, which
// spares the register copies; no fused multiply-add, so every result is
// the same.
#define TSV_AVX2 1
#define TSV_TARGET_AVX2 __attribute__((target("avx2")))
#else
#define TSV_AVX2 0
#endif

using namespace tsv_plates;

namespace {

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
  return utilisation_path(forces, material, model, P);
}

namespace {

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
  return Processor_Has_Avx2();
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
