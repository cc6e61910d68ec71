// Tests of the line geometry kernels and the contour integrals of the
// thin-walled section: construction, wall points, inverse mapping, offset
// curve intersection, edge kernels and principal axes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kalkextr/dwqb/dwqb_contour.h"
#include "kalkextr/dwqb/dwqb_geom.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(DwqbLineGeometry, StraightWallPointsAndInverse) {
  DWQB_LineGeometry g;
  DWQB_Init_Line_Geometry(&g, 0, 0, 10, 0, 0.0, 2.0, 2.0);
  EXPECT_EQ(g.n, 0);
  EXPECT_DOUBLE_EQ(g.length, 10.0);
  EXPECT_DOUBLE_EQ(g.half_chord, 5.0);
  double y, z;
  DWQB_Wall_Point(1, 1, &g, &y, &z);
  EXPECT_DOUBLE_EQ(y, 10.0);
  EXPECT_DOUBLE_EQ(z, 1.0);
  DWQB_Wall_Point(-1, -1, &g, &y, &z);
  EXPECT_DOUBLE_EQ(y, 0.0);
  EXPECT_DOUBLE_EQ(z, -1.0);
  double s, c;
  DWQB_Wall_Coordinates(5, 0.5, &g, &s, &c);
  EXPECT_DOUBLE_EQ(s, 0.0);
  EXPECT_DOUBLE_EQ(c, 0.5);
}

TEST(DwqbLineGeometry, ArcConstructionAndApex) {
  // Half circle: sagitta 5 over the chord (0,0)-(10,0).
  DWQB_LineGeometry g;
  DWQB_Init_Line_Geometry(&g, 0, 0, 10, 0, 5.0, 1.0, 1.0);
  EXPECT_NEAR(g.alpha, kPi / 2, 1e-12);
  EXPECT_NEAR(g.R, 5.0, 1e-12);
  EXPECT_NEAR(g.m_y, 5.0, 1e-12);
  EXPECT_NEAR(g.m_z, 0.0, 1e-12);
  EXPECT_NEAR(g.length, 5.0 * kPi, 1e-12);
  EXPECT_EQ(g.n, 2 * static_cast<int>(kPi / 2 * DWQB_ARC_PIECES_PER_RADIAN));
  double y, z;
  DWQB_Wall_Point(0, 0, &g, &y, &z);
  EXPECT_NEAR(y, 5.0, 1e-12);
  EXPECT_NEAR(z, 5.0, 1e-12);
  // End points of the mid-line, and the left face lies outside the circle.
  DWQB_Wall_Point(-1, 0, &g, &y, &z);
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
  DWQB_Wall_Point(1, 0, &g, &y, &z);
  EXPECT_NEAR(y, 10.0, 1e-12);
  DWQB_Wall_Point(0, 1, &g, &y, &z);
  EXPECT_NEAR(z, 5.5, 1e-12);
  // Inverse mapping of a point of the wall, both bulge directions.
  for (double h : {5.0, -3.0}) {
    DWQB_Init_Line_Geometry(&g, 1, 2, 9, 6, h, 1.0, 3.0);
    for (double s0 : {-0.7, 0.0, 0.4}) {
      for (double c0 : {-1.0, 0.3, 1.0}) {
        DWQB_Wall_Point(s0, c0, &g, &y, &z);
        double s, c;
        DWQB_Wall_Coordinates(y, z, &g, &s, &c);
        EXPECT_NEAR(s, s0, 1e-10) << "h " << h;
        EXPECT_NEAR(c, c0, 1e-10) << "h " << h;
      }
    }
  }
}

