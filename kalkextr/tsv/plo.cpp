// plo.cpp - plastic limit load by strain iteration: the shear-reduced
// cross-section model, one capacity solve, and the search for the load
// factor at which shear factor and capacity factor agree.  The method
// borrows the section analysis's global word, the model's option block and
// the resultant factors and restores them before it returns.
#include "kalkextr/tsv/plo.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_linetable.h"
#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/kxalloc.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/tsv/plpoint.h"
#include "kalkextr/xmasque/polarform.h"
#include "kalkextr/xmasque/querschnitt_zustand.h"
#include "kalkextr/xmasque/resultante.h"
#include "kalkextr/xmasque/dehnungszustand.h"
#include "kalkextr/xmasque/stahl_linien.h"

namespace {

// Searches for the load factor s at which the shear factor equals the capacity factor mu(s) that
// the normal stresses reach with shear-reduced yield strengths. Calc_DWQB_PLO_Result prepares the
// forces, the line shears and the model settings, and sends each trial through Solver to
// Calc_DWQB_PLO_TSG_Capacity, which first has Get_DWQB_PLO_TSG_Querschnitt write the reduced laws
// into the section model. The search brackets the root, refines it by Brent's method and falls
// back to bisection. Model options, global flags and resultant factors are shared state, so two
// computations must not overlap, and every exit after the flags are saved has to pass through
// Borrowed::restore.
long solve_count = 0;

DWQB_MasqueMaterial masque_material(const double* m5) {
  return DWQB_MasqueMaterial{m5[0], m5[1], m5[2], m5[3], m5[4]};
}

// Zero or a negative value means 150 per mille; the result is also a divisor in the hardening
// term, so it must stay positive.
double limit_strain(double e) { return e > 0.0 ? e : 150.0; }

const char* profile_of(const CalcSection* s) {
  // A name shorter than the four skipped characters yields an empty text instead of a pointer past
  // its terminator.
  return std::strlen(s->name) >= 4 ? s->name + 4 : "";
}

// Takes the geometry from the current section, which must be set beforehand. The zero flags leave
// the warping decision to the criterion and request the full iteration.
void default_options(PLOOptions* o) {
  std::memset(o, 0, sizeof *o);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  o->alpha = v.alpha;
  o->y_S = v.y_S;
  o->z_S = v.z_S;
  o->y_M = v.y_M;
  o->z_M = v.z_M;
  o->tolerance = 0.001;
  o->L = 100.0;
  o->extra = 0.0;
}

// Everything a computation borrows, restored on every way out.
struct Borrowed {
  Querschnitt* masque = nullptr;
  uint32_t global = 0;
  Querschnittsoptionen options{};
  bool have_options = false;
  bool factors_changed = false;
  double factors[4] = {1, 1, 1, 1};
  // Remembers whether factors were active at all: if not, restore passes null instead of the four
  // ones.
  bool factors_on = false;
  DWQB_LineTable* table = nullptr;
  TSG_LineShearSet* set = nullptr;
  // This is no destructor, so each exit has to call it. Clearing the two pointers makes a second
  // call harmless to the freed blocks.
  void restore() {
    Set_Querschnitt_Global_Flags(global);
    if (masque && have_options) Set_Querschnitt_Options(masque, &options);
    if (factors_changed) Set_Resultanten_Faktoren(factors_on ? factors : nullptr);
    DWQB_Free_Line_Table(table);
    TSG_Free_Line_Shears(set);
    table = nullptr;
    set = nullptr;
  }
};

struct Solver {
  const double* W;
  double m5[5];
  int with_warping;
  const TSG_LineShearSet* set;
  double start;
  int flags_out = 0;
  // Each call overwrites flags_out, so a caller that wants to keep a solve must copy the flags
  // along with the state before the next one.
  int solve(double s, Grenzzustand* g, int flags) {
    Iterationsparameter it{1e-4, 100};
    return Calc_DWQB_PLO_TSG_Capacity(W, m5, &it, s, with_warping, set, start, g, flags, &flags_out);
  }
};

// Start plane between the solves at lo and hi, mixed in component form.
Dehnungsebene mix_planes(const Dehnungsebene& a, const Dehnungsebene& b, double w) {
  // Polar angles cannot be averaged directly: two directions just either side of the half turn
  // would average to the opposite one. The Resultante types serve only as carriers for the strain
  // components here; w = 0 gives a and w = 1 gives b.
  PolarResultante pa{a.angle, a.eps0, a.kappa, a.w}, pb{b.angle, b.eps0, b.kappa, b.w};
  Resultante ca{}, cb{};
  Resultante_From_Polar(&pa, &ca);
  Resultante_From_Polar(&pb, &cb);
  Resultante c{(1 - w) * ca.N + w * cb.N, (1 - w) * ca.My + w * cb.My, (1 - w) * ca.Mz + w * cb.Mz,
               (1 - w) * ca.X + w * cb.X};
  PolarResultante p{};
  Resultante_To_Polar(&c, &p);
  return Dehnungsebene{p.angle, p.N, p.M, p.X};
}

}  // namespace

