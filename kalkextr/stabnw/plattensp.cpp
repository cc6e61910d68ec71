// plattensp.cpp - plate stress state, its utilisation, and the corner
// stresses of a section.
#include "kalkextr/stabnw/plattensp.h"

#include <cmath>
#include <cstring>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/stabnw/membsel.h"
#include "kalkextr/grades/stguete.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Surface(double sx, double sy, double txy, PlateSurfaceStress& s) {
  s.sigma_x = sx;
  s.sigma_y = sy;
  s.tau_xy = txy;
  const double d = sx - sy;
  if (d == 0.0 && txy == 0.0) {
    s.R = 0.0;
    s.phi = 0.0;
  } else {
    s.R = 0.5 * std::sqrt(d * d + 4.0 * txy * txy);
    s.phi = (90.0 / kPi) * std::atan2(2.0 * txy, d);
  }
  s.sigma_1 = (sx + sy) / 2.0 + s.R;
  s.sigma_2 = (sx + sy) / 2.0 - s.R;
}

// Membrane, bending and transverse shear parts of the stresses, which the
// equivalent stress through the thickness combines.
struct Parts {
  double xm, ym, tm;  // membrane
  double xb, yb, tb;  // bending (surface value, linear in zeta)
  double Q;           // tau_xz^2 + tau_yz^2 at mid-thickness
};

double Sigma_V2(const Parts& p, double z) {
  const double sx = p.xm + z * p.xb, sy = p.ym + z * p.yb, t = p.tm + z * p.tb;
  const double w = 1.0 - z * z;
  return sx * sx + sy * sy - sx * sy + 3.0 * (t * t + w * w * p.Q);
}

// Real roots of c3 z^3 - c1 z + c0 = 0 (c1 > 0); returns their count.
int Stationary_Points(double c3, double c1, double c0, double* roots) {
  if (c3 <= 1e-6 * c1 && c3 <= 1e-6 * std::fabs(c0)) {
    if (1e-6 * std::fabs(c0) < c1) {
      roots[0] = c0 / c1;
      return 1;
    }
    return 0;
  }
  if (c3 <= 0.0) return 0;
  // z^3 + p z + q = 0 with p < 0.
  const double p = -c1 / c3, q = c0 / c3;
  const double m = std::sqrt(-p / 3.0);
  const double ratio = (3.0 * q / (2.0 * p)) * std::sqrt(-3.0 / p);
  if (std::fabs(ratio) <= 1.0) {
    const double th = std::acos(ratio) / 3.0;
    for (int k = 0; k < 3; ++k) roots[k] = 2.0 * m * std::cos(th - 2.0 * kPi * k / 3.0);
    return 3;
  }
  const double sgn = q > 0.0 ? 1.0 : -1.0;
  roots[0] = -2.0 * sgn * m * std::cosh(std::acosh(std::fabs(ratio)) / 3.0);
  return 1;
}

}  // namespace

int Calc_Plate_Stress_State(const PlateForces* f, PlateStressState* s, double t) {
  if (!f || !s) return 0;
  std::memset(s, 0, sizeof *s);
  const double k_m = t == 0.0 ? 0.0 : 0.1 / t;
  const double k_b = t == 0.0 ? 0.0 : 60.0 / (t * t);
  const double k_q = t == 0.0 ? 0.0 : 0.15 / t;
  Parts p{k_m * f->n_x, k_m * f->n_y, k_m * f->n_xy, k_b * f->m_x, k_b * f->m_y, k_b * f->m_xy, 0};
  s->tau_xz = k_q * f->q_x;
  s->tau_yz = k_q * f->q_y;
  p.Q = s->tau_xz * s->tau_xz + s->tau_yz * s->tau_yz;

  Surface(p.xm - p.xb, p.ym - p.yb, p.tm - p.tb, s->lower);
  Surface(p.xm + p.xb, p.ym + p.yb, p.tm + p.tb, s->upper);

  s->tau_max = std::sqrt(p.Q);
  s->at_tau_max = 0.0;
  if (s->upper.R > s->tau_max) {
    s->tau_max = s->upper.R;
    s->at_tau_max = 1.0;
  }
  if (s->lower.R > s->tau_max) {
    s->tau_max = s->lower.R;
    s->at_tau_max = -1.0;
  }

  // Equivalent stress: the larger surface value, then the maxima inside.
  double v_lo = Sigma_V2(p, -1.0), v_up = Sigma_V2(p, 1.0);
  double best = v_up, zeta = 1.0;
  if (v_lo > v_up) {
    best = v_lo;
    zeta = -1.0;
  }
  const double c3 = 6.0 * p.Q;
  const double D = p.xb * p.yb + 6.0 * p.Q - 3.0 * p.tb * p.tb - p.xb * p.xb - p.yb * p.yb;
  if (D > 0.0) {
    const double c0 = p.xm * p.xb + p.ym * p.yb + 3.0 * p.tm * p.tb - (p.xb * p.ym + p.yb * p.xm) / 2.0;
    double roots[3];
    const int n = Stationary_Points(c3, D, c0, roots);
    for (int i = 0; i < n; ++i) {
      const double z = roots[i];
      if (std::fabs(z) < 1.0 && 3.0 * c3 * z * z < D) {
        const double v = Sigma_V2(p, z);
        if (v > best) {
          best = v;
          zeta = z;
        }
      }
    }
  }
  s->sigma_v_max = std::sqrt(std::max(0.0, best));
  s->zeta_sigma_v_max = zeta;

  if (s->lower.sigma_1 > s->upper.sigma_1) {
    s->sigma_1_max = s->lower.sigma_1;
    s->at_sigma_1_max = -1.0;
  } else {
    s->sigma_1_max = s->upper.sigma_1;
    s->at_sigma_1_max = 1.0;
  }
  if (s->lower.sigma_2 < s->upper.sigma_2) {
    s->sigma_2_min = s->lower.sigma_2;
    s->at_sigma_2_min = -1.0;
  } else {
    s->sigma_2_min = s->upper.sigma_2;
    s->at_sigma_2_min = 1.0;
  }
  if (std::fabs(s->sigma_2_min) > std::fabs(s->sigma_1_max)) {
    s->sigma_abs_max = std::fabs(s->sigma_2_min);
    s->at_sigma_abs_max = s->at_sigma_2_min;
  } else {
    s->sigma_abs_max = std::fabs(s->sigma_1_max);
    s->at_sigma_abs_max = s->at_sigma_1_max;
  }
  return 1;
}