TEST(DwqbLineGeometry, SagittaThresholdAndDegenerateLines) {
  DWQB_LineGeometry g;
  DWQB_Init_Line_Geometry(&g, 0, 0, 10, 0, 0.01, 1, 1);  // |h| <= 0.001 * chord
  EXPECT_EQ(g.n, 0);
  EXPECT_DOUBLE_EQ(g.R, 0.0);
  DWQB_Init_Line_Geometry(&g, 0, 0, 10, 0, 0.0101, 1, 1);
  EXPECT_GE(g.n, 1);
  DWQB_Init_Line_Geometry(&g, 3, 4, 3, 4, 1.0, 1, 1);  // coincident end nodes
  EXPECT_DOUBLE_EQ(g.length, 0.0);
  EXPECT_DOUBLE_EQ(g.cos_phi, 1.0);
  EXPECT_DOUBLE_EQ(g.sin_phi, 0.0);
  EXPECT_EQ(g.n, 0);
  EXPECT_DOUBLE_EQ(g.alpha, 0.0);
  // A thickness that falls to 0 at the end: c is 0 there.
  DWQB_Init_Line_Geometry(&g, 0, 0, 10, 0, 0.0, 2.0, 0.0);
  double s, c;
  DWQB_Wall_Coordinates(10, 0.3, &g, &s, &c);
  EXPECT_DOUBLE_EQ(s, 1.0);
  EXPECT_DOUBLE_EQ(c, 0.0);
  // Null geometries give zeros.
  double y = 7, z = 7;
  DWQB_Wall_Point(0.5, 1, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
}

TEST(DwqbLineGeometry, DerivativeMatchesDifferenceQuotient) {
  DWQB_LineGeometry gs, ga;
  DWQB_Init_Line_Geometry(&gs, 0, 0, 6, 8, 0.0, 1.0, 2.0);
  DWQB_Init_Line_Geometry(&ga, 0, 0, 6, 8, -2.5, 1.0, 2.0);
  for (const DWQB_LineGeometry* g : {&gs, &ga}) {
    for (double c : {-1.0, 0.0, 1.0}) {
      const double s = 0.3, e = 1e-6;
      double y1, z1, y2, z2, dy, dz;
      DWQB_Wall_Point(s - e, c, g, &y1, &z1);
      DWQB_Wall_Point(s + e, c, g, &y2, &z2);
      DWQB_Wall_Derivative(s, c, g, &dy, &dz);
      EXPECT_NEAR(dy, (y2 - y1) / (2 * e), 1e-6);
      EXPECT_NEAR(dz, (z2 - z1) / (2 * e), 1e-6);
    }
  }
}

TEST(DwqbIntersect, CrossingFacesAndParallelFaces) {
  DWQB_LineGeometry a, b;
  DWQB_Init_Line_Geometry(&a, 0, 0, 10, 0, 0.0, 2.0, 2.0);   // horizontal, t 2
  DWQB_Init_Line_Geometry(&b, 10, 0, 10, 10, 0.0, 2.0, 2.0);  // vertical, t 2
  // Left face of a (z = 1) against right face of b (y = 11)? Use b's left face y = 9.
  DWQB_Set_Intersect_Context(&a, 1.0, &b, 1.0);
  double x0 = 1.0, x1 = -1.0;
  ASSERT_EQ(DWQB_Intersect_Faces(&x0, &x1), 1);
  double y, z;
  DWQB_Wall_Point(x0, 1.0, &a, &y, &z);
  EXPECT_NEAR(y, 9.0, 1e-5);
  EXPECT_NEAR(z, 1.0, 1e-5);
  // Two parallel faces never meet.
  DWQB_LineGeometry p;
  DWQB_Init_Line_Geometry(&p, 0, 5, 10, 5, 0.0, 2.0, 2.0);
  DWQB_Set_Intersect_Context(&a, 1.0, &p, -1.0);
  x0 = 0.0;
  x1 = 0.0;
  EXPECT_EQ(DWQB_Intersect_Faces(&x0, &x1), 0);
}

TEST(DwqbIntersect, TaperedAndInclinedStraightFacesMeetInOnePoint) {
  // Faces of straight walls with varying thickness are straight lines: both
  // parameters found put the two face points on top of each other.
  DWQB_LineGeometry a, b;
  DWQB_Init_Line_Geometry(&a, 0, 0, 10, 4, 0.0, 1.0, 3.0);
  DWQB_Init_Line_Geometry(&b, 3, -5, 5, 8, 0.0, 2.0, 0.5);
  for (double ca : {-1.0, 1.0})
    for (double cb : {-1.0, 1.0}) {
      DWQB_Set_Intersect_Context(&a, ca, &b, cb);
      double x0 = 0.0, x1 = 0.0;
      ASSERT_EQ(DWQB_Intersect_Faces(&x0, &x1), 1) << ca << " " << cb;
      double ya, za, yb, zb;
      DWQB_Wall_Point(x0, ca, &a, &ya, &za);
      DWQB_Wall_Point(x1, cb, &b, &yb, &zb);
      EXPECT_NEAR(ya, yb, 1e-12);
      EXPECT_NEAR(za, zb, 1e-12);
    }
}

struct Polygon {
  const char* name;
  std::vector<std::pair<double, double>> pts;
};

DWQB_ContourIntegrals Integrate(const std::vector<std::pair<double, double>>& pts) {
  DWQB_ContourIntegrals rec{};
  int started = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    auto [y1, z1] = pts[i];
    auto [y2, z2] = pts[(i + 1) % pts.size()];
    DWQB_Add_Edge(&rec, &started, y1, z1, y2, z2);
  }
  return rec;
}

