// lmstress.cpp - line-model stresses, their extremes, plate end stresses
// and the axis-type reduction of internal forces.
#include "kalkextr/profil/lmstress.h"

#include <algorithm>
#include <cmath>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmstress_sweep.h"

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

enum class Sweep { kPoints, kKept, kKeptValues };

int Stresses(const double forces[8], Sweep sweep) {
  Linienmodell* lm = Get_Linienmodell();
  for (int i = 0; i < 9; ++i) {
    lm->extreme[i] = 0.0;
    lm->extreme_index[i] = 0;
  }
  const int n = std::min(lm->n_points, LINIENMODELL_POINTS);
  if (lm->n_points <= 0) return 0;
  double f[8];
  for (int i = 0; i < 8; ++i) f[i] = forces[i];
  Reduce(f, lm->axis_type, lm->cos_alpha, lm->sin_alpha, true);
  switch (sweep) {
    case Sweep::kPoints: Sweep_Linienmodell_Stresses(lm, n, f); break;
    case Sweep::kKept: Sweep_Linienmodell_Stresses_Kept(lm, n, f); break;
    case Sweep::kKeptValues: Sweep_Linienmodell_Stress_Values_Kept(lm, n, f); break;
  }
  return 0;
}

}  // namespace

int Calc_Linienmodell_Spannungen(double N, double V_y, double V_z, double M_xp, double M_y,
                                 double M_z, double M_xs, double M_w) {
  const double f[8] = {N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w};
  return Stresses(f, Sweep::kPoints);
}

int Calc_Linienmodell_Spannungen_Kept(double N, double V_y, double V_z, double M_xp, double M_y,
                                      double M_z, double M_xs, double M_w) {
  const double f[8] = {N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w};
  return Stresses(f, Sweep::kKept);
}

int Calc_Linienmodell_Spannungen_Kept_Values(double N, double V_y, double V_z, double M_xp,
                                             double M_y, double M_z, double M_xs, double M_w) {
  const double f[8] = {N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w};
  return Stresses(f, Sweep::kKeptValues);
}

int Calc_Linienmodell_Spannungen_No_Tw(double N, double V_y, double V_z, double M_xp,
                                       double M_y, double M_z, double M_w) {
  return Calc_Linienmodell_Spannungen(N, V_y, V_z, M_xp, M_y, M_z, 0.0, M_w);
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
void Turn(double* f, double alpha, double c, double s) {
  if (alpha == 0.0) return;
  const double vy = f[1] * c + f[2] * s, vz = f[2] * c - f[1] * s;
  const double my = f[4] * c + f[5] * s, mz = f[5] * c - f[4] * s;
  f[1] = vy, f[2] = vz, f[4] = my, f[5] = mz;
}

void Turn(double* f, double alpha) {
  if (alpha != 0.0) Turn(f, alpha, std::cos(alpha), std::sin(alpha));
}

void Move_And_Turn(double* f, double y0, double z0, double w0, double alpha, double c, double s, double y_S,
                   double z_S, double y_M, double z_M) {
  f[6] -= f[2] * (y_M - y0);
  f[7] -= f[4] * (y_M - y0);
  f[6] += f[1] * (z_M - z0);
  f[7] -= f[5] * (z_M - z0);
  f[7] += w0 * f[0];
  f[5] += (y_S - y0) * f[0];
  f[4] -= f[0] * (z_S - z0);
  Turn(f, alpha, c, s);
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
  const double c = alpha == 0.0 ? 1.0 : std::cos(alpha), s = alpha == 0.0 ? 0.0 : std::sin(alpha);
  Move_And_Turn(f, y0, z0, w0, alpha, c, s, y_S, z_S, y_M, z_M);
  r.Store();
  return 0;
}

void Transform_Schnittgroessen_Turned(double y0, double z0, double w0, double alpha, double cos_alpha,
                                      double sin_alpha, double y_S, double z_S, double y_M, double z_M,
                                      double f[8]) {
  Move_And_Turn(f, y0, z0, w0, alpha, cos_alpha, sin_alpha, y_S, z_S, y_M, z_M);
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