int Calc_Plate_Utilisation(int flags, const double* f, const PlateStressState* s,
                           PlateUtilisation* u) {
  if (!f || !s || !u) return 0;
  std::memset(u, 0, sizeof *u);
  double d = 0.0, e = 0.0;
  if ((flags & 0x104) && f[0] > 0.0 && s->sigma_2_min < 0.0) {
    u->r_c = -s->sigma_2_min / f[0];
    if (u->r_c > 0.0) {
      d = u->r_c;
      e = s->at_sigma_2_min;
    }
  }
  if ((flags & 0x204) && f[1] > 0.0 && s->sigma_1_max > 0.0) {
    u->r_t = s->sigma_1_max / f[1];
    if (u->r_t > d) {
      d = u->r_t;
      e = s->at_sigma_1_max;
    }
  }
  if ((flags & 0x8) && f[2] > 0.0 && s->tau_max > 0.0) {
    u->r_tau = s->tau_max / f[2];
    if (u->r_tau > d) {
      d = u->r_tau;
      e = s->at_tau_max;
    }
  }
  if ((flags & 0x10) && f[3] > 0.0 && s->sigma_v_max > 0.0) {
    u->r_v = s->sigma_v_max / f[3];
    if (u->r_v > d) {
      d = u->r_v;
      e = s->zeta_sigma_v_max;
    }
  }
  u->r_max = d;
  u->r_ct = std::max(u->r_c, u->r_t);
  u->marker = e;
  return 1;
}

int Calc_Plate_Stress_State_For(const PlateCheckRecord* r, const PlateForces* f,
                                PlateStressState* s) {
  if (!r || !f || !s) return 0;
  return Calc_Plate_Stress_State(f, s, r->t);
}

int Calc_Plate_Stress_Check(const PlateCheckRecord* r, const PlateForces* f, PlateStressState* s,
                            PlateUtilisation* u) {
  if (!r || !f || !s || !u) return 0;
  if (!Calc_Plate_Stress_State(f, s, r->t)) return 0;
  double strengths[4];
  if (!Get_Stahlguete_Design_Strengths(r->grade, 10.0 * r->t, r->gamma_M, strengths)) return 0;
  return Calc_Plate_Utilisation(r->flags, strengths, s, u);
}

int Calc_Corner_Stresses(double N, double M_y, double M_z, const CalcSection* section,
                         const char* name, const CalcSectionValues* values, double* o1,
                         double* o2, double* o3, double* o4, int spatial, FILE* working_file,
                         FILE* message_file) {
  double dummy[4];
  double* out[4] = {o1 ? o1 : &dummy[0], o2 ? o2 : &dummy[1], o3 ? o3 : &dummy[2],
                    o4 ? o4 : &dummy[3]};
  for (double* p : out) *p = 0.0;
  if (!section) return 0;
  const int role = section->role;
  if (role != 2 && role != 5 && role != 8) return 0;
  auto part = [](double m, double w) { return w == 0.0 ? 0.0 : m / std::fabs(w); };
  if (section->kind < 0) {
    // Section given by its values: A, W_o and W_u (d0, d2, d3).
    const double A = values ? values->dim[0] : 0.0;
    const double W_o = values ? values->dim[2] : 0.0, W_u = values ? values->dim[3] : 0.0;
    const double sN = A == 0.0 ? 0.0 : 0.001 * N / A;
    *out[0] = *out[1] = sN + 0.001 * part(M_y, W_u);
    *out[2] = *out[3] = sN - 0.001 * part(M_y, W_o);
    return 1;
  }
  const int axis = Get_Linienmodell_Axis_Type_For(section->kind, spatial);
  if (Get_Profil_Linienmodell(section, name, values, axis, working_file, message_file) > 0)
    return 0;
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  const double sN = v.A == 0.0 ? 0.0 : 0.001 * N / std::fabs(v.A);
  const double s1a = part(M_y, v.W_eta_max), s1b = part(M_y, v.W_eta_min);
  const double s2a = part(M_z, v.W_zeta_max), s2b = part(M_z, v.W_zeta_min);
  *out[0] = sN + 0.001 * (s1b - s2a);
  *out[1] = sN + 0.001 * (s1b + s2b);
  *out[2] = sN + 0.001 * (s2b - s1a);
  *out[3] = sN - 0.001 * (s1a + s2a);
  return 1;
}
