// lmstress.cpp - line-model stresses, their extremes, plate end stresses
// and the axis-type reduction of internal forces.
#include "kalkextr/profil/lmstress.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"

namespace {

void Reduce(double f[8], int axis, double c, double s, bool for_stresses) {
  double& N = f[0];
  double& Vy = f[1];
  double& Vz = f[2];
  double& Mxp = f[3];
  double& My = f[4];
  double& Mz = f[5];
  auto rotate_m = [&] {
    const double y = My * c + Mz * s, z = Mz * c - My * s;
    My = y;
    Mz = z;
  };
  switch (axis) {
    case 1: case 3:
      break;
    case 2: {
      const double y = Vy * c + Vz * s, z = Vz * c - Vy * s;
      Vy = y;
      Vz = z;
      rotate_m();
      break;
    }
    case 4:
      if (for_stresses) {
        // Plane loading of a section whose principal axes are turned: the
        // moment about the reference axis in the principal axes.
        const double alpha = std::atan2(s, c);
        if (std::fabs(alpha) > 0.001) {
          const DWQB_SectionValues& v = DWQB_Get_Section()->values;
          const double J = v.I_mm != 0.0 ? -v.I_mn / v.I_mm : 0.0;
          const double my = My, vz = Vz;
          My = my * c + s * J * my;
          Mz = J * my * c - my * s;
          Vy = vz * s - c * J * vz;
          Vz = vz * c + s * J * vz;
        }
      }
      break;
    case 5: case 6: case 7:
      Vz = std::sqrt(Vy * Vy + Vz * Vz);
      Vy = 0.0;
      Mxp = std::fabs(Mxp);
      if (axis == 6) rotate_m();
      if (axis == 7) {
        My = std::sqrt(My * My + Mz * Mz);
        Mz = 0.0;
      }
      break;
    default:
      for (int i = 0; i < 8; ++i) f[i] = 0.0;
      break;
  }
  (void)N;
}

}  // namespace

namespace {

// The equivalent stresses from their squares, two at a time where the
// processor has packed square roots (the same correctly rounded roots).
void Roots(double* v, int n) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 1 < n; i += 2) _mm_storeu_pd(v + i, _mm_sqrt_pd(_mm_loadu_pd(v + i)));
#endif
  for (; i < n; ++i) v[i] = std::sqrt(v[i]);
}

// Minimum, maximum and largest magnitude of one stress table: the first
// point of the smallest and of the largest value, as a scan from the first
// point that takes a point only when it is strictly smaller (larger) finds
// them.  Values that do not compare (NaN) are passed over by that scan.
struct Extremes {
  double lo, hi;
  int i_lo = 0, i_hi = 0;
  explicit Extremes(double first) : lo(first), hi(first) {}
  void Take(double x, int i) {
    const bool below = x < lo;
    const bool above = !below && x > hi;
    lo = below ? x : lo;
    i_lo = below ? i : i_lo;
    hi = above ? x : hi;
    i_hi = above ? i : i_hi;
  }
  void Store(double* e, int* ei) const {
    e[0] = lo;
    ei[0] = i_lo;
    e[1] = hi;
    ei[1] = i_hi;
    if (std::fabs(lo) > std::fabs(hi)) {
      e[2] = std::fabs(lo);
      ei[2] = i_lo;
    } else {
      e[2] = std::fabs(hi);
      ei[2] = i_hi;
    }
  }
};

// The same extremes in two sweeps where the processor has packed minima:
// the smallest and largest value first, then the first point holding each
// (the first point of a value is the one the scan keeps; a zero of either
// sign counts as the same value, as the scan's comparisons count it).  With
// a NaN in the table the scan itself.
Extremes Find_Extremes(const double* v, int n) {
#if defined(__SSE2__)
  if (n >= 8) {
    // Four lanes pairs side by side, so that no sweep waits for the one before.
    __m128d mn0 = _mm_loadu_pd(v), mn1 = _mm_loadu_pd(v + 2), mn2 = _mm_loadu_pd(v + 4),
            mn3 = _mm_loadu_pd(v + 6);
    __m128d mx0 = mn0, mx1 = mn1, mx2 = mn2, mx3 = mn3;
    __m128d odd = _mm_or_pd(_mm_or_pd(_mm_cmpunord_pd(mn0, mn0), _mm_cmpunord_pd(mn1, mn1)),
                            _mm_or_pd(_mm_cmpunord_pd(mn2, mn2), _mm_cmpunord_pd(mn3, mn3)));
    int i = 8;
    for (; i + 7 < n; i += 8) {
      const __m128d a = _mm_loadu_pd(v + i), b = _mm_loadu_pd(v + i + 2), c = _mm_loadu_pd(v + i + 4),
                    d = _mm_loadu_pd(v + i + 6);
      mn0 = _mm_min_pd(mn0, a);
      mn1 = _mm_min_pd(mn1, b);
      mn2 = _mm_min_pd(mn2, c);
      mn3 = _mm_min_pd(mn3, d);
      mx0 = _mm_max_pd(mx0, a);
      mx1 = _mm_max_pd(mx1, b);
      mx2 = _mm_max_pd(mx2, c);
      mx3 = _mm_max_pd(mx3, d);
      odd = _mm_or_pd(odd, _mm_or_pd(_mm_or_pd(_mm_cmpunord_pd(a, a), _mm_cmpunord_pd(b, b)),
                                     _mm_or_pd(_mm_cmpunord_pd(c, c), _mm_cmpunord_pd(d, d))));
    }
    const __m128d mn = _mm_min_pd(_mm_min_pd(mn0, mn1), _mm_min_pd(mn2, mn3));
    const __m128d mx = _mm_max_pd(_mm_max_pd(mx0, mx1), _mm_max_pd(mx2, mx3));
    double lo[2], hi[2];
    _mm_storeu_pd(lo, mn);
    _mm_storeu_pd(hi, mx);
    bool nan = _mm_movemask_pd(odd) != 0;
    double l = lo[1] < lo[0] ? lo[1] : lo[0], h = hi[1] > hi[0] ? hi[1] : hi[0];
    for (; i < n; ++i) {
      nan = nan || v[i] != v[i];
      l = v[i] < l ? v[i] : l;
      h = v[i] > h ? v[i] : h;
    }
    if (!nan) {
      Extremes e(v[0]);
      int k = 0;
      while (v[k] != l) ++k;
      e.i_lo = k;
      e.lo = v[k];
      k = 0;
      while (v[k] != h) ++k;
      e.i_hi = k;
      e.hi = v[k];
      return e;
    }
  }
#endif
  Extremes e(v[0]);
  for (int i = 1; i < n; ++i) e.Take(v[i], i);
  return e;
}

