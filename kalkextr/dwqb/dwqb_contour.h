// dwqb_contour.h - exact area integrals over a closed polygonal contour and
// the centroid, second moments and principal axes derived from them.
//
// Each directed edge P1 -> P2 contributes the integral of a monomial over the
// triangle (origin, P1, P2), signed like that triangle's area; summed over a
// closed contour the terms give the exact integral over the enclosed region
// (positive for a counter-clockwise contour), independent of the origin.
#pragma once

// Ten area integrals and the extents of the edge end points.
struct DWQB_ContourIntegrals {
  // A, Iy, Iz, Iyy, Iyz, Izz, Iyyy, Iyyz, Iyzz, Izzz  (I* = integral of the product)
  double I[10];
  double y_min, y_max, z_min, z_max;
};

// Indices into DWQB_ContourIntegrals::I.
enum {
  DWQB_CI_A = 0, DWQB_CI_Y, DWQB_CI_Z, DWQB_CI_YY, DWQB_CI_YZ, DWQB_CI_ZZ,
  DWQB_CI_YYY, DWQB_CI_YYZ, DWQB_CI_YZZ, DWQB_CI_ZZZ
};

// Centroid, moments and principal axes of a thin-walled section.
struct DWQB_ThinValues {
  double A;
  double y_S, z_S;        // centroid
  double S_y, S_z;        // integral of y, of z (about the origin)
  double S_zz, S_yy, S_yz;  // integral of z^2, y^2, yz (about the origin)
  double I_yy;            // integral of (z - z_S)^2
  double I_zz;            // integral of (y - y_S)^2
  double I_yz;            // integral of (y - y_S)(z - z_S)
  double alpha;           // principal axis angle in [-pi/4, pi/4]
  double I_eta;           // about the principal axis at angle alpha
  double I_zeta;          // about the other principal axis
};

// Edge terms of the integral of z^a (a 0..3), y z^a (a 0..2), y^2 z^a (a 0..1)
// and y^3 over the triangle (origin, P1, P2).
double DWQB_Edge_Integral_Z(int a, double y1, double z1, double y2, double z2);
double DWQB_Edge_Integral_YZ(int a, double y1, double z1, double y2, double z2);
double DWQB_Edge_Integral_Y2Z(int a, double y1, double z1, double y2, double z2);
double DWQB_Edge_Integral_Y3(double y1, double z1, double y2, double z2);

// Adds the directed edge to rec; *started says whether the extents have been
// begun (the first edge starts them and sets the flag).
void DWQB_Add_Edge(DWQB_ContourIntegrals* rec, int* started, double y1, double z1, double y2,
                   double z2);

// The edge terms of DWQB_Add_Edge before their fixed divisors
// (DWQB_EDGE_DIVISOR).
constexpr double DWQB_EDGE_DIVISOR[10] = {2.0, 6.0, 6.0, 24.0, 24.0, 24.0,
                                          120.0, 120.0, 120.0, 120.0};
inline void DWQB_Edge_Terms(double y1, double z1, double y2, double z2, double t[10]) {
  const double D = y1 * z2 - y2 * z1;
  const double yy = y1 * y1 + y1 * y2 + y2 * y2, zz = z1 * z1 + z1 * z2 + z2 * z2;
  t[DWQB_CI_A] = D;
  t[DWQB_CI_Y] = D * (y1 + y2);
  t[DWQB_CI_Z] = D * (z1 + z2);
  t[DWQB_CI_YY] = D * (2.0 * yy);
  t[DWQB_CI_YZ] = D * (2.0 * y1 * z1 + y1 * z2 + y2 * z1 + 2.0 * y2 * z2);
  t[DWQB_CI_ZZ] = D * (2.0 * zz);
  t[DWQB_CI_YYY] = D * (6.0 * (y1 + y2) * (y1 * y1 + y2 * y2));
  t[DWQB_CI_YYZ] = D * (6.0 * y2 * y2 * z2 + 2.0 * y2 * y2 * z1 + 4.0 * y1 * y2 * (z1 + z2) +
                        2.0 * y1 * y1 * z2 + 6.0 * y1 * y1 * z1);
  t[DWQB_CI_YZZ] = D * (6.0 * z2 * z2 * y2 + 2.0 * z2 * z2 * y1 + 4.0 * z1 * z2 * (y1 + y2) +
                        2.0 * z1 * z1 * y2 + 6.0 * z1 * z1 * y1);
  t[DWQB_CI_ZZZ] = D * (6.0 * (z1 + z2) * (z1 * z1 + z2 * z2));
}

// sums: A, integral of y, z, y^2, yz, z^2.  Fills out (cleared first).
void DWQB_Calc_Thin_Values(const double sums[6], DWQB_ThinValues* out);
