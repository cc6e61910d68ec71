// Tests of the integration kernels through the section values of small
// models: rectangles, reversed outlines, holes, circles, points, rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/xmasque/integration.h"
#include "kalkextr/xmasque/querschnitt_zustand.h"
#include "kalkextr/xmasque/querschnittswerte.h"
#include "kalkextr/xmasque_fixture.h"

namespace {

TEST(Querschnittswerte, Rectangle) {
  xmtest::Model m;
  m.Rect(m.Builtin("B25"), 0.3, 0.5);
  Querschnittswerte v;
  ASSERT_EQ(Calc_Querschnittswerte(m.q, QWERTE_ALL, 0, &v), 1);
  EXPECT_NEAR(v.A, 0.15, 1e-14);
  EXPECT_NEAR(v.ys, 0.0, 1e-14);
  EXPECT_NEAR(v.zs, 0.0, 1e-14);
  EXPECT_NEAR(v.I1, 0.3 * 0.125 / 12.0, 1e-14);  // Iy = 0.003125
  EXPECT_NEAR(v.I2, 0.5 * 0.027 / 12.0, 1e-14);  // Iz = 0.001125
  EXPECT_NEAR(v.phi, 0.0, 1e-14);
  // Depth 1: area and centroid only.
  ASSERT_EQ(Calc_Querschnittswerte(m.q, QWERTE_ALL, 1, &v), 1);
  EXPECT_NEAR(v.A, 0.15, 1e-14);
  EXPECT_EQ(v.Szz, 0.0);
  EXPECT_EQ(v.I1, 0.0);
}

TEST(Querschnittswerte, ReversedOutlineAndHoles) {
  xmtest::Model m;
  m.Rect(m.Builtin("B25"), 0.3, 0.5, 0.0, 0.0, true);
  Querschnittswerte v;
  Calc_Querschnittswerte(m.q, QWERTE_ALL, 0, &v);
  EXPECT_NEAR(v.A, -0.15, 1e-14);
  // A positive outline with a hole given by factor -1.
  xmtest::Model h;
  Spannungsdehnungslinie* l = h.Builtin("B25");
  h.Rect(l, 1.0, 1.0, 0.5, 0.5);
  Querschnittsgruppe* hole = h.Rect(l, 0.2, 0.2, 0.7, 0.5);
  Gruppenparameter gp{0, -1.0};
  Swap_Querschnittsgruppe_Parameter(hole, &gp);
  Calc_Querschnittswerte(h.q, QWERTE_ALL, 0, &v);
  EXPECT_NEAR(v.A, 0.96, 1e-14);
  EXPECT_NEAR(v.ys, (0.5 - 0.04 * 0.7) / 0.96, 1e-14);
  EXPECT_NEAR(v.zs, 0.5, 1e-14);
}

TEST(Querschnittswerte, CircleAndPoints) {
  xmtest::Model m;
  Spannungsdehnungslinie* l = m.Builtin("B25");
  m.Circle(l, 0.4, -0.2, 0.1);
  Querschnittswerte v;
  Calc_Querschnittswerte(m.q, QWERTE_ALL, 0, &v);
  EXPECT_NEAR(v.A, M_PI * 0.01, 1e-14);
  EXPECT_NEAR(v.ys, 0.4, 1e-14);
  EXPECT_NEAR(v.zs, -0.2, 1e-14);
  EXPECT_NEAR(v.I1, M_PI * 1e-4 / 4.0, 1e-12);
  EXPECT_NEAR(v.I2, M_PI * 1e-4 / 4.0, 1e-12);
  // Radius -0.1 gives the negated values.
  xmtest::Model n;
  n.Circle(n.Builtin("B25"), 0.4, -0.2, -0.1);
  Calc_Querschnittswerte(n.q, QWERTE_ALL, 1, &v);
  EXPECT_NEAR(v.A, -M_PI * 0.01, 1e-14);
  EXPECT_NEAR(v.ys, 0.4, 1e-14);
  // Points: concrete and steel told apart by the mask.
  xmtest::Model p;
  p.Rect(p.Builtin("B25"), 0.3, 0.5);
  p.Points(p.Builtin("BSt 500 S"), {0.1, -0.2, 0.001, -0.1, -0.2, 0.001});
  Calc_Querschnittswerte(p.q, QWERTE_ONE_SIDED, 0, &v);
  EXPECT_NEAR(v.A, 0.15, 1e-14);
  EXPECT_NEAR(v.zs, 0.0, 1e-14);
  Calc_Querschnittswerte(p.q, QWERTE_TWO_SIDED_PLAIN, 0, &v);
  EXPECT_NEAR(v.A, 0.002, 1e-15);
  EXPECT_NEAR(v.zs, -0.2, 1e-14);
  EXPECT_NEAR(v.Szz, 0.002 * 0.04, 1e-15);
}

TEST(Querschnittswerte, TurnedRectangleKeepsPrincipalValues) {
  xmtest::Model m;
  const double a = M_PI / 6.0, c = std::cos(a), s = std::sin(a);
  std::vector<double> p;
  const double corners[4][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
  for (auto& k : corners) {
    p.push_back(k[0] * c - k[1] * s);
    p.push_back(k[0] * s + k[1] * c);
  }
  m.Polygon(m.Builtin("B25"), p);
  Querschnittswerte v;
  Calc_Querschnittswerte(m.q, QWERTE_ALL, 0, &v);
  EXPECT_NEAR(v.A, 0.15, 1e-14);
  EXPECT_NEAR(v.I1, 0.003125, 1e-14);
  EXPECT_NEAR(v.I2, 0.001125, 1e-14);
  EXPECT_NEAR(std::fabs(v.phi), M_PI / 6.0, 1e-12);
}

TEST(Integration, EdgesInOneZoneAndAcrossZones) {
  // A concrete rectangle 0 <= y' <= 0.5 under a plane compressed only on the
  // left: the tension part (no stress) contributes nothing.
  xmtest::Model m;
  Spannungsdehnungslinie* l = m.Line(xmtest::Typ(1), xmtest::Law(100, 0, -1, 0, -10, 1));
  Querschnittsgruppe* g = m.Rect(l, 0.5, 0.2, 0.25, 0.0);
  Update_Querschnitt(m.q, 0);
  // eps = -1 + 4 y': compression for y' < 0.25 (linear law, slope 100 per mm/m).
  l->zones.state = Dehnungsebene{0, -1.0, 4.0, 0};
  Querschnittsantwort acc{};
  ASSERT_EQ(Integriere_Gruppe(&l->zones, g, nullptr, 1.0, &acc, QMODE_TANGENT), 1);
  // N = int_0^0.25 100 (-1 + 4y) 0.2 dy = 20 * (-0.25 + 2 * 0.0625) = -2.5
  EXPECT_NEAR(acc.R[0], -2.5, 1e-12);
  // -int sigma y' dA = -20 * int_0^0.25 (-y + 4y^2) dy
  EXPECT_NEAR(acc.R[2], -20.0 * (-0.03125 + 4.0 * 0.015625 / 3.0), 1e-12);
  EXPECT_NEAR(acc.R[1], 0.0, 1e-12);
  // Tangent: dN/deps0 = E * compressed area = 100 * 0.05.
  EXPECT_NEAR(acc.K[0][0], 5.0, 1e-12);
  // A vertical edge (constant y') adds nothing.
  Querschnittsknoten* a = m.Node(0.1, 0.0);
  Querschnittsknoten* b = m.Node(0.1, 1.0);
  Update_Querschnitt(m.q, 0);
  Querschnittsantwort e{};
  Integriere_Kante(nullptr, &l->zones, a, b, 1.0, &e, QMODE_TANGENT);
  EXPECT_EQ(e.R[0], 0.0);
}

}  // namespace