long PLO_Solve_Count() { return solve_count; }

// An imported section is accepted at once; a section with a profile is judged by its catalogue
// family, and the rest by their own kind.
int PLO_Is_Applicable(const CalcSection* section, const void* other, const CalcSectionValues* values) {
  if (!DWQB_Extended_Geometry() || !section || !other || !values) return 0;
  if (section->kind == CALC_SECTION_IMPORTED) return 1;
  if (section->profile > 0) {
    const int family = Get_Profil_Type(profile_of(section));
    return family != 11 && family != 12 ? 1 : 0;
  }
  return section->kind != 11 && section->kind != 12 ? 1 : 0;
}

int PLO_Prepare_Point(const double* params, const CalcSection* section, const void* point,
                      CalcSectionValues* values) {
  if (!section || !point || !values) return 2;
  float* rec = Get_PLO_Point_Record(section, values);
  // Cleared before the applicability test, so a point that is turned down with 2 holds zeros and
  // not the values of an earlier run.
  std::memset(rec, 0, sizeof(float) * 6);
  if (!PLO_Is_Applicable(section, point, values)) return 2;
  // The caller's block is {flag word, 0, tolerance, limit strain, hardening
  // ratio, start value}: the record keeps its last four values after two
  // ones, so that the member check finds the tolerance in the third float
  // and limit strain, hardening ratio and start value in the fourth to sixth.
  rec[0] = 1.0f;
  rec[1] = 1.0f;
  for (int i = 0; i < 4; ++i) rec[2 + i] = params ? static_cast<float>(params[2 + i]) : 0.0f;
  const int word = params ? static_cast<int>(params[0]) : 0;
  // Keeps the low 20 option bits and adds a fixed marker bit: option word 0x2 is stored as
  // 0x1000002.
  Set_PLO_Kind_Word(section, values, (word & 0xFFFFF) | 0x1000000);
  return 4;
}

Querschnitt* Get_DWQB_PLO_TSG_Querschnitt(const double* m5, const TSG_LineShearSet* set,
                                          double shear_factor) {
  if (!m5) return nullptr;
  const DWQB_MasqueMaterial mm = masque_material(m5);
  Querschnitt* q = DWQB_Get_Masque(&mm);
  if (!q) return nullptr;
  const double fy = m5[0], E = m5[1], eu = limit_strain(m5[2]);
  if (set) {
    for (int i = 0; i < set->count; ++i) {
      const TSG_LineShear& r = set->items[i];
      Spannungsdehnungslinie* line = Find_Spannungsdehnungslinie(q, r.number);
      if (!line) {
        std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", r.number);
        continue;
      }
      double h = shear_factor * r.U_tau;
      // The cap keeps a small positive yield strength, about 0.001 of f_y, where shear uses up the
      // line. Below it the von Mises root applies: U_tau = 0.6 at factor 1 leaves sqrt(1 - 0.36) =
      // 0.8 of f_y.
      h = h < 0.0 ? 0.0 : (h > 0.9999995 ? 0.9999995 : h);
      Spannungsdehnungsparameter law{};
      // The factor 10 turns kN/cm2 into N/mm2. The last term is a slope that raises the stress by
      // the hardening ratio times f_y over the limit strain: 0.001 * 240 * 1000 / 150 = 1.6 for
      // f_y = 24.
      if (!Calc_Stahl_Spannungsdehnungslinie(10.0 * E, 10.0 * fy * std::sqrt(1.0 - h * h), eu,
                                             m5[3] * 10.0 * fy * 1000.0 / eu, &law) ||
          !Set_Spannungsdehnungslinie_Parameter(q, line, &law))
        return q;
    }
  }
  Querschnittsoptionen o{};
  Get_Querschnitt_Options(q, &o);
  // The value doubles as the switch. The flag is cleared explicitly because the options were read
  // from the model and may still carry it.
  o.value = m5[4];
  if (m5[4] > 0.0) o.flags |= QOPT_RESIDUAL_STIFFNESS;
  else o.flags &= ~QOPT_RESIDUAL_STIFFNESS;
  Set_Querschnitt_Options(q, &o);
  return q;
}

