// profgen_thin: thin-walled chain values and torsion constants of rolled
// channels, angles and rectangular hollow sections.
#include "kalkextr/profil/profgen_thin.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPieces = 256;  // pieces of each wall; the thickness is taken at their middle

struct Piece {
  double y0, z0, y1, z1, L, t;
};

}  // namespace

bool Thin_Chain_Values(const std::vector<ThinWall>& walls, ThinChainValues* out) {
  if (!out || walls.empty()) return false;
  std::vector<Piece> P;
  P.reserve(walls.size() * kPieces);
  for (const ThinWall& w : walls) {
    for (int i = 0; i < kPieces; ++i) {
      const double s0 = static_cast<double>(i) / kPieces, s1 = static_cast<double>(i + 1) / kPieces;
      Piece p;
      p.y0 = w.ya + (w.ye - w.ya) * s0;
      p.z0 = w.za + (w.ze - w.za) * s0;
      p.y1 = w.ya + (w.ye - w.ya) * s1;
      p.z1 = w.za + (w.ze - w.za) * s1;
      p.L = std::hypot(p.y1 - p.y0, p.z1 - p.z0);
      p.t = w.ta + (w.te - w.ta) * (s0 + s1) / 2.0;
      P.push_back(p);
    }
  }
  double A = 0, Sy = 0, Sz = 0;
  for (const Piece& p : P) {
    const double a = p.L * p.t;
    A += a;
    Sy += a * (p.y0 + p.y1) / 2.0;
    Sz += a * (p.z0 + p.z1) / 2.0;
  }
  if (!(A > 0.0)) return false;
  const double yS = Sy / A, zS = Sz / A;
  // Second moments about the centroid and the sectorial coordinate about
  // the centroid, accumulated along the path (linear on each piece).
  double Iyy = 0, Izz = 0, Iyz = 0, Iwy = 0, Iwz = 0;
  std::vector<double> w0(P.size()), w1(P.size());
  double w = 0.0;
  for (size_t i = 0; i < P.size(); ++i) {
    const Piece& p = P[i];
    const double ya = p.y0 - yS, za = p.z0 - zS, ye = p.y1 - yS, ze = p.z1 - zS;
    const double a = p.L * p.t;
    w0[i] = w;
    w += ya * ze - ye * za;
    w1[i] = w;
    Iyy += a * (za * za + za * ze + ze * ze) / 3.0;
    Izz += a * (ya * ya + ya * ye + ye * ye) / 3.0;
    Iyz += a * (2.0 * ya * za + ya * ze + ye * za + 2.0 * ye * ze) / 6.0;
    Iwy += a * (2.0 * w0[i] * ya + w0[i] * ye + w1[i] * ya + 2.0 * w1[i] * ye) / 6.0;
    Iwz += a * (2.0 * w0[i] * za + w0[i] * ze + w1[i] * za + 2.0 * w1[i] * ze) / 6.0;
  }
  const double D = Iyy * Izz - Iyz * Iyz;
  if (!(D > 0.0)) return false;
  // The pole for which the sectorial products with y and z vanish.
  const double yM = (Izz * Iwz - Iyz * Iwy) / D;
  const double zM = -(Iyy * Iwy - Iyz * Iwz) / D;
  double mean = 0.0;
  for (size_t i = 0; i < P.size(); ++i) {
    const Piece& p = P[i];
    const double a0 = w0[i] - yM * (p.z0 - zS) + zM * (p.y0 - yS);
    const double a1 = w1[i] - yM * (p.z1 - zS) + zM * (p.y1 - yS);
    mean += p.L * p.t * (a0 + a1) / 2.0;
  }
  mean /= A;
  double Iw = 0.0;
  for (size_t i = 0; i < P.size(); ++i) {
    const Piece& p = P[i];
    const double a0 = w0[i] - yM * (p.z0 - zS) + zM * (p.y0 - yS) - mean;
    const double a1 = w1[i] - yM * (p.z1 - zS) + zM * (p.y1 - yS) - mean;
    Iw += p.L * p.t * (a0 * a0 + a0 * a1 + a1 * a1) / 3.0;
  }
  out->A = A;
  out->y_S = yS;
  out->z_S = zS;
  out->y_M = yS + yM;
  out->z_M = zS + zM;
  out->I_w = Iw;
  return true;
}

double Thin_L_Junction(double s, double t, double r) {
  const double D = 2.0 * ((3.0 * r + s + t) - std::sqrt(2.0 * (2.0 * r + s) * (2.0 * r + t)));
  const double thick = std::max(s, t);
  const double alpha = std::min(s, t) / thick * (0.07 + 0.076 * r / thick);
  return alpha * D * D * D * D;
}

double Thin_Channel_Torsion(double h, double b, double s, double tf, double tf_at_web, double r) {
  const double flanges = 2.0 * (b - 0.63 * tf) * tf * tf * tf / 3.0;
  const double web = (h - 2.0 * tf) * s * s * s / 3.0;
  return flanges + web + 2.0 * Thin_L_Junction(s, tf_at_web, r);
}

double Thin_Angle_Torsion(double h, double b, double t, double r) {
  // The leg b runs through the heel, the leg h stops at its inner face;
  // each has one free edge.
  const double legs = ((b - 0.63 * t) + (h - t - 0.63 * t)) * t * t * t / 3.0;
  return legs + Thin_L_Junction(t, t, r);
}

void Thin_Hollow_Torsion(double h, double b, double t, double ro, double ri, double* I_t,
                         double* C_t) {
  const double Rc = (ro + ri) / 2.0;
  const double p = 2.0 * ((b - t) + (h - t)) - 2.0 * Rc * (4.0 - kPi);  // mid-line perimeter
  const double Ah = (b - t) * (h - t) - Rc * Rc * (4.0 - kPi);          // enclosed area
  const double K = 2.0 * Ah * t / p;
  const double It = t * t * t * p / 3.0 + 2.0 * K * Ah;
  if (I_t) *I_t = It;
  if (C_t) *C_t = It / (t + K / t);
}
