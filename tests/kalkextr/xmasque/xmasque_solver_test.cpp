// Tests of the strain-plane solves: equilibrium for given forces, the
// ultimate plane in a load direction, the domain-form solve and the capacity
// factor, against closed forms of elastic and rigid-plastic rectangles.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/xmasque/dehnungszustand.h"
#include "kalkextr/xmasque/gleichgewicht.h"
#include "kalkextr/xmasque/grenzzustand.h"
#include "kalkextr/xmasque/resultante.h"
#include "kalkextr/xmasque_fixture.h"

namespace {

constexpr double kE = 30000.0;

// Elastic rectangle b x h = 0.3 x 0.5 centred at (0.1, 0.2).
struct ElasticRectangle : ::testing::Test {
  xmtest::Model m;
  void SetUp() override {
    m.Rect(m.Line(xmtest::Typ(2), xmtest::Law(kE * 100, kE * 100, -100, 100, 1000, 1)), 0.3, 0.5,
           0.1, 0.2);
  }
};

TEST_F(ElasticRectangle, EquilibriumPlaneForGivenForces) {
  const double A = 0.15, Iy = 0.3 * 0.125 / 12.0, Iz = 0.5 * 0.027 / 12.0;
  struct Case {
    double N, My, Mz;   // about the centroid
  } cases[] = {{-100.0, 0.0, 0.0}, {0.0, 20.0, 0.0}, {50.0, -10.0, 6.0}, {0.0, 0.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    // Forces about the model's origin.
    const double S[4] = {c.N, c.My + 0.2 * c.N, c.Mz - 0.1 * c.N, 0.0};
    Gleichgewichtslage g{};
    ASSERT_EQ(Calc_Dehnungsebene_Gleichgewicht(m.q, S, nullptr, 1.0, &g, 0), 1);
    EXPECT_EQ(g.status, 0);
    EXPECT_GE(g.plane.angle, 0.0);
    EXPECT_LT(g.plane.angle, 2.0 * M_PI);
    // eps at the centroid = N / (E A); gradients from M = E kappa I.
    double e = 0.0;
    Calc_Dehnung_At(m.q, &g.plane, 0.1, 0.2, &e);
    const double tol = 1e-3 * (std::fabs(c.N) + std::fabs(c.My) + std::fabs(c.Mz) + 1.0) / (kE * 0.001);
    EXPECT_NEAR(e, c.N / (kE * A), tol);
    const double kz = g.plane.kappa * std::sin(g.plane.angle);
    const double ky = g.plane.kappa * std::cos(g.plane.angle);
    EXPECT_NEAR(kz, c.My / (kE * Iy), tol / 0.01);
    EXPECT_NEAR(ky, -c.Mz / (kE * Iz), tol / 0.01);
    EXPECT_EQ(g.plane.w, 0.0);
  }
}

TEST_F(ElasticRectangle, GivenStartPlaneIsUsed) {
  const double S[4] = {-100.0, -20.0, 10.0, 0.0};
  Gleichgewichtslage g{};
  g.plane = {0.0, -100.0 / (kE * 0.15), 0.0, 0.0};
  ASSERT_EQ(Calc_Dehnungsebene_Gleichgewicht(m.q, S, nullptr, 1.0, &g, 1), 1);
  Resultante r;
  Calc_Querschnitt_Resultante(m.q, &g.plane, 1.0, &r);
  EXPECT_NEAR(r.N, -100.0, 0.01);
  EXPECT_NEAR(r.My, -20.0, 0.01);
  EXPECT_NEAR(r.Mz, 10.0, 0.01);
}

// Rigid-plastic steel rectangle b x h: f b h^2 / 4 in bending, f b h in compression.
struct RigidPlasticRectangle : ::testing::Test {
  static constexpr double f = 235000.0, b = 0.2, h = 0.4;
  xmtest::Model m;
  void SetUp() override {
    m.Rect(m.Line(xmtest::Typ(2), xmtest::Law(f, f, -1.0, 1.0, 5.0, 10000.0)), b, h);
  }
};

TEST_F(RigidPlasticRectangle, CapacityInPureBendingAndCompression) {
  struct Case {
    double N, My, Mz, expected_N, expected_My, expected_Mz;
  } cases[] = {
      {0.0, 100.0, 0.0, 0.0, f * b * h * h / 4.0, 0.0},
      {0.0, -100.0, 0.0, 0.0, -f * b * h * h / 4.0, 0.0},
      {0.0, 0.0, 50.0, 0.0, 0.0, f * h * b * b / 4.0},
      {-1000.0, 0.0, 0.0, -f * b * h, 0.0, 0.0},
      {1000.0, 0.0, 0.0, f * b * h, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.N << " " << c.My << " " << c.Mz);
    const double S[4] = {c.N, c.My, c.Mz, 0.0};
    Grenzzustand g{};
    ASSERT_EQ(Calc_Grenztragfaehigkeit(m.q, S, 1.0, nullptr, &g, 0), 1);
    const double tol = 0.005 * (f * b * h * h / 4.0);
    EXPECT_NEAR(g.R.N, c.expected_N, 0.005 * f * b * h);
    EXPECT_NEAR(g.R.My, c.expected_My, tol);
    EXPECT_NEAR(g.R.Mz, c.expected_Mz, tol);
    const double mag = std::fabs(c.N) + std::fabs(c.My) + std::fabs(c.Mz);
    const double cap = std::fabs(c.expected_N) + std::fabs(c.expected_My) + std::fabs(c.expected_Mz);
    EXPECT_NEAR(g.factor, cap / mag, 0.005 * cap / mag);
  }
}

TEST(Grenzbereich, StartValues) {
  // Symmetric concrete section with bars top and bottom.
  xmtest::Model m;
  m.Rect(m.Builtin("B25"), 0.3, 0.5);
  m.Points(m.Builtin("BSt 500 SA"), {0.0, -0.2, 1e-3, 0.0, 0.2, 1e-3});
  struct Case {
    double N, My, t;
  } cases[] = {{-1000.0, 0.0, 1.0}, {1000.0, 0.0, 20.0}, {0.0, 0.0, 16.0}};
  for (const Case& c : cases) {
    const double S[4] = {c.N, c.My, 0.0, 0.0};
    double st[2] = {-1, -1};
    ASSERT_EQ(Estimate_Start_Grenzbereich(m.q, S, 1.0, 0.0, 0.0, st), 1);
    EXPECT_NEAR(st[1], c.t, 1e-12) << c.N;
    EXPECT_GE(st[1], 0.0);
    EXPECT_LE(st[1], 33.0);
  }
  // The domain-form solve in pure bending: the resultant points along S.
  const double S[4] = {0.0, 50.0, 0.0, 0.0};
  Grenzbereichszustand d{};
  ASSERT_EQ(Calc_Grenztragfaehigkeit_Bereich(m.q, S, 1.0, nullptr, &d, 0), 1);
  EXPECT_GT(d.factor, 1.0);
  EXPECT_NEAR(d.R.N / d.R.My, 0.0, 1e-3);
  EXPECT_GE(d.theta, 0.0);
  EXPECT_LT(d.theta, 2.0 * M_PI);
}

}  // namespace
