// Tests of the reference system and model state, strain extremes, edge-strain
// and strain-domain planes, the limit-strain hull, the strain utilisation,
// the neutral axis and the polar forms and transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/xmasque/dehnungsextreme.h"
#include "kalkextr/xmasque/dehnungshuelle.h"
#include "kalkextr/xmasque/dehnungszustand.h"
#include "kalkextr/xmasque/polarform.h"
#include "kalkextr/xmasque/querschnitt_zustand.h"
#include "kalkextr/xmasque_fixture.h"

namespace {

void Expect_Plane(const Dehnungsebene& p, double angle, double eps0, double kappa,
                  double tol = 1e-12) {
  EXPECT_NEAR(p.angle, angle, tol);
  EXPECT_NEAR(p.eps0, eps0, tol);
  EXPECT_NEAR(p.kappa, kappa, tol);
}

TEST(Bezugssystem, InversionAndNodeUpdate) {
  xmtest::Model m;
  ASSERT_EQ(Set_Querschnitt_Dehnungsebene(m.q, 1.0, 2.0, M_PI / 2.0, 1), 1);
  EXPECT_NEAR(m.q->ref.y0, -2.0, 1e-15);
  EXPECT_NEAR(m.q->ref.z0, 1.0, 1e-15);
  EXPECT_NEAR(m.q->ref.alpha, -M_PI / 2.0, 1e-15);
  Set_Querschnitt_Dehnungsebene(m.q, 0.0, 0.0, 0.3, 1);
  EXPECT_EQ(m.q->ref.alpha, -0.3);
  // Applying the inversion twice gives the system back.
  Bezugssystem b = {0.4, -0.7, 1.1}, c, d;
  Invert_Bezugssystem(&b, &c, 1);
  Invert_Bezugssystem(&c, &d, 1);
  EXPECT_NEAR(d.y0, 0.4, 1e-15);
  EXPECT_NEAR(d.z0, -0.7, 1e-15);
  EXPECT_NEAR(d.alpha, 1.1, 1e-15);
  // Nodes follow at the update; the same system twice does not recompute.
  Querschnittsknoten* n = m.Node(1.0, 0.0);
  Set_Querschnitt_Dehnungsebene(m.q, 0.0, 0.0, M_PI / 2.0, 0);
  Update_Querschnitt(m.q, 0);
  EXPECT_NEAR(n->y1, 0.0, 1e-15);
  EXPECT_NEAR(n->z1, -1.0, 1e-15);
  n->y1 = 99.0;
  Set_Querschnitt_Dehnungsebene(m.q, 0.0, 0.0, M_PI / 2.0, 0);
  Update_Querschnitt(m.q, 0);
  EXPECT_EQ(n->y1, 99.0);
}

TEST(Querschnittszustand, LimitStrainsOptionsAndPrestrainCheck) {
  xmtest::Model steel;
  steel.Builtin("BSt 500 SA");
  Update_Querschnitt(steel.q, 0);
  const double s[5] = {0, -25, 25, -25, 25};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(steel.q->limits[i], s[i]);
  xmtest::Model conc;
  conc.Builtin("C30/37");
  Update_Querschnitt(conc.q, 0);
  const double c[5] = {0, -3.5, -2, -3.5, -2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(conc.q->limits[i], c[i]);
  // The same options keep the zone tables valid, other options do not.
  Querschnittsoptionen o{};
  Set_Querschnitt_Options(conc.q, &o);
  EXPECT_TRUE(conc.q->state & QSTATE_ZONES_VALID);
  o.value = 0.5;
  Set_Querschnitt_Options(conc.q, &o);
  EXPECT_FALSE(conc.q->state & QSTATE_ZONES_VALID);
  // Prestrain planes: an active plane of zeros is stored as zeros; the check
  // notes active planes even with the global switch off.
  const uint32_t saved = Get_Querschnitt_Global_Flags();
  Set_Querschnitt_Global_Flags(QGLOBAL_PRESTRAIN);
  Querschnittsgruppe* g = conc.Rect(Get_Spannungsdehnungslinie(conc.q, 0), 1, 1);
  Vordehnungsebene zero{0, 0, 0, QVORDEHNUNG_ACTIVE};
  Set_Querschnittsgruppe_Vordehnung(g, &zero);
  EXPECT_EQ(g->prestrain.flags, 0);
  Vordehnungsebene p{0.1, 0.0, 0.2, QVORDEHNUNG_ACTIVE};
  Set_Querschnittsgruppe_Vordehnung(g, &p);
  EXPECT_EQ(g->prestrain.kz, 0.2);
  Set_Querschnitt_Global_Flags(0);
  Update_Querschnitt(conc.q, QSTATE_DERIVED_MASK);
  EXPECT_TRUE(conc.q->state & QSTATE_GROUP_PRESTRAIN);
  EXPECT_EQ(Has_Querschnitt_Vordehnung(conc.q), 0);
  EXPECT_EQ(Calc_Vordehnung_At_Point(&p, 1.0, 1.0), 0.0);
  Set_Querschnitt_Global_Flags(QGLOBAL_PRESTRAIN);
  EXPECT_EQ(Has_Querschnitt_Vordehnung(conc.q), 1);
  EXPECT_DOUBLE_EQ(Calc_Vordehnung_At_Point(&p, 1.0, 1.0), 0.3);
  Set_Querschnitt_Global_Flags(saved);
}

// Concrete rectangle y' in [-0.25, 0.25] with a steel point at y' = 0.2.
struct ConcreteAndSteel : ::testing::Test {
  xmtest::Model m;
  void SetUp() override {
    m.Rect(m.Builtin("B25"), 0.5, 0.3);
    m.Points(m.Builtin("BSt 500 SA"), {0.2, 0.0, 0.001});
  }
};

TEST_F(ConcreteAndSteel, StrainExtremes) {
  const Dehnungsebene p = {0.0, -1.0, 10.0, 0.0};
  Dehnungsextreme e;
  ASSERT_EQ(Calc_Querschnitt_Dehnungsextreme(m.q, &p, &e), 1);
  EXPECT_NEAR(e.min1, -3.5, 1e-12);
  EXPECT_NEAR(e.pos_min1, -0.25, 1e-12);
  EXPECT_NEAR(e.max1, 1.5, 1e-12);
  EXPECT_NEAR(e.pos_max1, 0.25, 1e-12);
  EXPECT_NEAR(e.min2, 1.0, 1e-12);
  EXPECT_NEAR(e.max2, 1.0, 1e-12);
  EXPECT_NEAR(e.pos_min2, 0.2, 1e-12);
  // kappa = 0: the strain eps0 everywhere; a turned plane restores the system.
  const Dehnungsebene flat = {0.7, -0.4, 0.0, 0.0};
  Calc_Querschnitt_Dehnungsextreme(m.q, &flat, &e);
  EXPECT_EQ(e.min1, -0.4);
  EXPECT_EQ(e.max2, -0.4);
  EXPECT_EQ(m.q->ref.alpha, 0.0);
}

TEST(Dehnungsextreme, FallbacksWhenAClassIsMissing) {
  xmtest::Model conc;
  conc.Rect(conc.Builtin("B25"), 0.5, 0.3);
  const Dehnungsebene p = {0.0, -1.0, 10.0, 0.0};
  Dehnungsextreme e;
  Calc_Querschnitt_Dehnungsextreme(conc.q, &p, &e);
  EXPECT_EQ(e.min2, e.min1);
  EXPECT_EQ(e.max2, e.max1);
  xmtest::Model none;
  none.Rect(none.Line(7, xmtest::Law(1, 1, -1, 1, 5, 1)), 1, 1);
  Calc_Querschnitt_Dehnungsextreme(none.q, &p, &e);
  EXPECT_EQ(e.min1, 0.0);
  EXPECT_EQ(e.max1, 0.0);
  EXPECT_EQ(e.min2, 0.0);
  EXPECT_EQ(e.max2, 0.0);
}

TEST_F(ConcreteAndSteel, DomainPlanes) {
  struct Case {
    double d, at_min1, at_max2;
  } cases[] = {{0, -2, -2}, {16, -3.5, 25}, {33, 25, 25}, {40, 25, 25}, {-3, -2, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    const Dehnungsbereich in = {0.0, c.d};
    Dehnungsebene p;
    ASSERT_EQ(Calc_Dehnungsbereich_Dehnungsebene(m.q, &in, &p), 1);
    EXPECT_NEAR(p.eps0 + p.kappa * -0.25, c.at_min1, 1e-12);
    EXPECT_NEAR(p.eps0 + p.kappa * 0.2, c.at_max2, 1e-12);
  }
  const Dehnungsbereich zero = {0.0, 0.0}, top = {0.0, 33.0};
  Dehnungsebene p;
  Calc_Dehnungsbereich_Dehnungsebene(m.q, &zero, &p);
  Expect_Plane(p, 0.0, -2.0, 0.0);
  Calc_Dehnungsbereich_Dehnungsebene(m.q, &top, &p);
  Expect_Plane(p, 0.0, 25.0, 0.0);
}

TEST_F(ConcreteAndSteel, EdgeStrainPlanesComeBackWithPositiveCurvature) {
  // The larger fibre from the steel: -3.5 at the concrete edge, 10 at the bar.
  const double in[3] = {0.0, -3.5, 10.0};
  Dehnungsebene p;
  ASSERT_EQ(Calc_Dehnungsebene_Randdehnungen(m.q, in, 0x20, &p), 1);
  double e = 0.0;
  Calc_Dehnung_At(m.q, &p, -0.25, 0.0, &e);
  EXPECT_NEAR(e, -3.5, 1e-12);
  Calc_Dehnung_At(m.q, &p, 0.2, 0.0, &e);
  EXPECT_NEAR(e, 10.0, 1e-12);
  // Decreasing strains give a negative curvature, turned into kappa >= 0.
  const double rev[3] = {0.0, 1.0, -1.0};
  ASSERT_EQ(Calc_Dehnungsebene_Randdehnungen(m.q, rev, QFASER_MAX_ONE_SIDED, &p), 1);
  EXPECT_GT(p.kappa, 0.0);
  EXPECT_NEAR(p.angle, M_PI, 1e-15);
  Calc_Dehnung_At(m.q, &p, -0.25, 0.0, &e);
  EXPECT_NEAR(e, 1.0, 1e-12);
  Calc_Dehnung_At(m.q, &p, 0.25, 0.0, &e);
  EXPECT_NEAR(e, -1.0, 1e-12);
}

TEST(Dehnungshuelle, PivotCAndDomainPlanes) {
  // Concrete from y' = 0 to 0.5 and a steel bar at y' = 0.05 (epsu 25).
  xmtest::Model m;
  m.Rect(m.Builtin("B25"), 0.5, 0.3, 0.25, 0.0);
  m.Points(m.Builtin("BSt 500 SA"), {0.05, 0.0, 0.001});
  ASSERT_EQ(Convex_Hull(m.q), 1);
  const auto* h = static_cast<const Dehnungshuelle*>(m.q->hull);
  ASSERT_EQ(h->ncomp, 3);
  EXPECT_NEAR(h->comp[1].x, 0.5 * 1.5 / 3.5, 1e-12);   // 0.2143
  EXPECT_EQ(h->comp[1].value, -2.0);
  EXPECT_EQ(h->comp[0].value, -3.5);
  EXPECT_EQ(h->comp[2].value, -3.5);
  EXPECT_EQ(h->comp_pivot, 1);
  Set_Querschnitt_Modus(m.q, 1);
  const Dehnungsbereich d0 = {0.0, 0.0}, d33 = {0.0, 33.0};
  Dehnungsebene p;
  ASSERT_EQ(Calc_Dehnungsbereich_Dehnungsebene(m.q, &d0, &p), 1);
  Expect_Plane(p, 0.0, -2.0, 0.0);
  ASSERT_EQ(Calc_Dehnungsbereich_Dehnungsebene(m.q, &d33, &p), 1);
  Expect_Plane(p, 0.0, 25.0, 0.0);
  EXPECT_TRUE(m.q->state & QSTATE_HULL_VALID);
  // Only steel: no concrete range, no pivot C, -25 at every node.
  xmtest::Model s;
  s.Points(s.Builtin("BSt 500 SA"), {0.0, 0.0, 0.001, 0.3, 0.0, 0.001});
  ASSERT_EQ(Convex_Hull(s.q), 1);
  h = static_cast<const Dehnungshuelle*>(s.q->hull);
  EXPECT_EQ(h->ncomp, 2);
  EXPECT_EQ(h->comp[0].value, -25.0);
  EXPECT_EQ(h->comp[1].value, -25.0);
}

TEST(Dehnungsausnutzung, CompressedConcreteAndSteel) {
  xmtest::Model m;
  m.Rect(m.Builtin("B25"), 0.5, 0.3);
  const Dehnungsebene p = {0.0, -2.0, 0.0, 0.0};
  Dehnungsausnutzung u;
  ASSERT_EQ(Calc_Dehnungsausnutzung(m.q, &p, &u), 1);
  EXPECT_NEAR(u.max, 1.0, 1e-12);
  EXPECT_NEAR(u.max2, 1.0, 1e-12);
  // -3.5 at the edge in bending also reaches the limit.
  const Dehnungsebene b = {0.0, -1.5, 8.0, 0.0};
  Calc_Dehnungsausnutzung(m.q, &b, &u);
  EXPECT_NEAR(u.max, 1.0, 1e-12);
  xmtest::Model s;
  s.Points(s.Builtin("BSt 500 SA"), {0.0, 0.0, 0.001, 0.3, 0.0, 0.001});
  const Dehnungsebene t = {0.0, 5.0, 50.0, 0.0};   // 20 at the second bar
  Calc_Dehnungsausnutzung(s.q, &t, &u);
  EXPECT_NEAR(u.max, 0.8, 1e-12);
  EXPECT_NEAR(u.min, -0.8, 1e-12);
}

TEST(Nulllinie, DirectionAndNearestPoint) {
  xmtest::Model m;
  double out[3];
  const Dehnungsebene a = {0.0, -1.0, 0.0, 0.0};
  ASSERT_EQ(Calc_Nulllinie(m.q, &a, out), 1);
  EXPECT_NEAR(out[0], M_PI / 2.0, 1e-15);
  EXPECT_EQ(out[1], 1e10);
  EXPECT_NEAR(out[2], 0.0, 1e-3);
  const Dehnungsebene b = {M_PI, 2.0, 1.0, 0.0};
  Calc_Nulllinie(m.q, &b, out);
  EXPECT_NEAR(out[0], 1.5 * M_PI, 1e-15);
  EXPECT_NEAR(out[1], 2.0, 1e-12);
  EXPECT_NEAR(out[2], 0.0, 1e-12);
  const Dehnungsebene c = {-2.0, 0.0, 0.0, 0.0};
  Calc_Nulllinie(m.q, &c, out);
  EXPECT_NEAR(out[0], -2.0 + 2.5 * M_PI, 1e-15);
  EXPECT_FALSE(std::isnan(out[1]));
}

TEST(Polarform, ResultantsPlanesAndShifts) {
  const Resultante r = {10.0, 0.0, -5.0, 0.0};
  PolarResultante p;
  ASSERT_EQ(Resultante_To_Polar(&r, &p), 1);
  EXPECT_NEAR(p.angle, 4.71238898038469, 1e-14);
  EXPECT_EQ(p.N, 10.0);
  EXPECT_EQ(p.M, 5.0);
  EXPECT_EQ(p.X, 0.0);
  Resultante back;
  Resultante_From_Polar(&p, &back);
  EXPECT_NEAR(back.My, 0.0, 1e-14);
  EXPECT_NEAR(back.Mz, -5.0, 1e-14);
  // Polar sum of opposite gradients.
  const Dehnungsebene a = {M_PI / 2, 1, 2, 0}, b = {-M_PI / 2, 1, 2, 0};
  Dehnungsebene s;
  Add_Dehnungsebenen(&a, &b, &s);
  EXPECT_NEAR(s.eps0, 2.0, 1e-15);
  EXPECT_NEAR(s.kappa, 0.0, 1e-14);
  // Moving the reference point by dy = 0.1 under N = -100.
  const Resultante n = {-100.0, 0.0, 0.0, 0.0};
  Resultante t;
  Transform_Resultante(&n, 0.1, 0.0, 0.0, &t, 0);
  EXPECT_NEAR(t.Mz, -10.0, 1e-12);
  // Transform and inverse with a turn give the resultant back.
  const Resultante g = {3.0, 4.0, -2.0, 1.0};
  Transform_Resultante(&g, 0.2, -0.3, 0.7, &t, 0);
  Transform_Resultante_Inverse(&t, 0.2, -0.3, 0.7, &back, 0);
  EXPECT_NEAR(back.My, 4.0, 1e-12);
  EXPECT_NEAR(back.Mz, -2.0, 1e-12);
  // A plane in a system shifted by 0.5 along y.
  const Dehnungsebene q = {0.0, 1.0, 2.0, 0.0};
  Dehnungsebene qs;
  Transform_Dehnungsebene(&q, 0.5, 0.0, 0.0, &qs, 0);
  EXPECT_NEAR(qs.eps0, 2.0, 1e-15);
}

}  // namespace
