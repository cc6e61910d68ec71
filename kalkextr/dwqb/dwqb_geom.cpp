// dwqb_geom.cpp - construction of a line geometry, wall points, tangents,
// inverse mapping and the intersection of two offset curves.
#include "kalkextr/dwqb/dwqb_geom.h"

#include <cmath>

#include "kalkextr/xmasque/hybrj.h"

namespace {

void Init_Geometry(DWQB_LineGeometry* g, double y_a, double z_a, double y_e, double z_e,
                   double h, double t_a, double t_e, bool with_angle) {
  // Every field set here (no block clear: auxiliary lines are made by the
  // dozen in a calculation).
  g->half_chord = 0.0;
  g->R = 0.0;
  g->phi = 0.0;
  g->alpha = 0.0;
  g->n = 0;
  g->tol = DWQB_GEOMETRY_TOL;
  g->cos_phi = 1.0;
  g->sin_phi = 0.0;
  g->y_a = y_a;
  g->z_a = z_a;
  g->y_e = y_e;
  g->z_e = z_e;
  g->h = h;
  g->tau0 = (t_a + t_e) / 4.0;
  g->tau1 = (t_e - t_a) / 4.0;
  g->m_y = (y_a + y_e) / 2.0;
  g->m_z = (z_a + z_e) / 2.0;

  const double dy = y_e - y_a, dz = z_e - z_a;
  const double c2 = dy * dy + dz * dz;
  const double c = std::sqrt(c2);
  g->length = c;
  if (c2 == 0.0) return;

  if (with_angle) g->phi = std::atan2(dz, dy);
  g->cos_phi = dy / c;
  g->sin_phi = dz / c;

  if (std::fabs(h) <= c * g->tol) {
    g->half_chord = c / 2.0;
    return;
  }

  // Circular arc through both end points with rise h over the chord middle.
  const double N = c2 + 4.0 * h * h;
  const double cos_a = (c2 - 4.0 * h * h) / N;
  const double alpha = std::atan2(std::sqrt(std::fmax(0.0, 1.0 - cos_a * cos_a)), cos_a);
  g->R = N / (8.0 * h);
  const double f = (h - g->R) / c;
  g->m_y += f * (-dz);
  g->m_z += f * dy;
  g->alpha = h < 0 ? -alpha : alpha;
  g->length = std::fabs(2.0 * g->alpha * g->R);
  // alpha lies in [0, pi] for finite input; anything else gets one piece.
  const int k = std::isfinite(alpha) ? static_cast<int>(alpha * DWQB_ARC_PIECES_PER_RADIAN) : 0;
  g->n = k < 1 ? 1 : 2 * k;
}

}  // namespace

void DWQB_Init_Line_Geometry(DWQB_LineGeometry* g, double y_a, double z_a, double y_e,
                             double z_e, double h, double t_a, double t_e) {
  if (g) Init_Geometry(g, y_a, z_a, y_e, z_e, h, t_a, t_e, true);
}

void DWQB_Init_Aux_Geometry(DWQB_LineGeometry* g, double y_a, double z_a, double y_e,
                            double z_e, double h, double t_a, double t_e) {
  if (g) Init_Geometry(g, y_a, z_a, y_e, z_e, h, t_a, t_e, false);
}

void DWQB_Wall_Coordinates(double y, double z, const DWQB_LineGeometry* g, double* s,
                           double* c) {
  double ss = 0.0, cc = 0.0;
  if (g) {
    const double dy = y - g->m_y, dz = z - g->m_z;
    if (g->n < 1) {
      if (g->half_chord > 0.0) {
        ss = (g->cos_phi * dy + g->sin_phi * dz) / g->half_chord;
        const double h = g->tau1 * ss + g->tau0;
        cc = h == 0.0 ? 0.0 : (g->cos_phi * dz - g->sin_phi * dy) / h;
      }
    } else {
      double rho = std::sqrt(dy * dy + dz * dz);
      double u = g->cos_phi * dy + g->sin_phi * dz;
      double v = g->cos_phi * dz - g->sin_phi * dy;
      if (g->R < 0.0) {
        u = -u;
        v = -v;
        rho = -rho;
      }
      const double theta = (u == 0.0 && v == 0.0) ? 0.0 : std::atan2(u, v);
      ss = g->alpha == 0.0 ? 0.0 : theta / g->alpha;
      const double h = g->tau1 * ss + g->tau0;
      cc = h == 0.0 ? 0.0 : (rho - g->R) / h;
    }
  }
  if (s) *s = ss;
  if (c) *c = cc;
}

namespace {

struct IntersectContext {
  const DWQB_LineGeometry* a = nullptr;
  const DWQB_LineGeometry* b = nullptr;
  double c_a = 0.0;
  double c_b = 0.0;
  double tol = 1e-10;
};
IntersectContext g_isect;

}  // namespace

void DWQB_Set_Intersect_Context(const DWQB_LineGeometry* a, double c_a,
                                const DWQB_LineGeometry* b, double c_b) {
  g_isect.a = a;
  g_isect.b = b;
  g_isect.c_a = c_a;
  g_isect.c_b = c_b;
  g_isect.tol = 1e-10;
}

void DWQB_Intersect_Residual(int* /*n*/, double* x, double* fvec, double* fjac, int* ldfjac,
                             int* iflag) {
  if (*iflag == 1) {
    double ya, za, yb, zb;
    DWQB_Wall_Point(x[0], g_isect.c_a, g_isect.a, &ya, &za);
    DWQB_Wall_Point(x[1], g_isect.c_b, g_isect.b, &yb, &zb);
    fvec[0] = ya - yb;
    fvec[1] = za - zb;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= g_isect.tol) *iflag = -1;
  } else if (*iflag == 2) {
    const int ld = *ldfjac;
    double dya, dza, dyb, dzb;
    DWQB_Wall_Derivative(x[0], g_isect.c_a, g_isect.a, &dya, &dza);
    DWQB_Wall_Derivative(x[1], g_isect.c_b, g_isect.b, &dyb, &dzb);
    fjac[0] = dya;
    fjac[1] = dza;
    fjac[0 + ld] = -dyb;
    fjac[1 + ld] = -dzb;
  }
}

int DWQB_Intersect_Faces(double* x0, double* x1) {
  if (!x0 || !x1) return 0;
  const DWQB_LineGeometry* a = g_isect.a;
  const DWQB_LineGeometry* b = g_isect.b;
  if (DWQB_Intersect_Straight_Faces(a, g_isect.c_a, b, g_isect.c_b, x0, x1)) return 1;
  int n = 2, ld = 2, maxit = 50, info = 0, iter = 0, lwa = 15;
  double x[2] = {*x0, *x1}, fvec[2], fjac[4], wa[15];
  double tol = std::sqrt(g_isect.tol) * 0.001;
  Hybrj_Solve(DWQB_Intersect_Residual, &n, x, fvec, fjac, &ld, &tol, &maxit, &info, wa, &lwa,
              &iter);
  *x0 = x[0];
  *x1 = x[1];
  return info == -1 || info == 1;
}