int Calc_DWQB_PLO_TSG_Capacity(const double* F, const double* m5, const Iterationsparameter* iteration,
                               double shear_factor, int with_warping, const TSG_LineShearSet* set,
                               double start_value, Grenzzustand* solve, int capacity_flags,
                               int* out_flags) {
  Querschnitt* q = Get_DWQB_PLO_TSG_Querschnitt(m5, set, shear_factor);
  // Counted before the argument checks, so failed and trivial solves are included.
  ++solve_count;
  if (out_flags) *out_flags = 0;
  if (!q || !F || !solve) return 0;
  // Converts kNcm to kNm and the bimoment from kNcm2 to kNm2; Calc_DWQB_PLO_Result applies the
  // inverse factors to the limit forces.
  const double S[4] = {F[0], F[4] / 100.0, F[5] / 100.0, with_warping ? F[7] / 10000.0 : 0.0};
  // Without normal-stress forces there is no direction to scale, so no search runs. Factor 1e6
  // represents an unlimited capacity, and the flag word contains PLO_NO_NORMAL, which the caller
  // tests.
  if (S[0] * S[0] + S[1] * S[1] + S[2] * S[2] + S[3] * S[3] < 1e-12) {
    solve->plane = Dehnungsebene{};
    solve->R = Resultante{S[0], S[1], S[2], S[3]};
    solve->iterations = 0;
    solve->factor = 1e6;
    solve->utilisation = 1.0;
    if (out_flags) *out_flags = 0x1001001;
    return 1;
  }
  const Iterationsparameter it = iteration ? *iteration : Iterationsparameter{1e-4, 100};
  // Only the start-plane flag means the same to the capacity search.
  const double target = start_value > 0.0 ? start_value : 1.0;
  if (!Calc_Grenztragfaehigkeit_Ex(q, S, 1.0, &it, solve, capacity_flags & QGRENZ_START_GIVEN, target))
    return 0;
  if (out_flags) *out_flags |= 0x1000001;
  return 1;
}

void PLO_Free_Line_Results(PLOLineResults* list) {
  if (!list) return;
  // The items go first, since their pointer is read from the list.
  KX_FREE("PLOLineResult", list->items);
  KX_FREE("PLOLineResults", list);
}

