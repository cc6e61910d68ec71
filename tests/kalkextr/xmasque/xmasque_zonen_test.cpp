// Tests of the stress-strain shape functions, the zone tables built from the
// law parameters and options, and the stress-strain factors.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/xmasque/querschnitt_zustand.h"
#include "kalkextr/xmasque/spannungszonen.h"
#include "kalkextr/xmasque/stahl_linien.h"
#include "kalkextr/xmasque_fixture.h"

namespace {

using xmtest::Law;
using xmtest::Typ;

struct OwnedLine {
  Spannungsdehnungslinie* l;
  explicit OwnedLine(const Spannungsdehnungslinie* src) : l(Copy_Spannungsdehnungslinie(src)) {}
  OwnedLine(uint32_t type, const Spannungsdehnungsparameter& p)
      : l(New_Spannungsdehnungslinie(1, type, nullptr, &p)) {}
  ~OwnedLine() { Free_Spannungsdehnungslinie(l); }
  double Stress(double eps) const {
    double s = -1.0;
    EXPECT_EQ(Calc_Spannungsdehnungslinie_Spannung(l, eps, &s), 1);
    return s;
  }
};

TEST(Formfunktion, TableOfShapes) {
  struct Case {
    int code;
    double n, b, f, df;
  } cases[] = {
      {1, 1.5, 0, 1.5, 1.0},        // linear without cap
      {2, 1.5, 0, 0.75, -1.0},      // parabola falls again beyond 1
      {3, 1.5, 2, 1.0, 0.0},        // power form stays at 1
      {3, 0.5, 2, 0.75, 1.0},       // equals the parabola below 1
      {4, 0.0, 3, 0.0, 3.0},        // rational: slope b at 0
      {4, 0.5, 2, 0.75, 1.0},       // b = 2 is the parabola
      {5, 1.0, 0, 1.0, 0.0},
      {5, 0.5, 0, 1.5 / 2.125, 6.0 * 0.875 / (2.125 * 2.125)},
      {6, 1.0, 0, 1.0, 0.0},
      {6, 0.6, 0, 0.2, 0.75},
      {0, 0.3, 0, 0.0, 0.0},
      {-1, 0.3, 0, 0.0, 0.0},
      {9, 1.5, 2, 1.0, 0.0},        // unknown codes work as code 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_NEAR(Calc_Formfunktion(c.code, c.n, c.b), c.f, 1e-12);
    EXPECT_NEAR(Calc_Formfunktion_Ableitung(c.code, c.n, c.b), c.df, 1e-12);
  }
  // The circular shape grows without bound just below 1.
  EXPECT_GT(Calc_Formfunktion_Ableitung(6, 0.999999, 0), 500.0);
}

TEST(Zonentabelle, BuiltinB25HasThreeZones) {
  OwnedLine b25(Standard_Spannungsdehnungslinien("B25"));
  ASSERT_EQ(Calc_Spannungsdehnungszonen(b25.l, nullptr), 1);
  const Zonentabelle& t = b25.l->zones;
  ASSERT_EQ(t.count, 3);
  EXPECT_EQ(t.zones[0].shape, QFORM_CONSTANT);
  EXPECT_DOUBLE_EQ(t.zones[0].offset, -17500.0);
  EXPECT_DOUBLE_EQ(t.zones[0].upper, -2.0);
  EXPECT_EQ(t.zones[1].shape, QFORM_PARABOLA);
  EXPECT_DOUBLE_EQ(t.zones[1].origin, 0.0);
  EXPECT_DOUBLE_EQ(t.zones[1].scale, -17500.0);
  EXPECT_DOUBLE_EQ(t.zones[1].strain_scale, -0.5);
  EXPECT_DOUBLE_EQ(t.zones[1].parameter, 2.0);
  EXPECT_DOUBLE_EQ(t.zones[1].upper, 0.0);
  EXPECT_EQ(t.zones[2].shape, QFORM_CONSTANT);
  EXPECT_DOUBLE_EQ(t.zones[2].offset, 0.0);
  EXPECT_EQ(t.zones[2].upper, QS_BIG);
  // The parabola-rectangle law: -17500 * (1 - (1 - eps/-2)^2) and the plateau.
  EXPECT_NEAR(b25.Stress(-1.0), -17500.0 * 0.75, 1e-9);
  EXPECT_NEAR(b25.Stress(-3.0), -17500.0, 1e-9);
  EXPECT_NEAR(b25.Stress(1.0), 0.0, 1e-12);
}

TEST(Zonentabelle, BuiltinSteelHasThreeZones) {
  OwnedLine st(Standard_Spannungsdehnungslinien("BSt 500 S"));
  ASSERT_EQ(Calc_Spannungsdehnungszonen(st.l, nullptr), 1);
  const Zonentabelle& t = st.l->zones;
  ASSERT_EQ(t.count, 3);
  EXPECT_DOUBLE_EQ(t.zones[0].offset, -500000.0);
  EXPECT_DOUBLE_EQ(t.zones[0].upper, -2.381);
  EXPECT_EQ(t.zones[1].shape, QFORM_LINEAR);
  EXPECT_DOUBLE_EQ(t.zones[1].scale, 500000.0);
  EXPECT_DOUBLE_EQ(t.zones[1].strain_scale, 1.0 / 2.381);
  EXPECT_DOUBLE_EQ(t.zones[1].upper, 2.381);
  EXPECT_DOUBLE_EQ(t.zones[2].offset, 500000.0);
  EXPECT_EQ(t.zones[2].upper, QS_BIG);
  EXPECT_NEAR(st.Stress(-1.0), -500000.0 / 2.381, 1e-6);
  EXPECT_NEAR(st.Stress(7.0), 500000.0, 1e-9);
}

TEST(Zonentabelle, RigidPlasticLawHasTwoZonesWithJump) {
  OwnedLine rp(Typ(2), Law(100, 100, -1, 1, 5, 10000));
  ASSERT_EQ(Calc_Spannungsdehnungszonen(rp.l, nullptr), 1);
  const Zonentabelle& t = rp.l->zones;
  ASSERT_EQ(t.count, 2);
  EXPECT_DOUBLE_EQ(t.zones[0].upper, 0.0);
  EXPECT_DOUBLE_EQ(t.zones[0].offset, -100.0);
  EXPECT_DOUBLE_EQ(t.zones[0].stress_jump, 200.0);
  EXPECT_DOUBLE_EQ(t.zones[1].offset, 100.0);
  // A strain exactly on a bound belongs to the lower zone.
  EXPECT_DOUBLE_EQ(rp.Stress(0.0), -100.0);
  EXPECT_DOUBLE_EQ(rp.Stress(1e-12), 100.0);
}

TEST(Zonentabelle, ResidualStiffnessAddsSlopedZonesBeyondTheLimits) {
  OwnedLine st(Standard_Spannungsdehnungslinien("BSt 500 S"));
  Querschnittsoptionen o{QOPT_RESIDUAL_STIFFNESS, 0, 0.01};
  ASSERT_EQ(Calc_Spannungsdehnungszonen(st.l, &o), 1);
  const Zonentabelle& t = st.l->zones;
  ASSERT_EQ(t.count, 5);
  const double kr = 0.01 * 1000000.0 / 4.762;
  EXPECT_EQ(t.zones[0].shape, QFORM_LINEAR);
  EXPECT_DOUBLE_EQ(t.zones[0].upper, -5.0);
  EXPECT_DOUBLE_EQ(t.zones[0].scale, kr);
  EXPECT_EQ(t.zones[4].shape, QFORM_LINEAR);
  EXPECT_DOUBLE_EQ(t.zones[4].scale, kr);
  double s = 0.0, tg = 0.0;
  Calc_Zonen_Spannung(&t, 1.0, 6.0, &s, &tg);
  EXPECT_NEAR(s, 500000.0 + kr, 1e-6);
  EXPECT_NEAR(tg, kr, 1e-9);
  // Excluding two-sided lines leaves the plain table.
  o.flags |= QOPT_NO_RESIDUAL_TWO_SIDED;
  Calc_Spannungsdehnungszonen(st.l, &o);
  EXPECT_EQ(st.l->zones.count, 3);
}

TEST(Zonentabelle, PrestrainBlockAndItsSuppression) {
  Spannungsdehnungsparameter p = Law(17500, 0, -2, 0, -3.5, 2);
  p.epsV = 0.3;
  p.kappaV = 2.0;
  p.alphaV = 0.5;
  OwnedLine l(Typ(1), p);
  Calc_Spannungsdehnungszonen(l.l, nullptr);
  EXPECT_DOUBLE_EQ(l.l->zones.prestrain.eps0, 0.3);
  EXPECT_DOUBLE_EQ(l.l->zones.prestrain.kappa, 2.0);
  EXPECT_DOUBLE_EQ(l.l->zones.prestrain.angle, 0.5);
  Querschnittsoptionen o{QOPT_NO_LINE_PRESTRAIN, 0, 0.0};
  Calc_Spannungsdehnungszonen(l.l, &o);
  EXPECT_DOUBLE_EQ(l.l->zones.prestrain.eps0, 0.0);
  EXPECT_DOUBLE_EQ(l.l->zones.prestrain.kappa, 0.0);
}

TEST(Zonentabelle, KneeLawIsContinuousAndOdd) {
  // Law shape 5: E = 210000 (kN/m2 per mm/m), fy = 235000, fu = 360000 at 20 mm/m.
  Spannungsdehnungsparameter p = Law(360000, 235000, 20, 50, 100, 1, 210000);
  OwnedLine l(Typ(2, 5), p);
  ASSERT_EQ(Calc_Spannungsdehnungszonen(l.l, nullptr), 1);
  ASSERT_GT(l.l->zones.count, 3);
  const double ey = 235000.0 / 210000.0;
  EXPECT_NEAR(l.Stress(ey), 235000.0, 1e-6);
  EXPECT_NEAR(l.Stress(-ey), -235000.0, 1e-6);
  EXPECT_NEAR(l.Stress(20.0), 360000.0, 1e-6);
  EXPECT_NEAR(l.Stress(-20.0), -360000.0, 1e-6);
  EXPECT_NEAR(l.Stress(40.0), 360000.0, 1e-6);
  double last = -1e300;
  for (double e = -30.0; e <= 30.0; e += 0.01) {
    const double s = l.Stress(e);
    EXPECT_GE(s, last - 1e-6) << e;   // monotone, no jumps downwards
    EXPECT_NEAR(s, -l.Stress(-e), 1e-6) << e;
    last = s;
  }
}

TEST(Zonentabelle, RestrictKeepsTheTensionOrTheCompressionPart) {
  xmtest::Model m;
  Spannungsdehnungslinie* b25 = m.Builtin("B25");
  Spannungsdehnungslinie* st = m.Builtin("BSt 500 S");
  ASSERT_EQ(Restrict_Spannungsdehnungszonen(m.q, 1), 1);
  double s = 0.0;
  Calc_Zonen_Spannung(&b25->zones, 1.0, -3.0, &s, nullptr);
  EXPECT_EQ(s, 0.0);
  Calc_Zonen_Spannung(&st->zones, 1.0, 1.0, &s, nullptr);
  EXPECT_NEAR(s, 500000.0 / 2.381, 1e-6);
  Restrict_Spannungsdehnungszonen(m.q, 2);
  Calc_Zonen_Spannung(&st->zones, 1.0, 1.0, &s, nullptr);
  EXPECT_EQ(s, 0.0);
  Calc_Zonen_Spannung(&st->zones, 1.0, -3.0, &s, nullptr);
  EXPECT_EQ(s, -500000.0);
  Restrict_Spannungsdehnungszonen(m.q, 0);
  Calc_Zonen_Spannung(&st->zones, 1.0, 1.0, &s, nullptr);
  EXPECT_NEAR(s, 500000.0 / 2.381, 1e-6);
  EXPECT_TRUE(m.q->state & QSTATE_ZONES_VALID);
}

TEST(Zonentabelle, LookupAboveEveryBound) {
  Zonentabelle t{};
  t.count = 1;
  t.zones[0].upper = 1.0;
  t.zones[0].strain_scale = 1.0;
  t.zones[0].offset = 7.0;
  double s = 42.0, tg = 42.0;
  Calc_Zonen_Spannung(&t, 1.0, 2.0, &s, &tg);
  EXPECT_EQ(s, 42.0);   // untouched above the last bound
  EXPECT_EQ(tg, 42.0);
  Calc_Zonen_Spannung(&t, 2.0, 1.0, &s, &tg);
  EXPECT_EQ(s, 14.0);   // the weight multiplies, the bound is inclusive
}

TEST(Spannungsdehnungsfaktoren, CompressionFactorsScaleStrainStressAndTangent) {
  Spannungsdehnungsfaktoren saved;
  Get_Spannungsdehnungsfaktoren(&saved);
  Zonentabelle t{};
  t.count = 1;
  t.zones[0] = Spannungsdehnungszone{0, QS_BIG, 0, 0, 0, 5.0, 1.0, 1.0, QFORM_LINEAR};
  Spannungsdehnungsfaktoren f{0.0, 2.0, 0.5, 0.25, 1.0, 1.0, 1.0, 1, 0};
  Set_Spannungsdehnungsfaktoren(&f);
  double s = 0.0, tg = 0.0;
  Calc_Zonen_Spannung(&t, 1.0, -1.0, &s, &tg);
  EXPECT_DOUBLE_EQ(s, -5.0);   // 0.5 * sigma(-2) = 0.5 * -10
  EXPECT_DOUBLE_EQ(tg, 0.25 * 5.0);
  Calc_Zonen_Spannung(&t, 1.0, 1.0, &s, &tg);
  EXPECT_DOUBLE_EQ(s, 5.0);    // tension side without factors
  Set_Spannungsdehnungsfaktoren(&saved);
  EXPECT_TRUE(Spannungsdehnungsfaktoren_Off());
}

}  // namespace
