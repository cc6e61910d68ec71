// Tests of group prestrain planes in the resultants and the equilibrium
// solve: the fourth resultant X, its tangent entries against difference
// quotients, and a four-unknown solve that meets a target X.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/xmasque/gleichgewicht.h"
#include "kalkextr/xmasque/querschnitt_zustand.h"
#include "kalkextr/xmasque/resultante.h"
#include "kalkextr/xmasque_fixture.h"

namespace {

constexpr double kE = 30000.0;

class Prestrain : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = Get_Querschnitt_Global_Flags();
    Set_Querschnitt_Global_Flags(QGLOBAL_PRESTRAIN);
    Spannungsdehnungslinie* l =
        m.Line(xmtest::Typ(2), xmtest::Law(kE * 100, kE * 100, -100, 100, 1000, 1));
    Querschnittsgruppe* a = m.Rect(l, 0.2, 0.4, 0.0, 0.0);
    Querschnittsgruppe* b = m.Rect(l, 0.2, 0.1, 0.3, 0.1);
    const Vordehnungsebene pa{0.2, 1.5, -0.5, QVORDEHNUNG_ACTIVE};
    const Vordehnungsebene pb{-0.1, 0.0, 2.0, QVORDEHNUNG_ACTIVE};
    Set_Querschnittsgruppe_Vordehnung(a, &pa);
    Set_Querschnittsgruppe_Vordehnung(b, &pb);
    Querschnittsoptionen o{QOPT_GROUP_PRESTRAIN, 0, 0.0};
    Set_Querschnitt_Options(m.q, &o);
  }
  void TearDown() override { Set_Querschnitt_Global_Flags(saved); }
  xmtest::Model m;
  uint32_t saved = 0;
};

TEST_F(Prestrain, TangentEntriesMatchDifferenceQuotients) {
  ASSERT_EQ(Update_Querschnitt(m.q, 0), 1);
  EXPECT_EQ(Has_Querschnitt_Vordehnung(m.q), 1);
  const double x0[4] = {-0.3, 0.8, 1.2, 0.7};   // eps0, kappa_y, kappa_z, w
  auto plane = [](const double* x) {
    return Dehnungsebene{std::atan2(x[2], x[1]), x[0], std::hypot(x[1], x[2]), x[3]};
  };
  const Dehnungsebene p = plane(x0);
  Querschnittsantwort k;
  ASSERT_EQ(Calc_Querschnitt_Steifigkeit(m.q, &p, 1.0, &k), 1);
  EXPECT_NE(k.R[3], 0.0);
  for (int j = 0; j < 4; ++j) {
    double xp[4], xm[4];
    for (int i = 0; i < 4; ++i) xp[i] = xm[i] = x0[i];
    const double h = 1e-5;
    xp[j] += h;
    xm[j] -= h;
    Resultante rp, rm;
    const Dehnungsebene pp = plane(xp), pm = plane(xm);
    Calc_Querschnitt_Resultante(m.q, &pp, 1.0, &rp);
    Calc_Querschnitt_Resultante(m.q, &pm, 1.0, &rm);
    const double d[4] = {(rp.N - rm.N) / (2 * h), (rp.My - rm.My) / (2 * h),
                         (rp.Mz - rm.Mz) / (2 * h), (rp.X - rm.X) / (2 * h)};
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(k.K[j][c], d[c], 1e-5 * (std::fabs(d[c]) + 100.0)) << j << " " << c;
  }
}

TEST_F(Prestrain, FourUnknownEquilibriumMeetsTheTarget) {
  const Dehnungsebene p = {0.4, -0.2, 0.9, 0.5};
  Resultante r;
  ASSERT_EQ(Calc_Querschnitt_Resultante(m.q, &p, 1.0, &r), 1);
  const double S[4] = {r.N, r.My, r.Mz, r.X};
  Gleichgewichtslage g{};
  ASSERT_EQ(Calc_Dehnungsebene_Gleichgewicht(m.q, S, nullptr, 1.0, &g, 0), 1);
  EXPECT_NEAR(g.plane.w, 0.5, 1e-3);
  EXPECT_NEAR(g.plane.eps0, -0.2, 1e-3);
  EXPECT_NEAR(g.plane.kappa, 0.9, 1e-3);
  // With prestrain switched off globally the fourth unknown stays 0.
  Set_Querschnitt_Global_Flags(0);
  const double S3[4] = {r.N, r.My, r.Mz, 0.0};
  ASSERT_EQ(Calc_Dehnungsebene_Gleichgewicht(m.q, S3, nullptr, 1.0, &g, 0), 1);
  EXPECT_EQ(g.plane.w, 0.0);
}

}  // namespace