int Calc_DWQB_PLO_Result(const double* forces, const double* material, const PLOOptions* options,
                         PLOResult* result, PLOLineResults** lines) {
  // Takes over the caller's list so that *lines is null on every failure and the old list is freed
  // exactly once. On success the same list is reused, or a new one is made, and ownership returns
  // to the caller.
  PLOLineResults* detached = nullptr;
  if (lines) {
    detached = *lines;
    *lines = nullptr;
  }
  if (!result) {
    PLO_Free_Line_Results(detached);
    return 0;
  }
  std::memset(result, 0, sizeof *result);
  result->U = -1.0;
  if (!forces || !material) {
    PLO_Free_Line_Results(detached);
    return 0;
  }
  // Skips the reference strength, so m5[0] is the same f_y as material[1].
  const double* m5 = material + 1;
  const DWQB_MasqueMaterial mm = masque_material(m5);
  Borrowed B;
  B.masque = DWQB_Get_Masque(&mm);
  if (!B.masque) {
    PLO_Free_Line_Results(detached);
    return 0;
  }
  // From here on a failure must go through fail(). The earlier returns must not call restore, as
  // it would write the initial zero over the real global flags.
  B.global = Get_Querschnitt_Global_Flags();
  auto fail = [&]() {
    B.restore();
    PLO_Free_Line_Results(detached);
    return 0;
  };
  double W[8];
  // The copy is rotated and shifted below; the caller's forces stay unchanged and are needed again
  // for the shear results.
  std::memcpy(W, forces, sizeof W);
  if (!DWQB_Build_Line_Table(&B.table, 0)) return fail();
  // Must happen before the line shears are computed: the export at the end pairs table and shear
  // entries by index.
  DWQB_Sort_Line_Table(B.table);
  B.have_options = Get_Querschnitt_Options(B.masque, &B.options) != 0;
  result->flags = PLO_RESULT;
  PLOOptions o;
  if (options) o = *options;
  else default_options(&o);

  // Warping torsion.
  const DWQB_SectionValues& sv = DWQB_Get_Section()->values;
  bool with_warping;
  // Suppression wins if both option bits are set. Otherwise the criterion decides: with L = 100
  // and I_T = 240 the left side is 1, so warping is considered for C_M above 1.
  if (o.flags & PLO_NO_WARPING) with_warping = false;
  else if (o.flags & PLO_WARPING) with_warping = true;
  else with_warping = sv.I_T * o.L * o.L / 2400000.0 < sv.C_M;
  Querschnittsoptionen qo = B.options;
  uint32_t global = B.global;
  if (with_warping) {
    qo.flags |= QOPT_GROUP_PRESTRAIN;
    global |= QGLOBAL_PRESTRAIN;
  } else {
    qo.flags &= ~QOPT_GROUP_PRESTRAIN;
    B.factors_on = Get_Resultanten_Faktoren(B.factors) != nullptr;
    // The zero removes the bimoment from the resultants. The previous factors are read just
    // before, as they could not be recovered afterwards.
    const double f[4] = {1.0, 1.0, 1.0, 0.0};
    Set_Resultanten_Faktoren(f);
    B.factors_changed = true;
    global &= ~QGLOBAL_PRESTRAIN;
  }
  Set_Querschnitt_Global_Flags(global);
  Set_Querschnitt_Options(B.masque, &qo);

  // Forces into the axes of the model, N at the centroid.
  if (o.alpha != 0.0) {
    const double c = std::cos(o.alpha), s = std::sin(o.alpha);
    // Both components are saved first, because the second formula still needs the old value of the
    // first.
    double a = W[1], b = W[2];
    W[1] = a * c - b * s;
    W[2] = a * s + b * c;
    a = W[4];
    b = W[5];
    W[4] = a * c - b * s;
    W[5] = a * s + b * c;
  }
  // Moves N from the centroid to the model's origin: N = 100 kN at z_S = 2 cm adds 200 kNcm. The
  // limit moments undo this in reverse order, shift first and rotation second.
  W[4] += W[0] * o.z_S;
  W[5] -= W[0] * o.y_S;

  const double fy = material[1];
  if (!TSG_Calc_Line_Shears(W, B.table, fy, &B.set, 0, 0)) return fail();
  const double u_max = B.set->U_tau_max;
  double tol = o.tolerance > 1e-6 ? o.tolerance : 1e-6;
  // Shear below this utilisation is neglected. At a tolerance of 0.001 the limit is 1e-5, and the
  // substitute factor 100 / tol = 1e5 is its reciprocal. It is fixed here, before tol may be
  // scaled.
  const double tol2 = tol / 100.0;

  Solver S{W, {m5[0], m5[1], m5[2], m5[3], m5[4]}, with_warping, B.set, material[6]};
  Grenzzustand acc{};
  int acc_flags = 0;
  uint32_t marks = 0;
  bool not_iterated = false;
  double f_tau = 0.0;
  bool done = false;

  // One solve may replace the iteration. If it fails or its capacity factor is below 1, done stays
  // false and the full search follows.
  if (o.flags & PLO_NO_ITERATION_FIRST) {
    Grenzzustand g{};
    if (u_max < tol2) {
      if (S.solve(0.0, &g, 0)) {
        f_tau = 100.0 / tol;
        marks |= PLO_NO_SHEAR;
        not_iterated = true;
        acc = g;
        acc_flags = S.flags_out;
        done = true;
      }
    } else {
      double s0 = 1.0 / u_max;
      // Damps a large shear reserve: u_max = 0.25 gives 4, which becomes 1 + (2 - 1) / 2 = 1.5.
      // Factors up to 1 are used as they are.
      if (s0 > 1.0) s0 = 1.0 + (std::sqrt(s0) - 1.0) / 2.0;
      if (S.solve(s0, &g, 0) && g.factor >= 1.0) {
        not_iterated = true;
        f_tau = (S.flags_out & PLO_NO_NORMAL) ? 1.0 / u_max : s0;
        acc = g;
        acc_flags = S.flags_out;
        done = true;
      }
    }
  }

  if (!done) {
    Grenzzustand g0{};
    // The solve without shear reduction gives mu(0), which serves as the lower end of the bracket
    // and shows whether normal stresses matter at all.
    if (!S.solve(0.0, &g0, 0)) return fail();
    const int f0 = S.flags_out;
    const double mu0 = g0.factor;
    if ((f0 & PLO_NO_NORMAL) || mu0 > 100.0 / tol) {
      if (u_max >= tol2) {
        f_tau = 1.0 / u_max;
        marks |= PLO_NO_NORMAL;
      } else {
        marks |= PLO_NO_NORMAL | PLO_NO_SHEAR;
        f_tau = 100.0 / tol;
      }
      acc = g0;
      acc_flags = f0;
      done = true;
    } else if (u_max < tol2) {
      marks |= PLO_NO_SHEAR;
      f_tau = 100.0 / tol;
      acc = g0;
      acc_flags = f0;
      done = true;
    } else {
      // Stepping towards the root of g(s) = s - mu(s).
      double lo = 0.0, glo = -mu0, hi = 0.0, ghi = 0.0;
      Grenzzustand Glo = g0, Ghi{};
      int Flo = f0, Fhi = 0;
      const double limit = 1.0 / u_max;
      double s = std::fmin(mu0, 0.9 / u_max);
      // Makes the tolerance relative for factors above 1: s = 1.5 turns 0.001 into 0.0015.
      if (s > 1.0) tol *= s;
      bool bracket = false;
      for (int step = 0; step < 30 && !done && !bracket; ++step) {
        Grenzzustand g{};
        if (!S.solve(s, &g, 0)) return fail();
        const double d = s - g.factor;
        if (std::fabs(d) <= tol) {
          f_tau = s; acc = g; acc_flags = S.flags_out; done = true;
        } else if (d >= 0.0) {
          // The shear factor has reached the capacity factor, so the root lies between lo and this
          // s.
          hi = s; ghi = d; Ghi = g; Fhi = S.flags_out; bracket = true;
        } else if (limit - s <= tol) {
          f_tau = s; acc = g; acc_flags = S.flags_out; done = true;
        } else {
          lo = s; glo = d; Glo = g; Flo = S.flags_out;
          // Covers nine tenths of the remaining gap, so s approaches the limit without crossing
          // it: with limit 2, 1.8 is followed by 1.98.
          s += 0.9 * (limit - s);
        }
      }
      if (!done && !bracket) {
        // No sign change found: the shear limit bounds the root.
        hi = limit;
        ghi = 1.0;
        Ghi = Glo;
        bracket = true;
      }
      if (!done) {
        // Brent's method on [lo, hi], trial solves started from a mixed plane.
        double a = lo, fa = glo, b = hi, fb = ghi, c = a, fc = fa, d = b - a, e = d;
        Grenzzustand Gb = Ghi, Gc = Glo;
        int Fb = Fhi, Fc = Flo;
        bool converged = false;
        for (int it = 0; it < 30; ++it) {
          // Equal signs at b and c mean the root lies between a and b, so c moves to a.
          if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
            c = a; fc = fa; Gc = Glo; Fc = Flo; d = e = b - a;
          }
          // Keeps the end with the smaller residual in b, since b is what gets accepted.
          if (std::fabs(fc) < std::fabs(fb)) {
            std::swap(b, c); std::swap(fb, fc); std::swap(Gb, Gc); std::swap(Fb, Fc);
            a = c; fa = fc; Glo = Gc; Flo = Fc;
          }
          const double t1 = 2e-12 * std::fabs(b) + tol2 / 2.0;
          const double xm = 0.5 * (c - b);
          if (std::fabs(fb) <= tol || std::fabs(xm) <= t1) {
            converged = true;
            break;
          }
          if (std::fabs(e) >= t1 && std::fabs(fa) > std::fabs(fb)) {
            double sr = fb / fa, p, q;
            // With two distinct points a secant step is taken, with three an inverse quadratic
            // one.
            if (a == c) {
              p = 2.0 * xm * sr;
              q = 1.0 - sr;
            } else {
              double qq = fa / fc, r = fb / fc;
              p = sr * (2.0 * xm * qq * (qq - r) - (b - a) * (r - 1.0));
              q = (qq - 1.0) * (r - 1.0) * (sr - 1.0);
            }
            if (p > 0.0) q = -q;
            else p = -p;
            // The interpolated step is taken only if it stays well inside the bracket and is less
            // than half the step before last; otherwise the interval is halved.
            if (2.0 * p < std::fmin(3.0 * xm * q - std::fabs(t1 * q), std::fabs(e * q))) {
              e = d;
              d = p / q;
            } else {
              d = xm;
              e = d;
            }
          } else {
            d = xm;
            e = d;
          }
          a = b; fa = fb; Glo = Gb; Flo = Fb;
          // Moves by at least t1 towards c, so tiny steps cannot stall the search.
          const double nb = b + (std::fabs(d) > t1 ? d : (xm > 0.0 ? t1 : -t1));
          const double lo2 = std::fmin(b, c), hi2 = std::fmax(b, c);
          // Relative position of the trial in the bracket: b = 1.2, c = 1.6 and nb = 1.3 give
          // 0.25, a plane mostly like that of the lower end.
          const double w = hi2 > lo2 ? (nb - lo2) / (hi2 - lo2) : 0.5;
          const Grenzzustand& Pl = b < c ? Gb : Gc;
          const Grenzzustand& Ph = b < c ? Gc : Gb;
          Grenzzustand g{};
          g.plane = mix_planes(Pl.plane, Ph.plane, w);
          bool ok = S.solve(nb, &g, QGRENZ_START_GIVEN);
          // A mixed start plane can mislead the solver, so a failure is retried once from a
          // cleared state before Brent's method is given up.
          if (!ok) {
            g = Grenzzustand{};
            ok = S.solve(nb, &g, 0);
          }
          if (!ok) break;  // bisection below
          b = nb;
          fb = nb - g.factor;
          Gb = g;
          Fb = S.flags_out;
        }
        if (converged) {
          f_tau = b; acc = Gb; acc_flags = Fb; done = true;
        } else {
          // Bisection over the bracket kept by the root finder: g rises
          // with the factor, so the end with g <= 0 is the lower one.
          double l = fb <= 0.0 ? b : c, h = fb <= 0.0 ? c : b;
          Grenzzustand Gl = fb <= 0.0 ? Gb : Gc;
          int Fl = fb <= 0.0 ? Fb : Fc;
          while (!done && h - l > tol) {
            const double mid = (l + h) / 2.0;
            Grenzzustand g{};
            if (!S.solve(mid, &g, 0)) return fail();
            const double dm = mid - g.factor;
            if (std::fabs(dm) <= tol || (dm <= 0.0 && h - mid <= tol)) {
              f_tau = mid; acc = g; acc_flags = S.flags_out; done = true;
            } else if (dm <= 0.0) {
              l = mid; Gl = g; Fl = S.flags_out;
            } else if (mid - l <= tol) {
              f_tau = l; acc = Gl; acc_flags = Fl; done = true;
            } else {
              h = mid;
            }
          }
          if (!done) {
            f_tau = l; acc = Gl; acc_flags = Fl; done = true;
          }
        }
      }
    }
  }

  // Final model and result.
  Querschnitt* q = Get_DWQB_PLO_TSG_Querschnitt(m5, B.set, (marks & PLO_NO_SHEAR) ? 0.0 : f_tau);
  if (!q) return fail();
  std::memset(result, 0, sizeof *result);
  result->flags = static_cast<int32_t>((static_cast<uint32_t>(acc_flags) & ~0x3000u) | marks |
                                       (static_cast<uint32_t>(acc_flags) & PLO_NO_NORMAL) | PLO_RESULT |
                                       (with_warping ? 0u : PLO_WARPING_OFF));
  result->f_tau = f_tau;
  result->f_sigma = acc.factor;
  result->f_min = std::fmin(f_tau, acc.factor);
  result->U = result->f_min > 0.0 ? 1.0 / result->f_min : 1e6;
  if (not_iterated) {
    const double ft = f_tau, fs = acc.factor;
    double U;
    // The two factors were not brought to agreement, so their utilisations are combined: 1/ft =
    // 0.5 and 1/fs = 0.667 give sqrt(0.25 + 0.444 * 0.75) = 0.76. If either factor is 1 or less,
    // the larger single utilisation counts.
    if (ft > 1.0 && fs > 1.0) {
      const double ut = 1.0 / ft, us = 1.0 / fs;
      U = std::fmax(ut, std::sqrt(ut * ut + us * us * (1.0 - ut * ut)));
    } else if (ft > 0.0 && fs > 0.0) {
      U = std::fmax(1.0 / ft, 1.0 / fs);
    } else if (ft > 0.0) {
      U = std::fmax(1.0 / ft, 1e6);
    } else {
      U = fs > 0.0 ? std::fmax(1.0 / fs, 1e6) : 1e6;
    }
    result->U = U;
    result->flags |= PLO_NOT_ITERATED;
  }
  const uint32_t rf = static_cast<uint32_t>(result->flags);
  if (!(rf & PLO_NO_NORMAL)) {
    const Dehnungsebene& p = acc.plane;
    result->plane[0] = p.angle;
    result->plane[1] = p.eps0;
    result->plane[2] = p.kappa;
    result->plane[3] = p.w;
    double na[3] = {0, 0, 0};
    Calc_Nulllinie(q, &p, na);
    result->alpha0 = na[0];
    result->y0 = na[1] * 100.0;
    result->z0 = na[2] * 100.0;
    Resultante R = acc.R;
    if (!with_warping) {
      // The bimoment of the strain state, with warping switched on for the moment.
      Querschnittsoptionen on = qo;
      on.flags |= QOPT_GROUP_PRESTRAIN;
      Set_Querschnitt_Options(q, &on);
      Set_Resultanten_Faktoren(nullptr);
      Set_Querschnitt_Global_Flags(global | QGLOBAL_PRESTRAIN);
      Calc_Querschnitt_Resultante(q, &p, 1.0, &R);
      // Returns to the settings of this run, not to the caller's; B.restore() does that at the
      // end.
      Set_Querschnitt_Global_Flags(global);
      const double f[4] = {1.0, 1.0, 1.0, 0.0};
      Set_Resultanten_Faktoren(f);
      Set_Querschnitt_Options(q, &qo);
    }
    result->N_lim = R.N;
    result->B_lim = R.X * 10000.0;
    const double My = R.My * 100.0 - R.N * o.z_S, Mz = R.Mz * 100.0 + R.N * o.y_S;
    if (o.alpha != 0.0) {
      const double c = std::cos(-o.alpha), s = std::sin(-o.alpha);
      result->My_lim = My * c - Mz * s;
      result->Mz_lim = My * s + Mz * c;
    } else {
      result->My_lim = My;
      result->Mz_lim = Mz;
    }
  }
  if (!(rf & PLO_NO_SHEAR)) {
    // Scales the caller's forces and not W, so the results are in the caller's axes.
    result->Vy_f = f_tau * forces[1];
    result->Vz_f = f_tau * forces[2];
    result->Tt_f = f_tau * forces[3];
    result->Tw_f = f_tau * forces[6];
  }
  if (lines) {
    PLOLineResults* list = detached;
    // Cleared because list now holds the pointer. If the realloc fails, the old block is still
    // valid and is handed back to detached for fail() to free.
    detached = nullptr;
    if (!list) {
      list = static_cast<PLOLineResults*>(KX_CALLOC("PLOLineResults", 1, sizeof(PLOLineResults)));
      if (!list) return fail();
    }
    const int n = B.set->count;
    if (list->capacity < n) {
      auto* items = static_cast<PLOLineResult*>(KX_REALLOC("PLOLineResult", list->items, sizeof(PLOLineResult) * n));
      if (!items) {
        detached = list;
        return fail();
      }
      list->items = items;
      list->capacity = n;
    }
    for (int i = 0; i < n; ++i) {
      PLOLineResult& e = list->items[i];
      const DWQB_LineTableEntry& t = B.table->items[i];
      e.number = t.number;
      e.kind = t.kind;
      e.table_value = t.A;
      e.shear = B.set->items[i];
    }
    list->count = n;
    *lines = list;
  }
  B.restore();
  return 1;
}

int Calc_DWQB_PLO_Point_Result(const double* forces, const double* material, const CalcSection* section,
                               const CalcSectionValues* point, void*, PLOResult* result,
                               PLOLineResults** lines) {
  PLOOptions o;
  default_options(&o);
  o.flags = static_cast<uint32_t>(Get_PLO_Kind_Word(section, point));
  const float* rec = point ? point->method : nullptr;
  // Only the tolerance is read from the record; the steel values come from material. A stored zero
  // is raised to the 1e-6 minimum later.
  if (rec) o.tolerance = rec[2];
  return Calc_DWQB_PLO_Result(forces, material, &o, result, lines);
}
