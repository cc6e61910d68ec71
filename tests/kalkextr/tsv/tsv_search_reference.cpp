// tsv_search_reference.cpp - the evaluation of the plate model and the
// load-factor search as they were before the search evaluated only the
// utilisations it reads; the identity test compares the library with them
// bit for bit.  The tube, round bar and flat bar go to the library's own
// evaluation.
#include "kalkextr/tsv/tsv_search_reference.h"

#include <cmath>
#include <initializer_list>

namespace tsv_reference {

namespace {

// The library's fmax and fmin, called with the operands in the order
// written, as the former routines called them.
double (*volatile lib_fmax)(double, double) = static_cast<double (*)(double, double)>(std::fmax);
double (*volatile lib_fmin)(double, double) = static_cast<double (*)(double, double)>(std::fmin);

constexpr double INV_SQRT3 = 0.5773502691896258;
constexpr double SQRT3 = 1.732050807568877;

// A utilisation of -1 marks a stage that was not reached. It loses against 0 in governing_u, so it
// cannot hide a stage that was.
void result_template(TSV_Result* r) {
  *r = TSV_Result{};
  r->rho_s = r->U_tau = r->U_tau_o = r->U_tau_u = r->U_tau_s = -1.0;
  r->U_MS = r->U_MS_o = r->U_MS_u = r->U_N = r->U_My = -1.0;
}

// Utilisation of x in [lo, hi] about mid; 1000 when degenerate.
double range_utilisation(double x, double lo, double hi, double mid) {
  // Distance from mid as a share of the distance to the limit on the same side, so it is 0 at mid
  // and 1 at either limit. With lo = -10, hi = 30 and mid = 10, x = 20 gives 10 / 20 = 0.5. A
  // range without width, or a NaN, falls through to 1000.
  double d = x - mid;
  if (d <= 0.0 && lo - mid < 0.0) return d / (lo - mid);
  if (d > 0.0 && hi - mid > 0.0) return d / (hi - mid);
  return 1000.0;
}

// Shear stress of a plate of width b and thickness t.
double plate_shear(double V, double Mxp, double b, double t) {
  double bt = b * t;
  double tau_V = bt != 0.0 ? V / bt : 0.0;
  double den = (2.0 * b - t) * t * t;
  double tau_T = den != 0.0 ? 2.0 * std::fabs(Mxp) / den : 0.0;
  // The value tau returned satisfies tau * tau - 2 * tau * tau_T = tau_V * tau_V, so torsion
  // counts double when it acts alone. With b = 15, t = 1, V = 30 and Mxp = 29 both parts are 2 and
  // the result is 2.83 + 2 = 4.83.
  return std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
}

// The forces in the axes of the section, with My_R and Mz_R as the bending moments moved to the
// reference point R.
struct Rotated {
  double N, Vy, Vz, Mxp, My, Mz, Mxs, Mw;
  double My_R, Mz_R;
};

// Goes through shear, flange bending, normal force and bending moment in that order, because each
// stage works with the resistance left by the one before. A stage above 1 returns at once; the
// later fields then keep their initial values and the flags tell how far it came. U is written
// only at the end.
void evaluate_plates(const Rotated& F, double fy, const TSV_Model* mo, const TSV_PlateTerms& P,
                     TSV_Result* r) {
  const bool top = P.top, bottom = P.bottom, web = P.web;
  const uint32_t presence = P.presence;
  r->flags = presence;
  // The model needs a web and at least one flange. Otherwise only the presence flags are set, and
  // the result governs as 0.
  if (!web || (!top && !bottom)) return;

  const double A_s = P.A_s;
  const double dzC = P.dzC;
  r->flags |= TSV_PARTIAL_FORCES;
  const double N = F.N;
  // Written out with Prepare's terms, the shifts cancel to My + N * dzC, the moment about R with N
  // in the centroid of the plates. Shortening the sum would change its rounding and with it the
  // bitwise comparison.
  const double My_C = F.My_R + N * P.z_RS_C;
  const double Mz_C = F.Mz_R - N * P.y_RS_C;
  const double dz_o = P.dz_o, dz_u = P.dz_u;
  double V_o = 0.0, V_u = 0.0, MSa_o = 0.0, MSa_u = 0.0;
  // A single flange takes the whole lateral shear and the whole moment about z.
  if (!top) {
    V_u = F.Vy;
    MSa_u = Mz_C;
  } else if (!bottom) {
    V_o = F.Vy;
    MSa_o = Mz_C;
  } else {
    // Two flanges share lateral force and moment by equilibrium about R, so V_o + V_u = Vy and
    // MSa_o + MSa_u = Mz_C. With dz_o = -14.5, dz_u = 14.5, Vy = 10 and T_R = 29 the shares are
    // 174 / 29 = 6 and 116 / 29 = 4. Flanges at one height have no lever arm, and their shares
    // stay zero.
    const double a = P.a;
    if (a != 0.0) {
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
  // The torsional moment is split in proportion to the torsional stiffness of the plates.
  if (P.IT != 0.0) {
    Mxp_o = P.IT_o * F.Mxp / P.IT;
    Mxp_u = P.IT_u * F.Mxp / P.IT;
    Mxp_s = P.IT_s * F.Mxp / P.IT;
  }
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
  r->M_y_s = My_C - dzC * N;

  // Shear stage.
  const double tau_o = top ? plate_shear(V_o, Mxp_o, mo->b_o, mo->t_o) : 0.0;
  const double tau_u = bottom ? plate_shear(V_u, Mxp_u, mo->b_u, mo->t_u) : 0.0;
  const double tau_s = plate_shear(V_s, Mxp_s, mo->h_s, mo->t_s);
  // The shear strength is fy / sqrt(3), for example 23.5 gives 13.57.
  const double tau_R = INV_SQRT3 * fy;
  double rho_o = 1.0, rho_u = 1.0, rho_s = 1.0;
  r->f_y = fy;
  // Without strength the shear stage is passed with 0 to avoid a division by zero; the normal
  // force stage then finds an empty range and answers 1000.
  if (tau_R == 0.0) {
    r->U_tau = r->U_tau_o = r->U_tau_u = r->U_tau_s = 0.0;
    r->tau_R = 0.0;
  } else {
    r->U_tau_o = SQRT3 * tau_o / fy;
    r->U_tau_u = SQRT3 * tau_u / fy;
    r->U_tau_s = SQRT3 * tau_s / fy;
    r->U_tau = lib_fmax(r->U_tau_o, lib_fmax(r->U_tau_u, r->U_tau_s));
    r->tau_R = tau_R;
    // Returning here also keeps the square roots below real.
    if (r->U_tau > 1.0) return;
    // Share of the strength left for normal stresses beside the shear: a utilisation of 0.6 leaves
    // 0.8.
    rho_o = std::sqrt(1.0 - r->U_tau_o * r->U_tau_o);
    rho_u = std::sqrt(1.0 - r->U_tau_u * r->U_tau_u);
    rho_s = std::sqrt(1.0 - r->U_tau_s * r->U_tau_s);
  }
  r->flags |= TSV_PARTIAL_FORCES | TSV_SHEAR_DONE;

  // Flange bending.
  const double kap_o = P.kap_o, kap_u = P.kap_u;
  const double Ns_pl = A_s * fy * rho_s;
  r->rho_o = rho_o;
  r->rho_u = rho_u;
  r->rho_s = rho_s;
  // Finds the normal forces a flange can still carry beside its moment MSa. kap is the offset of
  // the flange from R in half widths, and k = 1 + kap * kap bounds the moment ratio m. A centred
  // flange (kap = 0) with m = 0.19 keeps sqrt(0.81) = 0.9 of Npl in both directions. An absent
  // flange contributes an empty range and no utilisation.
  auto flange = [&](bool present, double Ai, double bi, double rho, double kap, double k, double MSa,
                    double* U_MS, double* lo, double* hi) {
    *U_MS = 0.0;
    *lo = *hi = 0.0;
    if (!present) return;
    const double Npl = Ai * fy * rho;
    const double Mpl = bi * Npl / 4.0;
    double m = 0.0;
    if (Mpl != 0.0) {
      m = MSa / Mpl;
      *U_MS = std::fabs(m) / k;
      // Beyond this point a root would be negative. The limits stay zero, and the caller stops on
      // U_MS.
      if (*U_MS > 1.0) return;
    }
    *lo = m < 2.0 * kap ? (kap - std::sqrt(k + m)) * Npl : -(std::sqrt(k - m) + kap) * Npl;
    *hi = -m < 2.0 * kap ? (std::sqrt(k - m) - kap) * Npl : (std::sqrt(k + m) + kap) * Npl;
  };
  double No_min, No_max, Nu_min, Nu_max;
  flange(top, P.A_o, mo->b_o, rho_o, kap_o, P.k_o, MSa_o, &r->U_MS_o, &No_min, &No_max);
  flange(bottom, P.A_u, mo->b_u, rho_u, kap_u, P.k_u, MSa_u, &r->U_MS_u, &Nu_min, &Nu_max);
  r->U_MS = lib_fmax(r->U_MS_o, r->U_MS_u);
  if (r->U_MS > 1.0) return;

  // Normal force.
  r->flags |= TSV_SHEAR_DONE | TSV_FLANGE_DONE | TSV_PARTIAL_FORCES;
  r->N_o_min = No_min;
  r->N_o_max = No_max;
  r->N_u_min = Nu_min;
  r->N_u_max = Nu_max;
  r->N_s_min = -Ns_pl;
  r->N_s_max = Ns_pl;
  r->N_min = No_min + Nu_min - Ns_pl;
  r->N_max = No_max + Nu_max + Ns_pl;
  // The web's range is symmetric about zero, so the flanges alone decide the middle.
  const double N_mid = (No_min + Nu_min + No_max + Nu_max) / 2.0;
  r->U_N = range_utilisation(N, r->N_min, r->N_max, N_mid);
  if (r->U_N == 1000.0 || r->U_N > 1.0) return;

  // Moment range about R for the given N.
  const double h = mo->h_s, Np = Ns_pl;
  // Smallest web moment about its own centre while it carries x; the largest is the same with the
  // sign turned. With h = 28 and Np = 100, x = 0 gives -700, x = 50 gives -525 and a fully used
  // web at x = 100 gives 0.
  auto W = [&](double x) { return Np != 0.0 ? h / 4.0 * (x * x - Np * Np) / Np : 0.0; };
  double M_min, M_max;
  // The smallest moment wants the top flange at its largest force, the bottom one at its smallest,
  // and the web taking the rest. If the rest exceeds what the web can carry, the bottom flange
  // gives way; if it falls below, the top one does. With flange limits of 150 either way, dz of
  // -14.5 and 14.5, Np = 100, h = 28 and N = 0 this gives -700 - 2175 - 2175 = -5050.
  if (N >= No_max + Nu_min - Np) {
    if (N >= No_max + Nu_min + Np)
      M_min = (N - Np - No_max) * dz_u + dz_o * No_max;
    else
      M_min = W(N - No_max - Nu_min) + dz_u * Nu_min + dz_o * No_max;
  } else {
    M_min = (N + Np - Nu_min) * dz_o + dz_u * Nu_min;
  }
  // Mirror image for the largest moment: top flange at its smallest force, bottom flange at its
  // largest.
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
    // With the flange centre inside the web, moving force between the two can pay off before
    // either is exhausted. The optimum is where the slope of W equals the lever arm dz_o, which is
    // at a web force of x, or -x for the maximum. It counts only if the flange can carry what
    // remains.
    const double x = 2.0 * dz_o * Np / h;
    for (double Nu : {Nu_min, Nu_max}) {
      double No = N - Nu - x;
      if (No >= No_min && No <= No_max) M_min = lib_fmin(M_min, No * dz_o + dz_u * Nu + W(x));
      No = N - Nu + x;
      if (No >= No_min && No <= No_max) M_max = lib_fmax(M_max, No * dz_o + dz_u * Nu - W(x));
    }
  }
  if (P.inside_u) {
    inside = true;
    const double x = 2.0 * dz_u * Np / h;
    for (double No : {No_min, No_max}) {
      double Nu = N - No - x;
      if (Nu >= Nu_min && Nu <= Nu_max) M_min = lib_fmin(M_min, No * dz_o + dz_u * Nu + W(x));
      Nu = N - No + x;
      if (Nu >= Nu_min && Nu <= Nu_max) M_max = lib_fmax(M_max, No * dz_o + dz_u * Nu - W(x));
    }
  }
  // The corner chosen above need not be the extreme one any more, so all four pairs of flange
  // limits are tried, as far as the web can carry the remainder.
  if (inside) {
    for (double No : {No_min, No_max})
      for (double Nu : {Nu_min, Nu_max}) {
        const double Ns = N - No - Nu;
        if (std::fabs(Ns) > Np) continue;
        const double Fm = dz_o * No + dz_u * Nu;
        M_min = lib_fmin(M_min, Fm + W(Ns));
        M_max = lib_fmax(M_max, Fm - W(Ns));
      }
  }
  r->M_min_R = M_min;
  r->M_max_R = M_max;
  r->M_min_s = M_min - dzC * N;
  r->M_max_s = M_max - dzC * N;
  // Moment and limits are moved by the same dzC * N, so the utilisation is formed in one reference
  // system.
  r->U_My = range_utilisation(r->M_y_s, r->M_min_s, r->M_max_s, (r->M_min_s + r->M_max_s) / 2.0);
  r->U = lib_fmax(lib_fmax(r->U_N, r->U_My), lib_fmax(r->U_MS, lib_fmax(r->U_tau, 0.0)));
  // The low four bits are now all set, which governing_u and Search::complete take as the sign of
  // a full evaluation.
  r->flags = presence | 0x100001Fu;
}

}  // namespace

// Gathers what depends on the model alone, so one call serves all load factors of a search. The
// terms must be made again whenever the model changes.
void Prepare(const TSV_Model* mo, TSV_PlateTerms* P) {
  *P = TSV_PlateTerms{};
  if (!mo) return;
  if (mo->alpha != 0.0) {
    P->turned = true;
    P->cos_alpha = std::cos(mo->alpha);
    P->sin_alpha = std::sin(mo->alpha);
  }
  P->z_SR = mo->z_S - mo->z_R;
  P->y_SR = mo->y_S - mo->y_R;
  // A plate counts only if both its dimensions are positive; an absent one enters the sums with
  // zero area.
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
  // This is b * t * t * t / 3: a plate of 15 by 1 gives 5.
  P->IT_o = A_o * mo->t_o * mo->t_o / 3.0;
  P->IT_u = A_u * mo->t_u * mo->t_u / 3.0;
  P->IT_s = A_s * mo->t_s * mo->t_s / 3.0;
  P->IT = P->IT_o + P->IT_u + P->IT_s;
  const double A = A_o + A_u + A_s;
  double dyC = 0.0, dzC = 0.0, omega_bar = 0.0;
  // The centroid and omega_bar are means weighted by area and measured from R; without area they
  // stay zero.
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
  // The offset of the flange from R in half widths: 1.5 on a width of 15 gives kap = 0.2 and k =
  // 1.04.
  P->kap_o = mo->b_o != 0.0 ? 2.0 * (mo->y_o - mo->y_R) / mo->b_o : 0.0;
  P->kap_u = mo->b_u != 0.0 ? 2.0 * (mo->y_u - mo->y_R) / mo->b_u : 0.0;
  P->k_o = 1.0 + P->kap_o * P->kap_o;
  P->k_u = 1.0 + P->kap_u * P->kap_u;
  const double h = mo->h_s;
  // The factor just below 1 keeps a flange at the very end of the web from counting as inside
  // through rounding: with h = 29 and dz_o = -14.5, 29 is not below 28.9997.
  P->inside_o = h != 0.0 && std::fabs(2.0 * P->dz_o) < 0.99999 * h;
  P->inside_u = h != 0.0 && std::fabs(2.0 * P->dz_u) < 0.99999 * h;
}

// Returns 0 only when there is nowhere to write. Other null arguments give 1 with the initial
// record, and needs_search is left at 1.
int Evaluate_Prepared(const double* forces, const double* material, const TSV_Model* model,
                      const TSV_PlateTerms* P, TSV_Result* result, int* needs_search) {
  if (!result) return 0;
  result_template(result);
  if (needs_search) *needs_search = 1;
  if (!forces || !material || !model || !P) return 1;
  const double fy = material[1];
  Rotated F{forces[0], forces[1], forces[2], forces[3], forces[4], forces[5], forces[6], forces[7],
            0.0, 0.0};
  // Only the shear forces and bending moments turn with the axes; N, the torsional parts and Mw
  // stay as they are.
  if (P->turned) {
    const double c = P->cos_alpha, s = P->sin_alpha;
    F.Vy = c * forces[1] - s * forces[2];
    F.Vz = s * forces[1] + c * forces[2];
    F.My = c * forces[4] - s * forces[5];
    F.Mz = s * forces[4] + c * forces[5];
  }
  // This has to follow the turning, because the offsets from S to R are measured in the axes of
  // the section.
  F.My_R = F.My + F.N * P->z_SR;
  F.Mz_R = F.Mz - F.N * P->y_SR;
  switch (model->kind) {
    case TSV_T:
    case TSV_I:
      evaluate_plates(F, fy, model, *P, result);
      break;
    default:
      // The tube, round bar and flat bar: the library's own evaluation.
      return TSV_Evaluate(forces, material, model, result, needs_search);
  }
  return 1;
}

namespace {

// A load factor is accepted when its utilisation lies between 0.995 and 1. TARGET is the middle of
// that band and HALF_WIDTH half its width, so the three must be changed together. ROUNDS caps each
// loop.
constexpr double BAND_LOW = 0.995;
constexpr double TARGET = 0.9975;
constexpr double HALF_WIDTH = 0.0025;
constexpr int ROUNDS = 100;

// After an early return the largest utilisation reached so far governs: a shear stage at 1.3 with
// the others at -1 gives 1.3.
double governing_u(const TSV_Result* r) {
  if ((r->flags & 0xF) == 0xF && r->U >= 0.0) return r->U;
  return lib_fmax(lib_fmax(r->U_tau, r->U_MS), lib_fmax(lib_fmax(r->U_N, r->U_My), 0.0));
}

// A load factor and the utilisation found there.
struct Point {
  double lam, U;
};

// Borrows the caller's data for the length of one search and keeps only the latest evaluation; U()
// and complete() refer to that one.
struct Search {
  const double* forces;
  const double* material;
  const TSV_Model* model;
  const TSV_PlateTerms* terms;
  TSV_Result tmp;
  int rc;
  // Evaluates lambda times the forces into tmp; 0 when it failed.
  int eval(double lam) {
    double f[8];
    // Scales the given forces afresh each time, so rounding does not build up from step to step.
    for (int i = 0; i < 8; ++i) f[i] = lam * forces[i];
    rc = Evaluate_Prepared(f, material, model, terms, &tmp, nullptr);
    return rc;
  }
  double U() const { return governing_u(&tmp); }
  bool complete() const { return (tmp.flags & 0xF) == 0xF; }
};

// GROW looks for an upper limit, BRENT and FALSEPOS narrow the bracket. FINAL_E may still accept
// the lower end, FINAL_R may only raise the result, and KEEP_DIRECT leaves it alone.
enum Phase { GROW, BRENT, FALSEPOS, ACCEPT, FINAL_E, FINAL_R, KEEP_DIRECT, DONE };

// 1/lambda into the result of the forces as given.
void accept_rule(TSV_Result* r, double u) {
  // The search must not turn a finished verdict round: a result up to 1 can only rise, and one
  // above 1 is replaced only by another above 1. An unfinished result takes u, but is marked done
  // only when u exceeds 1.
  if (r->flags & TSV_U_DONE) {
    if (r->U <= 1.0) r->U = lib_fmax(r->U, u);
    else if (u > 1.0) r->U = u;
  } else {
    r->U = u;
    if (u > 1.0) r->flags |= TSV_U_DONE;
  }
}

void raise_rule(TSV_Result* r, double u) {
  if ((r->flags & TSV_U_DONE) && u > r->U) r->U = u;
}

}  // namespace

// First evaluates the forces as given, then looks for the factor at which the utilisation just
// stays within 1; its reciprocal becomes the utilisation. From above 1 the forces are shrunk, from
// below they are grown, until a bracket is found and narrowed.
int Evaluate_Load_Factor(const double* forces, const double* material, const TSV_Model* model,
                         TSV_Result* result) {
  int needs = 1;
  TSV_PlateTerms terms;
  Prepare(model, &terms);
  int rc = Evaluate_Prepared(forces, material, model, &terms, result, &needs);
  // Must come before governing_u, which reads the result: rc is 0 when the result is null.
  if (!rc || !forces) return rc;
  const double e = governing_u(result);
  Search S{forces, material, model, &terms, {}, 1};
  Point lo{1.0, e}, hi{0.0, 0.0};
  bool has_hi = false;
  double accept_lam = 1.0;
  Phase phase = DONE;
  Point last{1.0, e};

  // No search where the evaluation asks for none, where the load is next to nothing, or where the
  // utilisation is already in the accepted band.
  if (!needs || e <= 0.005 || (e >= BAND_LOW && e <= 1.0)) {
    phase = DONE;
  } else if (e <= 1.0) {
    phase = GROW;
  } else {
    // Shrinking phase.
    if (TSV_Result_Complete(result)) {
      // Only a complete evaluation may serve as upper end here, since the utilisation of an early
      // stage need not join smoothly to the full one.
      hi = {1.0, e};
      has_hi = true;
    }
    double lam = 1.0, U = e;
    phase = KEEP_DIRECT;
    for (int round = 0; round < ROUNDS; ++round) {
      // Aims a tenth below the factor that would bring U to 1 if U were proportional to the load:
      // U = 2 at factor 1 gives 0.45. Where that would not reduce the factor enough, it is halved,
      // as with a constant 1000.
      lam = (U > 0.0 && 1.0 / U < lam) ? 0.9 / U : lam / 2.0;
      if (!S.eval(lam)) {
        phase = KEEP_DIRECT;
        break;
      }
      U = S.U();
      if (U <= 1.0) {
        if (U >= BAND_LOW) {
          accept_lam = lam;
          phase = ACCEPT;
        } else {
          lo = {lam, U};
          last = lo;
          if (!has_hi) phase = GROW;
          else phase = hi.U < TARGET ? FALSEPOS : BRENT;
        }
        break;
      }
      // Keeps the complete point with the smallest utilisation above 1 as the tighter upper end.
      if (S.complete() && (!has_hi || U < hi.U)) {
        hi = {lam, U};
        has_hi = true;
      }
    }
  }

  int brent_evals = 0;
  while (phase != DONE) {
    switch (phase) {
      case GROW: {
        phase = FINAL_E;
        double lam = last.lam, U = last.U;
        for (int round = 0; round < ROUNDS; ++round) {
          // With an upper end known the interval is halved. Before that the step aims a tenth
          // beyond the proportional estimate, so U = 0.5 at factor 1 leads to 2.2, or doubles the
          // factor if the estimate is no advance.
          if (has_hi) lam = (lo.lam + hi.lam) / 2.0;
          else if (U > 0.0 && lam < 1.0 / U) lam = 1.1 / U;
          else lam = 2.0 * lam;
          if (!S.eval(lam)) {
            phase = FINAL_E;
            break;
          }
          U = S.U();
          if (U > 1.0 && S.complete()) {
            hi = {lam, U};
            has_hi = true;
            phase = lo.U > TARGET ? FALSEPOS : BRENT;
            break;
          }
          // Above 1 but incomplete: the point limits the interval, yet its utilisation comes from
          // an early stage and is no use for interpolation, so halving goes on.
          if (U > 1.0) {
            hi = {lam, U};
            has_hi = true;
            continue;
          }
          // The lower end moves only to a point that is loaded more highly.
          if (U > lo.U) {
            lo = {lam, U};
            if (U >= BAND_LOW) {
              accept_lam = lam;
              phase = ACCEPT;
              break;
            }
          }
        }
        break;
      }
      case BRENT: {
        // zeroin on g = U - target over [lo, hi].
        double a = lo.lam, fa = lo.U - TARGET;
        double b = hi.lam, fb = hi.U - TARGET;
        double c = a, fc = fa, d = b - a, ee = d;
        phase = FALSEPOS;
        while (brent_evals < ROUNDS) {
          // b is the current estimate, a the one before, and c the end on the other side of the
          // target. When b and c fall on the same side, the old a takes over as c.
          if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
            c = a;
            fc = fa;
            d = ee = b - a;
          }
          // Keeps the point nearest the target in b.
          if (std::fabs(fc) < std::fabs(fb)) {
            a = b; b = c; c = a;
            fa = fb; fb = fc; fc = fa;
          }
          const double tol = 2e-12 * std::fabs(b) + 5e-13;
          const double xm = 0.5 * (c - b);
          if (std::fabs(xm) <= tol || fb == 0.0) break;
          if (std::fabs(ee) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double s = fb / fa, p, q;
            // With two distinct points a secant step is all there is; with three, inverse
            // quadratic interpolation is used.
            if (a == c) {
              p = 2.0 * xm * s;
              q = 1.0 - s;
            } else {
              double qq = fa / fc, r = fb / fc;
              p = s * (2.0 * xm * qq * (qq - r) - (b - a) * (r - 1.0));
              q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) q = -q;
            else p = -p;
            // Takes the interpolated step only if it stays within three quarters of the way to c
            // and is less than half the step before last; otherwise it halves the interval, which
            // guarantees progress.
            if (2.0 * p < lib_fmin(3.0 * xm * q - std::fabs(tol * q), std::fabs(ee * q))) {
              ee = d;
              d = p / q;
            } else {
              d = xm;
              ee = d;
            }
          } else {
            d = xm;
            ee = d;
          }
          a = b;
          fa = fb;
          // Moves by at least tol, so that the iteration cannot stand still.
          double nb = b + (std::fabs(d) > tol ? d : (xm > 0.0 ? tol : -tol));
          ++brent_evals;
          // An incomplete point is dropped before b is changed, so the bracket of b and c survives
          // for the next phase.
          if (!S.eval(nb) || !S.complete()) break;
          b = nb;
          fb = S.U() - TARGET;
          if (std::fabs(fb) <= HALF_WIDTH) {
            accept_lam = b;
            phase = ACCEPT;
            break;
          }
        }
        if (phase == FALSEPOS) {
          // The current bracket: b and c lie on opposite sides.
          Point pb{b, fb + TARGET}, pc{c, fc + TARGET};
          if (pb.U <= pc.U) { lo = pb; hi = pc; } else { lo = pc; hi = pb; }
          // The next phase aims at 1 rather than TARGET, so its ends must lie on either side of 1.
          if (lo.U > 1.0 || hi.U <= 1.0) phase = FINAL_E;
        }
        break;
      }
      case FALSEPOS: {
        phase = FINAL_R;
        for (int round = 0; round < ROUNDS; ++round) {
          double t = (1.0 - lo.U) / (hi.U - lo.U);
          // The limits keep the new point off the ends, where progress would be tiny. From 0.8
          // with U = 0.9 and 1.2 with U = 1.3, t is 0.25 and the next factor is 0.9.
          t = lib_fmin(0.98, lib_fmax(0.02, t));
          double lam = lo.lam + t * (hi.lam - lo.lam);
          if (!(lam > lib_fmin(lo.lam, hi.lam) && lam < lib_fmax(lo.lam, hi.lam)))
            lam = (lo.lam + hi.lam) / 2.0;
          if (!S.eval(lam) || !S.complete()) {
            phase = FINAL_E;
            break;
          }
          double U = S.U();
          // A value outside those of the two ends means that U does not rise steadily here, so the
          // bracket can no longer be relied on.
          if (!(U > lo.U && U < hi.U)) {
            phase = FINAL_E;
            break;
          }
          if (U <= 1.0) lo = {lam, U};
          else hi = {lam, U};
          if (lo.U >= BAND_LOW && lo.U <= 1.0) {
            accept_lam = lo.lam;
            phase = ACCEPT;
            break;
          }
        }
        break;
      }
      // The result still holds the evaluation of the forces as given (the
      // search evaluates into its own record), so it is not evaluated again.
      case ACCEPT:
        // A factor of 0.5 means that only half the load can be carried, hence a utilisation of 2.
        if (rc && accept_lam > 0.0) accept_rule(result, 1.0 / accept_lam);
        phase = DONE;
        break;
      case FINAL_E:
      case FINAL_R:
        if (rc && lo.lam > 0.0) {
          double u = 1.0 / lo.lam;
          // Falls back on the lower end of the bracket. After an abandoned search it is accepted
          // if it lies in the band; otherwise it may only raise a result that is already done.
          if (phase == FINAL_E && lo.U >= BAND_LOW && lo.U <= 1.0) accept_rule(result, u);
          else raise_rule(result, u);
        }
        phase = DONE;
        break;
      case KEEP_DIRECT:
        phase = DONE;
        break;
      case DONE:
        break;
    }
  }
  // This is the return code of the first evaluation; a failure during the search ends the search
  // but is not reported.
  return rc;
}

}  // namespace tsv_reference
