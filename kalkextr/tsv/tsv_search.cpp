// tsv_search.cpp - the plastic load-factor search of the partial-internal-
// forces method: the factor lambda at which the partial-section model is
// just fully used is bracketed (growing or shrinking the load), refined by
// Brent's root finder and a safeguarded false position, and 1/lambda becomes
// the utilisation of the forces as given.
#include <cmath>
#include <cstring>

#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_plates.h"

namespace {

// The search accepts a utilisation from 0.995 to 1.0. TARGET is the middle of that band and
// HALF_WIDTH its half, so the three values must be changed together.
constexpr double BAND_LOW = 0.995;
constexpr double TARGET = 0.9975;
constexpr double HALF_WIDTH = 0.0025;
// Caps each of the loops separately, so a search that does not settle still ends.
constexpr int ROUNDS = 100;

// A load factor and the governing utilisation found there.
struct Point {
  double lam, U;
};

// The evaluations of one search.  Regular (the road of a plate model with
// regular terms and a shear strength): the evaluation is inlined here.
template <bool Regular>
struct Search {
  const double* forces;
  const double* material;
  const TSV_Model* model;
  const TSV_PlateTerms* terms;
  TSV_Utilisation tmp;
  int rc;
  int path;
  // Evaluates lambda times the forces into tmp; 0 when it failed.
  [[gnu::always_inline]] int eval(double lam) {
    if constexpr (Regular) {
      tsv_plates::utilisation_on<true>(lam, forces, material[1], model, terms, &tmp);
      return rc = 1;
    } else {
      if (path) {
        TSV_Evaluate_Utilisation_On(path, lam, forces, material[1], model, terms, &tmp);
        return rc = 1;
      }
      rc = TSV_Evaluate_Utilisation(lam, forces, material, model, terms, &tmp);
      return rc;
    }
  }
  double U() const { return TSV_Governing_U(&tmp); }
  bool complete() const { return TSV_Result_Complete(&tmp) != 0; }
};

// GROW and the shrinking loop look for a bracket, BRENT and FALSEPOS narrow it. ACCEPT has a
// factor in the band, FINAL_E and FINAL_R fall back on the lower end, and KEEP_DIRECT leaves the
// result as first evaluated.
enum Phase { GROW, BRENT, FALSEPOS, ACCEPT, FINAL_E, FINAL_R, KEEP_DIRECT, DONE };

// 1/lambda into the result of the forces as given.
void accept_rule(TSV_Result* r, double u) {
  // With a finished U of at most 1, the larger value stays: 0.6 directly and a factor of 1.25 give
  // 0.8. A finished U above 1 is replaced only by another value above 1, so the search cannot turn
  // a failed check into a passed one. Without a finished U the new value is stored, and the flag
  // is added only when it exceeds 1.
  if (r->flags & TSV_U_DONE) {
    if (r->U <= 1.0) r->U = TSV_Max(r->U, u);
    else if (u > 1.0) r->U = u;
  } else {
    r->U = u;
    if (u > 1.0) r->flags |= TSV_U_DONE;
  }
}

// Used when no factor in the band was found: the estimate may raise a finished U but not lower it.
void raise_rule(TSV_Result* r, double u) {
  if ((r->flags & TSV_U_DONE) && u > r->U) r->U = u;
}

// The size leaves no room for padding, whose undefined bytes could make equal models differ in the
// memcmp below. A new field in TSV_Model has to be counted here.
static_assert(sizeof(TSV_Model) == 2 * sizeof(int) + 19 * sizeof(double),
              "the kept model is compared byte for byte");

// The force-free terms of the model, kept for the next search: the member
// check asks point after point with the same section.
const TSV_PlateTerms* prepared_terms(const TSV_Model* model) {
  struct Kept {
    bool valid = false;
    TSV_Model model{};
    TSV_PlateTerms terms;
  };
  thread_local Kept kept;
  // A null model also drops the kept entry, since its terms have just been overwritten.
  if (!model) {
    kept.valid = false;
    TSV_Prepare(nullptr, &kept.terms);
    return &kept.terms;
  }
  if (!kept.valid || std::memcmp(&kept.model, model, sizeof *model) != 0) {
    TSV_Prepare(model, &kept.terms);
    kept.model = *model;
    kept.valid = true;
  }
  return &kept.terms;
}

// The search after the evaluation of the forces as given (rc its return,
// e its governing utilisation, needs whether a search applies).
template <bool Regular>
[[gnu::always_inline]] inline int search(const double* forces, const double* material,
                                         const TSV_Model* model, const TSV_PlateTerms* terms,
                                         int path, TSV_Result* result, int rc, int needs, double e) {
  Search<Regular> S{forces, material, model, terms, {}, 1, path};
  Point lo{1.0, e}, hi{0.0, 0.0};
  bool has_hi = false;
  double accept_lam = 1.0;
  Phase phase = DONE;
  Point last{1.0, e};

  // No search is made for a load that is nearly zero or already in the band; growing from a tiny
  // utilisation would need huge factors.
  if (!needs || e <= 0.005 || (e >= BAND_LOW && e <= 1.0)) {
    phase = DONE;
  } else if (e <= 1.0) {
    phase = GROW;
  } else {
    // Shrinking phase.
    if (TSV_Result_Complete(result)) {
      hi = {1.0, e};
      has_hi = true;
    }
    double lam = 1.0, U = e;
    phase = KEEP_DIRECT;
    for (int round = 0; round < ROUNDS; ++round) {
      // Aims a little below full use if that shrinks the load, else halves it. From U = 1.5 at
      // factor 1 it tries 0.6; if U is still 1.2 there, 1 / 1.2 is no longer below 0.6 and the
      // next factor is 0.3.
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
          // With no complete point above 1 the bracket is still open, so the search grows again
          // from this lower point.
          if (!has_hi) phase = GROW;
          else phase = hi.U < TARGET ? FALSEPOS : BRENT;
        }
        break;
      }
      // Keeps the complete point with the lowest U above 1, for a tight bracket.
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
        // Holds if the rounds run out without a bracket or a hit.
        phase = FINAL_E;
        double lam = last.lam, U = last.U;
        for (int round = 0; round < ROUNDS; ++round) {
          // Aims a little beyond full use: U = 0.5 at factor 1 leads to 2.2. Once an upper end is
          // known it halves the interval instead.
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
          // The load is too high but the evaluation stopped early, so the point only limits the
          // next halving and is not handed to BRENT.
          if (U > 1.0) {
            hi = {lam, U};
            has_hi = true;
            continue;
          }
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
          // b and c have the same sign, so the root lies between a and b; c moves to a to restore
          // the bracket.
          if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
            c = a;
            fc = fa;
            d = ee = b - a;
          }
          if (std::fabs(fc) < std::fabs(fb)) {
            a = b; b = c; c = a;
            fa = fb; fb = fc; fc = fa;
          }
          const double tol = 2e-12 * std::fabs(b) + 5e-13;
          const double xm = 0.5 * (c - b);
          if (std::fabs(xm) <= tol || fb == 0.0) break;
          if (std::fabs(ee) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double s = fb / fa, p, q;
            // Two distinct points allow only a straight line; three allow inverse quadratic
            // interpolation.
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
            // The interpolated step is taken only if it stays within three quarters of the way to
            // c and is less than half the step before last; otherwise the interval is halved.
            if (2.0 * p < TSV_Min(3.0 * xm * q - std::fabs(tol * q), std::fabs(ee * q))) {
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
          double nb = b + (std::fabs(d) > tol ? d : (xm > 0.0 ? tol : -tol));
          ++brent_evals;
          // The trial factor is in nb, so a failed or incomplete evaluation leaves b and fb at the
          // last usable point for the bracket below.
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
          // The ends are ordered by utilisation, not by factor, because the false position
          // interpolates in U.
          if (pb.U <= pc.U) { lo = pb; hi = pc; } else { lo = pc; hi = pb; }
          if (lo.U > 1.0 || hi.U <= 1.0) phase = FINAL_E;
        }
        break;
      }
      case FALSEPOS: {
        phase = FINAL_R;
        for (int round = 0; round < ROUNDS; ++round) {
          // Aims at U = 1. Ends of 1.6 with U = 0.9 and 2.0 with U = 1.1 give t = 0.5 and a factor
          // of 1.8. The limits 0.02 and 0.98 keep the trial off the ends, where the bracket would
          // hardly shrink.
          double t = (1.0 - lo.U) / (hi.U - lo.U);
          t = TSV_Min(0.98, TSV_Max(0.02, t));
          double lam = lo.lam + t * (hi.lam - lo.lam);
          if (!(lam > TSV_Min(lo.lam, hi.lam) && lam < TSV_Max(lo.lam, hi.lam)))
            lam = (lo.lam + hi.lam) / 2.0;
          if (!S.eval(lam) || !S.complete()) {
            phase = FINAL_E;
            break;
          }
          double U = S.U();
          // A value not strictly between the ends shows that U does not rise steadily here, so
          // interpolation is given up.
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
        if (rc && accept_lam > 0.0) accept_rule(result, 1.0 / accept_lam);
        phase = DONE;
        break;
      case FINAL_E:
      case FINAL_R:
        // The lower end is the best factor known. After FINAL_E it counts in full if its U lies in
        // the band; in the other cases it can only raise the result.
        if (rc && lo.lam > 0.0) {
          double u = 1.0 / lo.lam;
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
  return rc;
}

// The search with the prepared terms of the model.
[[gnu::always_inline]] inline int load_factor_with(const double* forces, const double* material,
                                                   const TSV_Model* model,
                                                   const TSV_PlateTerms* terms,
                                                   TSV_Result* result) {
  // Path 2 with a result to fill takes the inlined evaluation; everything else goes through
  // TSV_Evaluate_Prepared, which also reports whether a search is needed.
  const int path = tsv_plates::utilisation_path(forces, material, model, terms);
  if (path == 2 && result) {
    // TSV_Evaluate_Prepared on the regular road, inlined.
    tsv_plates::result_template(result);
    tsv_plates::evaluate_plates<TSV_Result, true>(tsv_plates::rotated_forces(forces, terms),
                                                  material[1], model, *terms, result);
    return search<true>(forces, material, model, terms, path, result, 1, 1,
                        TSV_Governing_U(result));
  }
  int needs = 1;
  const int rc = TSV_Evaluate_Prepared(forces, material, model, terms, result, &needs);
  // Without forces there is nothing to scale, so the return code is passed on.
  if (!rc || !forces) return rc;
  return search<false>(forces, material, model, terms, path, result, rc, needs,
                       TSV_Governing_U(result));
}

[[gnu::always_inline]] inline int load_factor(const double* forces, const double* material,
                                              const TSV_Model* model, TSV_Result* result) {
  return load_factor_with(forces, material, model, prepared_terms(model), result);
}

// The body is forced inline into each wrapper, so it is compiled once for each instruction set.
int load_factor_sse2(const double* forces, const double* material, const TSV_Model* model,
                     TSV_Result* result) {
  return load_factor(forces, material, model, result);
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// The search in the AVX encoding (see TSV_Set_Wide): the same operations.
__attribute__((target("avx2"))) int load_factor_avx2(const double* forces, const double* material,
                                                     const TSV_Model* model, TSV_Result* result) {
  return load_factor(forces, material, model, result);
}

__attribute__((target("avx2"))) int load_factor_with_avx2(const double* forces,
                                                          const double* material,
                                                          const TSV_Model* model,
                                                          const TSV_PlateTerms* terms,
                                                          TSV_Result* result) {
  return load_factor_with(forces, material, model, terms, result);
}
#define TSV_SEARCH_AVX2 1
#endif

int load_factor_with_sse2(const double* forces, const double* material, const TSV_Model* model,
                          const TSV_PlateTerms* terms, TSV_Result* result) {
  return load_factor_with(forces, material, model, terms, result);
}

}  // namespace

int TSV_Evaluate_Load_Factor(const double* forces, const double* material, const TSV_Model* model,
                             TSV_Result* result) {
#ifdef TSV_SEARCH_AVX2
  if (TSV_Wide()) return load_factor_avx2(forces, material, model, result);
#endif
  return load_factor_sse2(forces, material, model, result);
}

int TSV_Evaluate_Load_Factor_Prepared(const double* forces, const double* material,
                                      const TSV_Model* model, const TSV_PlateTerms* terms,
                                      TSV_Result* result) {
  // Without a model or its terms the plain entry prepares them itself. Otherwise terms must come
  // from TSV_Prepare for this very model; that is not checked here.
  if (!model || !terms) return TSV_Evaluate_Load_Factor(forces, material, model, result);
#ifdef TSV_SEARCH_AVX2
  if (TSV_Wide()) return load_factor_with_avx2(forces, material, model, terms, result);
#endif
  return load_factor_with_sse2(forces, material, model, terms, result);
}