TEST(DwqbContour, RectangleGivesAllTenIntegralsAndExtents) {
  // 0 <= y <= 2, 0 <= z <= 3, counter-clockwise.
  std::vector<std::pair<double, double>> ccw = {{0, 0}, {2, 0}, {2, 3}, {0, 3}};
  const double expect[10] = {6, 6, 9, 8, 9, 18, 12, 12, 18, 40.5};
  DWQB_ContourIntegrals r = Integrate(ccw);
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(r.I[k], expect[k], 1e-12) << "integral " << k;
  EXPECT_EQ(r.y_min, 0.0);
  EXPECT_EQ(r.y_max, 2.0);
  EXPECT_EQ(r.z_min, 0.0);
  EXPECT_EQ(r.z_max, 3.0);
  std::vector<std::pair<double, double>> cw(ccw.rbegin(), ccw.rend());
  DWQB_ContourIntegrals rc = Integrate(cw);
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(rc.I[k], -expect[k], 1e-12) << "integral " << k;
  // The origin does not matter: the same rectangle shifted by (5, -4).
  std::vector<std::pair<double, double>> sh = {{5, -4}, {7, -4}, {7, -1}, {5, -1}};
  DWQB_ContourIntegrals rs = Integrate(sh);
  EXPECT_NEAR(rs.I[DWQB_CI_A], 6.0, 1e-12);
  EXPECT_NEAR(rs.I[DWQB_CI_Y], 6.0 * 6.0, 1e-12);
  EXPECT_NEAR(rs.I[DWQB_CI_Z], 6.0 * -2.5, 1e-12);
  // ∫z^3 over z in [-4,-1], width 2: 2 * (1 - 256)/4
  EXPECT_NEAR(rs.I[DWQB_CI_ZZZ], 2.0 * (1.0 - 256.0) / 4.0, 1e-9);
}

TEST(DwqbContour, QuadrilateralAreaAndFirstMoment) {
  DWQB_ContourIntegrals r = Integrate({{0.3, 0.1}, {4.2, 1.1}, {1.7, 3.9}, {-0.5, 2.2}});
  EXPECT_NEAR(r.I[DWQB_CI_A], 9.7, 1e-12);
  EXPECT_NEAR(r.I[DWQB_CI_Y], 15.362333, 5e-7);
}

TEST(DwqbContour, Y3KernelMatchesHalfSumForm) {
  const double y1 = 1.3, z1 = -0.4, y2 = -2.1, z2 = 2.7;
  const double ym = (y1 + y2) / 2, zm = (z1 + z2) / 2, dy = (y2 - y1) / 2, dz = (z2 - z1) / 2;
  EXPECT_NEAR(DWQB_Edge_Integral_Y3(y1, z1, y2, z2),
              0.4 * (ym * dz - dy * zm) * ym * (dy * dy + ym * ym), 1e-12);
  EXPECT_NEAR(DWQB_Edge_Integral_Z(0, y1, z1, y2, z2), (y1 * z2 - y2 * z1) / 2, 1e-15);
}

TEST(DwqbThinValues, PrincipalAxes) {
  // Symmetric: rectangle 2 x 3 at the origin corner.
  const double rect[6] = {6, 6, 9, 8, 9, 18};
  DWQB_ThinValues v;
  DWQB_Calc_Thin_Values(rect, &v);
  EXPECT_DOUBLE_EQ(v.y_S, 1.0);
  EXPECT_DOUBLE_EQ(v.z_S, 1.5);
  EXPECT_NEAR(v.I_yy, 2.0 * 27.0 / 12.0, 1e-12);
  EXPECT_NEAR(v.I_zz, 3.0 * 8.0 / 12.0, 1e-12);
  EXPECT_NEAR(v.I_yz, 0.0, 1e-12);
  EXPECT_EQ(v.alpha, 0.0);
  EXPECT_DOUBLE_EQ(v.I_eta, v.I_yy);
  EXPECT_DOUBLE_EQ(v.I_zeta, v.I_zz);

  // Moments about the centroid given directly (A = 1 at the origin):
  // I_yy = 2, I_zz = 8, I_yz = 2: principal axis beyond 45 degrees.
  const double skew[6] = {1, 0, 0, 8, 2, 2};
  DWQB_Calc_Thin_Values(skew, &v);
  EXPECT_GE(v.alpha, -kPi / 4);
  EXPECT_LE(v.alpha, kPi / 4);
  // I_eta belongs to the axis at angle alpha: evaluate the moment there.
  const double ca = std::cos(v.alpha), sa = std::sin(v.alpha);
  const double I_axis = v.I_yy * ca * ca + v.I_zz * sa * sa - 2 * v.I_yz * sa * ca;
  EXPECT_NEAR(v.I_eta, I_axis, 1e-12);
  EXPECT_NEAR(v.I_eta + v.I_zeta, 10.0, 1e-12);
  EXPECT_NEAR(v.I_eta * v.I_zeta, 2.0 * 8.0 - 4.0, 1e-12);
  // The opposite coupling keeps I_eta on the alpha axis as well.
  const double skew2[6] = {1, 0, 0, 2, 1.5, 8};
  DWQB_Calc_Thin_Values(skew2, &v);
  const double cb = std::cos(v.alpha), sb = std::sin(v.alpha);
  EXPECT_NEAR(v.I_eta, v.I_yy * cb * cb + v.I_zz * sb * sb - 2 * v.I_yz * sb * cb, 1e-12);
}

}  // namespace