// Two points at a time: the weighted sums of both in the two lanes, each
// lane with the same operations in the same order as one point alone.
#if defined(__SSE2__)
inline void Pair_Stresses(const LinienmodellPunkt& a, const LinienmodellPunkt& b, const double* f,
                          double* sigma, double* tau, double* sv2) {
  auto both = [](double x, double y) { return _mm_set_pd(y, x); };
  const __m128d sg = _mm_add_pd(
      _mm_add_pd(_mm_add_pd(_mm_mul_pd(_mm_set1_pd(f[0]), both(a.c_N, b.c_N)),
                            _mm_mul_pd(_mm_set1_pd(f[4]), both(a.c_M_eta, b.c_M_eta))),
                 _mm_mul_pd(_mm_set1_pd(f[5]), both(a.c_M_zeta, b.c_M_zeta))),
      _mm_mul_pd(_mm_set1_pd(f[7]), both(a.c_B, b.c_B)));
  const __m128d t = _mm_add_pd(
      _mm_add_pd(_mm_add_pd(_mm_mul_pd(_mm_set1_pd(f[1]), both(a.c_V_eta, b.c_V_eta)),
                            _mm_mul_pd(_mm_set1_pd(f[2]), both(a.c_V_zeta, b.c_V_zeta))),
                 _mm_mul_pd(_mm_set1_pd(f[3]), both(a.c_T, b.c_T))),
      _mm_mul_pd(_mm_set1_pd(f[6]), both(a.c_T_omega, b.c_T_omega)));
  _mm_storeu_pd(sigma, sg);
  _mm_storeu_pd(tau, t);
  _mm_storeu_pd(sv2, _mm_add_pd(_mm_mul_pd(sg, sg), _mm_mul_pd(_mm_mul_pd(_mm_set1_pd(3.0), t), t)));
}
#endif

}  // namespace

int Calc_Linienmodell_Spannungen(double N, double V_y, double V_z, double M_xp, double M_y,
                                 double M_z, double M_xs, double M_w) {
  Linienmodell* lm = Get_Linienmodell();
  for (int i = 0; i < 9; ++i) {
    lm->extreme[i] = 0.0;
    lm->extreme_index[i] = 0;
  }
  const int n = std::min(lm->n_points, LINIENMODELL_POINTS);
  if (lm->n_points <= 0) return 0;
  double f[8] = {N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w};
  Reduce(f, lm->axis_type, lm->cos_alpha, lm->sin_alpha, true);
  double* sigma = lm->sigma;
  double* tau = lm->tau;
  double* sigma_v = lm->sigma_v;
  int first = 0;
#if defined(__SSE2__)
  for (; first + 1 < n; first += 2)
    Pair_Stresses(lm->point[first], lm->point[first + 1], f, sigma + first, tau + first, sigma_v + first);
#endif
  for (int i = first; i < n; ++i) {
    const LinienmodellPunkt& p = lm->point[i];
    const double sg = f[0] * p.c_N + f[4] * p.c_M_eta + f[5] * p.c_M_zeta + f[7] * p.c_B;
    const double t = f[1] * p.c_V_eta + f[2] * p.c_V_zeta + f[3] * p.c_T + f[6] * p.c_T_omega;
    sigma[i] = sg;
    tau[i] = t;
    sigma_v[i] = sg * sg + 3.0 * t * t;
  }
  Roots(sigma_v, n);
  const Extremes es = Find_Extremes(sigma, n), et = Find_Extremes(tau, n), ev = Find_Extremes(sigma_v, n);
  es.Store(&lm->extreme[0], &lm->extreme_index[0]);
  et.Store(&lm->extreme[3], &lm->extreme_index[3]);
  ev.Store(&lm->extreme[6], &lm->extreme_index[6]);
  return 0;
}

