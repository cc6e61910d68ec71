// dwqb_contour.cpp - triangle kernels of the contour integrals and the
// principal-axis step.
//
// The integral of y^p z^q over the triangle (O, P1, P2) in closed form:
//   2*T * sum_{i<=p, j<=q} C(p,i) C(q,j) y1^i y2^(p-i) z1^j z2^(q-j)
//         * (i+j)! (p+q-i-j)! / (p+q+2)!
// with T = (y1*z2 - y2*z1)/2 the signed triangle area (the simplex moments of
// the barycentric map).  Orders up to 3 are needed.
#include "kalkextr/dwqb/dwqb_contour.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "kalkextr/dwqb/dwqb_util.h"

namespace {

// Binomial coefficients C(a, k) for a = 0..4.
constexpr double kBinom[5][5] = {
    {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
constexpr double kFact[6] = {1, 1, 2, 6, 24, 120};

double Power(double x, int k) {
  double r = 1.0;
  for (int i = 0; i < k; ++i) r *= x;
  return r;
}

double Triangle_Moment(int p, int q, double y1, double z1, double y2, double z2) {
  if (p < 0 || q < 0 || p + q > 3) return 0.0;
  const double twice_area = y1 * z2 - y2 * z1;
  double sum = 0.0;
  for (int i = 0; i <= p; ++i)
    for (int j = 0; j <= q; ++j)
      sum += kBinom[p][i] * kBinom[q][j] * Power(y1, i) * Power(y2, p - i) * Power(z1, j) *
             Power(z2, q - j) * kFact[i + j] * kFact[p + q - i - j];
  // (p+q+2)! for p+q <= 3
  const double denom = p + q + 2 == 5 ? 120.0 : kFact[p + q + 2];
  return twice_area * sum / denom;
}

}  // namespace

double DWQB_Edge_Integral_Z(int a, double y1, double z1, double y2, double z2) {
  return a >= 0 && a <= 3 ? Triangle_Moment(0, a, y1, z1, y2, z2) : 0.0;
}

double DWQB_Edge_Integral_YZ(int a, double y1, double z1, double y2, double z2) {
  return a >= 0 && a <= 2 ? Triangle_Moment(1, a, y1, z1, y2, z2) : 0.0;
}

double DWQB_Edge_Integral_Y2Z(int a, double y1, double z1, double y2, double z2) {
  return a >= 0 && a <= 1 ? Triangle_Moment(2, a, y1, z1, y2, z2) : 0.0;
}

double DWQB_Edge_Integral_Y3(double y1, double z1, double y2, double z2) {
  return Triangle_Moment(3, 0, y1, z1, y2, z2);
}

void DWQB_Add_Edge(DWQB_ContourIntegrals* rec, int* started, double y1, double z1, double y2,
                   double z2) {
  if (!rec) return;
  double t[10];
  DWQB_Edge_Terms(y1, z1, y2, z2, t);
  for (int k = 0; k < 10; ++k) rec->I[k] += t[k] / DWQB_EDGE_DIVISOR[k];

  int flag = started ? *started : 0;
  if (!flag) {
    rec->y_min = DWQB_Min(y1, y2);
    rec->y_max = DWQB_Max(y1, y2);
    rec->z_min = DWQB_Min(z1, z2);
    rec->z_max = DWQB_Max(z1, z2);
    if (started) *started = 1;
  } else {
    rec->y_min = DWQB_Min(rec->y_min, DWQB_Min(y1, y2));
    rec->y_max = DWQB_Max(rec->y_max, DWQB_Max(y1, y2));
    rec->z_min = DWQB_Min(rec->z_min, DWQB_Min(z1, z2));
    rec->z_max = DWQB_Max(rec->z_max, DWQB_Max(z1, z2));
  }
}

void DWQB_Calc_Thin_Values(const double sums[6], DWQB_ThinValues* out) {
  if (!out) return;
  std::memset(out, 0, sizeof *out);
  if (!sums) return;
  const double A = sums[0], Sy = sums[1], Sz = sums[2], Syy = sums[3], Syz = sums[4],
               Szz = sums[5];
  out->A = A;
  out->S_y = Sy;
  out->S_z = Sz;
  out->S_zz = Szz;
  out->S_yy = Syy;
  out->S_yz = Syz;
  if (A > 0.0) {
    out->y_S = Sy / A;
    out->z_S = Sz / A;
    out->I_yy = Szz - A * out->z_S * out->z_S;
    out->I_zz = Syy - A * out->y_S * out->y_S;
    out->I_yz = Syz - A * out->y_S * out->z_S;
  } else {
    out->I_yy = Szz;
    out->I_zz = Syy;
    out->I_yz = Syz;
  }
  const double Iyy = out->I_yy, Izz = out->I_zz, Iyz = out->I_yz;
  if (std::fabs(Iyz) <= (std::fabs(Iyy) + std::fabs(Izz)) * 1e-6) {
    out->alpha = 0.0;
    out->I_eta = Iyy;
    out->I_zeta = Izz;
    return;
  }
  const double D = Iyy - Izz;
  const double W = std::sqrt(D * D + 4.0 * Iyz * Iyz);
  double alpha = std::atan2(-2.0 * Iyz, D) / 2.0;
  double I1 = (Iyy + Izz + W) / 2.0, I2 = (Iyy + Izz - W) / 2.0;
  constexpr double quarter = std::numbers::pi / 4.0;
  if (alpha < -quarter || alpha > quarter) {
    const double t = I1;
    I1 = I2;
    I2 = t;
    alpha += alpha < -quarter ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
  }
  out->alpha = alpha;
  out->I_eta = I1;
  out->I_zeta = I2;
}
