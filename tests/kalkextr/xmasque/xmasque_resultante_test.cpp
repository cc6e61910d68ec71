// Tests of the section resultants and the tangent stiffness: elastic closed
// forms, the tangent against difference quotients, reinforcement scaling,
// reference lines, resultant factors, tension and compression parts.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/xmasque/resultante.h"
#include "kalkextr/xmasque_fixture.h"

namespace {

constexpr double kE = 30000.0;   // modulus of the linear test law

Spannungsdehnungsparameter Linear_Law() {
  // Two-sided linear law: betaD = betaZ = E * 10 reached at -10 / 10 mm/m.
  return xmtest::Law(kE * 10.0, kE * 10.0, -10.0, 10.0, 100.0, 1.0);
}

TEST(Resultante, ElasticRectangle) {
  xmtest::Model m;
  m.Rect(m.Line(xmtest::Typ(2), Linear_Law()), 0.3, 0.5, 0.1, 0.2);
  Resultante r;
  // Uniform strain: N = E eps0 A, moments of N about the origin.
  const Dehnungsebene u = {0.0, -0.5, 0.0, 0.0};
  ASSERT_EQ(Calc_Querschnitt_Resultante(m.q, &u, 1.0, &r), 1);
  EXPECT_NEAR(r.N, kE * -0.5 * 0.15, 1e-9);
  EXPECT_NEAR(r.My, r.N * 0.2, 1e-9);
  EXPECT_NEAR(r.Mz, -r.N * 0.1, 1e-9);
  // Curvature about y (gradient along z): My = E kappa Iy about the centroid.
  const double iy = 0.3 * 0.125 / 12.0;
  const Dehnungsebene b = {M_PI / 2.0, -0.2 * 2.0, 2.0, 0.0};   // zero strain at z = 0.2
  Calc_Querschnitt_Resultante(m.q, &b, 1.0, &r);
  EXPECT_NEAR(r.N, 0.0, 1e-9);
  EXPECT_NEAR(r.My, kE * 2.0 * iy, 1e-9);
  EXPECT_NEAR(r.Mz, 0.0, 1e-9);
  EXPECT_EQ(m.q->ref.alpha, 0.0);   // the turned system was put back
}

TEST(Resultante, NegativeCurvatureIsTheTurnedPlane) {
  // A plane handed in with kappa < 0 is integrated as (angle + pi, |kappa|).
  xmtest::Model m;
  m.Rect(m.Builtin("B25"), 0.3, 0.5);
  m.Points(m.Builtin("BSt 500 S"), {0.1, -0.2, 5e-4});
  const Dehnungsebene neg = {0.3, -0.5, -6.0, 0.0}, pos = {0.3 + M_PI, -0.5, 6.0, 0.0};
  Resultante a, b;
  ASSERT_EQ(Calc_Querschnitt_Resultante(m.q, &neg, 1.0, &a), 1);
  ASSERT_EQ(Calc_Querschnitt_Resultante(m.q, &pos, 1.0, &b), 1);
  EXPECT_NEAR(a.N, b.N, 1e-9);
  EXPECT_NEAR(a.My, b.My, 1e-9);
  EXPECT_NEAR(a.Mz, b.Mz, 1e-9);
  EXPECT_LT(b.N, -100.0);
}

TEST(Resultante, TangentMatchesDifferenceQuotients) {
  // Concrete with bars, a plane in a general direction.
  xmtest::Model m;
  m.Rect(m.Builtin("B25"), 0.3, 0.5);
  m.Points(m.Builtin("BSt 500 S"), {0.1, -0.2, 5e-4, -0.1, -0.2, 5e-4, 0.1, 0.2, 3e-4});
  m.Circle(m.Builtin("BSt 500 S"), -0.1, 0.2, 0.01);
  const double x0[3] = {-0.8, 1.5, 4.0};   // eps0, kappa_y, kappa_z
  auto plane = [](const double* x) {
    return Dehnungsebene{std::atan2(x[2], x[1]), x[0], std::hypot(x[1], x[2]), 0.0};
  };
  Querschnittsantwort k;
  const Dehnungsebene p = plane(x0);
  ASSERT_EQ(Calc_Querschnitt_Steifigkeit(m.q, &p, 1.0, &k), 1);
  for (int j = 0; j < 3; ++j) {
    double xp[3] = {x0[0], x0[1], x0[2]}, xm[3] = {x0[0], x0[1], x0[2]};
    const double h = 1e-5;
    xp[j] += h;
    xm[j] -= h;
    Resultante rp, rm;
    const Dehnungsebene pp = plane(xp), pm = plane(xm);
    Calc_Querschnitt_Resultante(m.q, &pp, 1.0, &rp);
    Calc_Querschnitt_Resultante(m.q, &pm, 1.0, &rm);
    const double d[3] = {(rp.N - rm.N) / (2 * h), (rp.My - rm.My) / (2 * h),
                         (rp.Mz - rm.Mz) / (2 * h)};
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(k.K[j][c], d[c], 1e-4 * (std::fabs(d[c]) + 10.0)) << j << " " << c;
  }
}

TEST(Resultante, ReinforcementFactorReferenceLineAndResultantFactors) {
  xmtest::Model m;
  Querschnittsgruppe* bars = m.Points(m.Builtin("BSt 500 S"), {0.0, 0.1, 1e-3});
  const Dehnungsebene p = {0.0, 1.0, 0.0, 0.0};
  Resultante full, half;
  Calc_Querschnitt_Resultante(m.q, &p, 1.0, &full);
  Calc_Querschnitt_Resultante(m.q, &p, 0.5, &half);
  EXPECT_EQ(half.N, full.N);   // mode 0: x has no effect
  Gruppenparameter gp{1, 1.0};
  Swap_Querschnittsgruppe_Parameter(bars, &gp);
  Calc_Querschnitt_Resultante(m.q, &p, 0.5, &half);
  EXPECT_NEAR(half.N, 0.5 * full.N, 1e-12);
  // A line referring to itself is integrated once.
  Set_Spannungsdehnungslinie_Bezug(bars->line, bars->line, 1.0);
  Calc_Querschnitt_Resultante(m.q, &p, 1.0, &half);
  EXPECT_NEAR(half.N, full.N, 1e-12);
  Set_Spannungsdehnungslinie_Bezug(bars->line, nullptr, -1.0);
  // Factors (1, 0, 0, 1): moments vanish, their paired tangent entries are 1e-6.
  EXPECT_EQ(Get_Resultanten_Faktoren(nullptr), nullptr);
  const double f[4] = {1.0, 0.0, 0.0, 1.0};
  Set_Resultanten_Faktoren(f);
  Querschnittsantwort k;
  const Dehnungsebene b = {0.3, 0.5, 2.0, 0.0};
  Calc_Querschnitt_Steifigkeit(m.q, &b, 1.0, &k);
  EXPECT_EQ(k.R[1], 0.0);
  EXPECT_EQ(k.R[2], 0.0);
  EXPECT_EQ(k.K[1][2], 1e-6);
  EXPECT_EQ(k.K[2][1], 1e-6);
  double out[4];
  EXPECT_EQ(Get_Resultanten_Faktoren(out), out);
  Set_Resultanten_Faktoren(nullptr);
  EXPECT_EQ(Get_Resultanten_Faktoren(out), nullptr);
}

TEST(Resultante, TensionAndCompressionParts) {
  // Concrete alone in compression: no tension part.
  xmtest::Model conc;
  conc.Rect(conc.Builtin("B25"), 0.3, 0.5);
  double out[6];
  const Dehnungsebene c = {0.0, -1.0, 0.0, 0.0};
  ASSERT_EQ(Calc_Zug_Druck_Resultanten(conc.q, &c, 1.0, out), 1);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
  EXPECT_NEAR(out[3], -17500.0 * 0.75 * 0.15, 1e-9);
  // Bending with a bar at z = -0.2 strained 2 mm/m: the bar's linear zone
  // reaches into tension, the concrete's compression zones do not.
  xmtest::Model m;
  m.Rect(m.Builtin("B25"), 0.3, 0.5);
  m.Points(m.Builtin("BSt 500 S"), {0.0, -0.2, 1e-3});
  const Dehnungsebene t = {-M_PI / 2.0, 0.0, 10.0, 0.0};
  Calc_Zug_Druck_Resultanten(m.q, &t, 1.0, out);
  EXPECT_NEAR(out[0], 2.0 * 500000.0 / 2.381 * 1e-3, 1e-9);
  EXPECT_NEAR(out[1], 0.0, 1e-12);
  EXPECT_NEAR(out[2], -0.2, 1e-12);
  EXPECT_LT(out[3], 0.0);
  EXPECT_GT(out[5], 0.0);   // the compressed concrete lies above
  // The full tables are back afterwards.
  Resultante r;
  Calc_Querschnitt_Resultante(m.q, &c, 1.0, &r);
  EXPECT_NEAR(r.N, -17500.0 * 0.75 * 0.15 - 500000.0 / 2.381 * 1e-3, 1e-9);
}

}  // namespace