int Calc_Linienmodell_Spannungen_No_Tw(double N, double V_y, double V_z, double M_xp,
                                       double M_y, double M_z, double M_w) {
  return Calc_Linienmodell_Spannungen(N, V_y, V_z, M_xp, M_y, M_z, 0.0, M_w);
}

int Get_Linienmodell_Line_Stresses_Of(const Linienmodell* lm, int k, double* c_t,
                                      double* sigma_start, double* sigma_end) {
  if (c_t) *c_t = 0.0;
  if (sigma_start) *sigma_start = 0.0;
  if (sigma_end) *sigma_end = 0.0;
  if (!lm || k < 0 || k >= lm->n_lines || k >= LINIENMODELL_MAX_LINES) return -2;
  const LinienmodellPlatte& p = lm->plate[k];
  if (p.code == -2) return -2;
  if (c_t) *c_t = p.c_t > 1.0 ? p.c_t : 1.0;
  auto at = [&](int i) { return (i >= 0 && i < LINIENMODELL_POINTS) ? 10.0 * lm->sigma[i] : 0.0; };
  const double sa = at(p.start_point), sb = at(p.end_point);
  const double g = p.cut_a, h = p.cut_e;
  double s1 = sa, s2 = sb;
  if (g != 0.0 || h != 0.0) {
    s1 = sa * (1.0 - g) + sb * g;
    s2 = sb * (1.0 - h) + sa * h;
  }
  if (sigma_start) *sigma_start = s1;
  if (sigma_end) *sigma_end = s2;
  return p.code;
}

int Get_Linienmodell_Line_Stresses(int k, double* c_t, double* sigma_start, double* sigma_end) {
  return Get_Linienmodell_Line_Stresses_Of(Get_Linienmodell(), k, c_t, sigma_start, sigma_end);
}

int Transform_Schnittgroessen_To_Linienmodell(double* N, double* V_y, double* V_z,
                                              double* M_xp, double* M_y, double* M_z,
                                              double* M_xs, double* M_w, double alpha,
                                              int axis_type) {
  double* p[8] = {N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w};
  double f[8];
  for (int i = 0; i < 8; ++i) f[i] = p[i] ? *p[i] : 0.0;
  Reduce(f, axis_type, std::cos(alpha), std::sin(alpha), false);
  for (int i = 0; i < 8; ++i)
    if (p[i]) *p[i] = f[i];
  return 1;
}

namespace {

// Turns the shear forces and bending moments by alpha (or back by -alpha).
void Turn(double* f, double alpha) {
  if (alpha == 0.0) return;
  const double c = std::cos(alpha), s = std::sin(alpha);
  const double vy = f[1] * c + f[2] * s, vz = f[2] * c - f[1] * s;
  const double my = f[4] * c + f[5] * s, mz = f[5] * c - f[4] * s;
  f[1] = vy, f[2] = vz, f[4] = my, f[5] = mz;
}

struct ForceRefs {
  double* p[8];
  double f[8];
  ForceRefs(double* N, double* V_y, double* V_z, double* M_xp, double* M_y, double* M_z, double* M_xs,
            double* M_w)
      : p{N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w} {
    for (int i = 0; i < 8; ++i) f[i] = p[i] ? *p[i] : 0.0;
  }
  void Store() const {
    for (int i = 0; i < 8; ++i)
      if (p[i]) *p[i] = f[i];
  }
};

}  // namespace

int Transform_Schnittgroessen(double, double y0, double z0, double w0, double alpha, double y_S,
                              double z_S, double y_M, double z_M, double* N, double* V_y, double* V_z,
                              double* M_xp, double* M_y, double* M_z, double* M_xs, double* M_w) {
  ForceRefs r(N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w);
  double* f = r.f;  // N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w
  f[6] -= f[2] * (y_M - y0);
  f[7] -= f[4] * (y_M - y0);
  f[6] += f[1] * (z_M - z0);
  f[7] -= f[5] * (z_M - z0);
  f[7] += w0 * f[0];
  f[5] += (y_S - y0) * f[0];
  f[4] -= f[0] * (z_S - z0);
  Turn(f, alpha);
  r.Store();
  return 0;
}

int Transform_Schnittgroessen_Back(double, double y0, double z0, double w0, double alpha, double y_S,
                                   double z_S, double y_M, double z_M, double* N, double* V_y,
                                   double* V_z, double* M_xp, double* M_y, double* M_z, double* M_xs,
                                   double* M_w) {
  ForceRefs r(N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w);
  double* f = r.f;
  Turn(f, -alpha);
  f[4] += f[0] * (z_S - z0);
  f[5] -= (y_S - y0) * f[0];
  f[7] -= w0 * f[0];
  f[7] += f[5] * (z_M - z0);
  f[6] -= f[1] * (z_M - z0);
  f[7] += f[4] * (y_M - y0);
  f[6] += f[2] * (y_M - y0);
  r.Store();
  return 0;
}
