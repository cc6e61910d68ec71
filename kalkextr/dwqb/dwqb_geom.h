// dwqb_geom.h - line geometry of the thin-walled section and its kernels.
//
// Every line of the section carries a DWQB_LineGeometry: a straight wall or a
// circular arc with linearly varying thickness.  A point of the wall is
// addressed by wall coordinates (s, c): s in [-1, 1] from the start to the end
// node, c across the wall (+1 left face, -1 right face, 0 mid-line; values
// outside extrapolate).  This module builds the geometry, evaluates wall
// points and tangents, maps points back to wall coordinates and intersects
// two offset curves with the hybrid-method driver.
//
// Units: cm.  The intersection context is module state (one at a time).
#pragma once

#include <cmath>

struct DWQB_LineGeometry {
  double y_a, z_a;      // start point
  double y_e, z_e;      // end point
  double h;             // sagitta (signed rise over the chord middle; 0 straight)
  double tau0;          // (t_a + t_e)/4: half thickness at s = 0
  double tau1;          // (t_e - t_a)/4: half thickness at s is tau0 + s*tau1
  double length;        // chord length (straight) or arc length
  double half_chord;    // c/2 for straight lines, 0 for arcs
  double m_y, m_z;      // chord mid-point (straight) or circle centre (arc)
  double R;             // radius, signed like h (0 straight)
  double phi;           // chord direction angle
  double alpha;         // half opening angle, signed like h (0 straight)
  double cos_phi, sin_phi;
  double tol;           // always DWQB_GEOMETRY_TOL
  int n;                // sub-pieces: 0 straight, >= 1 for an arc
};

constexpr double DWQB_GEOMETRY_TOL = 0.001;
// 1 / (2 * sqrt(6 * DWQB_GEOMETRY_TOL)): sub-pieces per radian of half opening.
constexpr double DWQB_ARC_PIECES_PER_RADIAN = 6.454972243679028;

// Builds the geometry of a wall from (y_a, z_a) to (y_e, z_e) with sagitta h
// and end thicknesses t_a, t_e (tolerance 0.001).
void DWQB_Init_Line_Geometry(DWQB_LineGeometry* g, double y_a, double z_a, double y_e,
                             double z_e, double h, double t_a, double t_e);

// The same without the direction angle phi (left 0): for auxiliary lines
// that are only evaluated and intersected, never ordered around a node.
void DWQB_Init_Aux_Geometry(DWQB_LineGeometry* g, double y_a, double z_a, double y_e,
                            double z_e, double h, double t_a, double t_e);

// Wall point P(s, c); (0, 0) for a null geometry.
inline void DWQB_Wall_Point(double s, double c, const DWQB_LineGeometry* g, double* y,
                            double* z);

// dP/ds at (s, c); (0, 0) for a null geometry.
inline void DWQB_Wall_Derivative(double s, double c, const DWQB_LineGeometry* g, double* dy,
                                 double* dz);

// Wall coordinates of the point (y, z); each output optional.
void DWQB_Wall_Coordinates(double y, double z, const DWQB_LineGeometry* g, double* s,
                           double* c);

// Intersection of the offset curves P_A(x0, c_A) and P_B(x1, c_B).  The caller
// sets the context, then calls DWQB_Intersect_Faces with start values.
void DWQB_Set_Intersect_Context(const DWQB_LineGeometry* a, double c_a,
                                const DWQB_LineGeometry* b, double c_b);

// Equation callback of the intersection (residual P_A - P_B, Jacobian by
// columns; sets iflag -1 once |residual|^2 <= 1e-10).
void DWQB_Intersect_Residual(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                             int* iflag);

// Solves for (x0, x1); writes the last iterate back (also on failure) and
// returns 1 when the curves meet, 0 otherwise.
int DWQB_Intersect_Faces(double* x0, double* x1);

// The intersection of two straight offset faces as the 2 x 2 linear system,
// without the context: 1 with (x0, x1), or 0 (x0, x1 unchanged) when a face
// is not straight or the faces are (nearly) parallel.  DWQB_Intersect_Faces
// solves straight faces this way first.
inline int DWQB_Intersect_Straight_Faces(const DWQB_LineGeometry* a, double c_a,
                                         const DWQB_LineGeometry* b, double c_b, double* x0,
                                         double* x1);

// ---- inline kernels ----------------------------------------------------------

inline void DWQB_Wall_Point(double s, double c, const DWQB_LineGeometry* g, double* y,
                            double* z) {
  if (!g) {
    if (y) *y = 0.0;
    if (z) *z = 0.0;
    return;
  }
  const double gg = c == 0.0 ? g->R : g->R + c * (g->tau1 * s + g->tau0);
  double u, v;
  if (g->n < 1) {
    u = s * g->half_chord;
    v = gg;
  } else {
    u = gg * std::sin(g->alpha * s);
    v = gg * std::cos(g->alpha * s);
  }
  if (y) *y = g->m_y + g->cos_phi * u - g->sin_phi * v;
  if (z) *z = g->m_z + g->sin_phi * u + g->cos_phi * v;
}

inline void DWQB_Wall_Derivative(double s, double c, const DWQB_LineGeometry* g, double* dy,
                                 double* dz) {
  if (!g) {
    if (dy) *dy = 0.0;
    if (dz) *dz = 0.0;
    return;
  }
  double a, b;
  if (g->n < 1) {
    a = g->half_chord;
    b = c * g->tau1;
  } else {
    const double gg = c == 0.0 ? g->R : g->R + c * (g->tau1 * s + g->tau0);
    const double sn = std::sin(g->alpha * s), cs = std::cos(g->alpha * s);
    a = g->alpha * gg * cs + c * g->tau1 * sn;
    b = c * g->tau1 * cs - g->alpha * gg * sn;
  }
  if (dy) *dy = g->cos_phi * a - g->sin_phi * b;
  if (dz) *dz = g->sin_phi * a + g->cos_phi * b;
}

inline int DWQB_Intersect_Straight_Faces(const DWQB_LineGeometry* a, double c_a,
                                         const DWQB_LineGeometry* b, double c_b, double* x0,
                                         double* x1) {
  if (!a || !b || a->n >= 1 || b->n >= 1) return 0;
  // P_a(s) = P_a(0) + s dP_a, likewise b.
  double ya, za, yb, zb, dya, dza, dyb, dzb;
  DWQB_Wall_Point(0.0, c_a, a, &ya, &za);
  DWQB_Wall_Point(0.0, c_b, b, &yb, &zb);
  DWQB_Wall_Derivative(0.0, c_a, a, &dya, &dza);
  DWQB_Wall_Derivative(0.0, c_b, b, &dyb, &dzb);
  const double det = -dya * dzb + dza * dyb;
  const double scale = std::fabs(dya * dzb) + std::fabs(dza * dyb);
  if (!(scale > 0.0 && std::fabs(det) > 1e-12 * scale)) return 0;
  const double ry = yb - ya, rz = zb - za;
  *x0 = (-ry * dzb + rz * dyb) / det;
  *x1 = (dya * rz - dza * ry) / det;
  return 1;
}
