// Tests of the reinforced-concrete section: the builder, the strain-dependent
// safety factor, the capacity and the required reinforcement, the command
// results with their point table, and the command interface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "kalkextr/xmasque/bemessung.h"
#include "kalkextr/xmasque/resultante.h"
#include "kalkextr/xmasque/stahlbeton.h"
#include "kalkextr/xmasque/stahl_linien.h"
#include "kalkextr/xmasque_fixture.h"

namespace {

// Concrete 0.3 x 0.5 ("B25") with two bars of 10 cm2 ("BSt 500 SA") at z = -0.2
// (or one at z = -0.2 and one at z = 0.2).
struct Section {
  Querschnitt* q;
  explicit Section(bool symmetric = false) {
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    const double by[2] = {-0.1, 0.1}, ba[2] = {1e-3, 1e-3};
    const double bz[2] = {-0.2, symmetric ? 0.2 : -0.2};
    const int bars = 2;
    q = New_Stahlbetonquerschnitt(1, 4, y, z, bars, by, bz, ba, Standard_Spannungsdehnungslinien("B25"),
                                  Standard_Spannungsdehnungslinien("BSt 500 SA"));
  }
  ~Section() { Free_Querschnitt(q); }
};

TEST(Stahlbeton, BuilderElements) {
  Section s;
  ASSERT_NE(s.q, nullptr);
  EXPECT_EQ(Count_Spannungsdehnungslinien(s.q), 2);
  EXPECT_EQ(Count_Querschnittsgruppen(s.q), 3);
  EXPECT_EQ(Count_Querschnittsknoten(s.q), 6);
  EXPECT_EQ(Count_Querschnittskanten(s.q), 4);
  EXPECT_STREQ(Get_Spannungsdehnungslinie(s.q, 0)->name, "B25");
  EXPECT_STREQ(Get_Spannungsdehnungslinie(s.q, 1)->name, "BSt 500 SA");
  // Two polygon points build no area group; a missing bar array is refused.
  const double y[4] = {0, 1, 1, 0}, z[4] = {0, 0, 1, 1};
  Querschnitt* two = New_Stahlbetonquerschnitt(2, 2, y, z, 0, nullptr, nullptr, nullptr, nullptr,
                                               nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(Count_Querschnittsgruppen(two), 0);
  EXPECT_EQ(Count_Spannungsdehnungslinien(two), 2);
  Free_Querschnitt(two);
  EXPECT_EQ(New_Stahlbetonquerschnitt(3, 0, nullptr, nullptr, 1, nullptr, z, z, nullptr, nullptr),
            nullptr);
  // A polygon without its concrete line is refused too.
  EXPECT_EQ(New_Stahlbetonquerschnitt(3, 4, z, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr),
            nullptr);
}

TEST(Stahlbeton, SafetyFactorFollowsTheSteelStrain) {
  xmtest::Model m;
  m.Points(m.Builtin("BSt 500 SA"), {0.0, 0.0, 1e-3});
  struct Case {
    double eps, gamma;
  } cases[] = {{5.0, 1.75}, {3.0, 1.75}, {1.5, 2.1 - 1.5 * 0.35 / 3.0}, {0.0, 2.1}, {-0.5, 2.1}};
  for (const Case& c : cases) {
    const Dehnungsebene p = {0.0, c.eps, 0.0, 0.0};
    double g = 0.0;
    ASSERT_EQ(Calc_Sicherheitsbeiwert(m.q, &p, 0.0, &g, nullptr), 1);
    EXPECT_NEAR(g, c.gamma, 1e-12) << c.eps;
  }
  const Dehnungsebene p = {0.0, 1.0, 0.0, 0.0};
  double g = 0.0;
  Calc_Sicherheitsbeiwert(m.q, &p, 1.5, &g, nullptr);
  EXPECT_EQ(g, 1.5);
}

TEST(Stahlbeton, CapacityInCompressionAndTheCommand) {
  Section s(true);
  // Uniform -2 mm/m: concrete 17500 * 0.15, bars 500000 * 2 / 2.5 * 2e-3.
  const double Nu = -(17500.0 * 0.15 + 400000.0 * 2e-3);
  double S[4] = {-1000.0, 0.0, 0.0, 0.0};
  Befehlsergebnis r{};
  ASSERT_EQ(Calc_Befehl_Tragfaehigkeit(s.q, S, &r), 1);
  EXPECT_NEAR(r.Feld(7), Nu / -1000.0, 0.002 * 3.4);
  EXPECT_NEAR(r.Feld(4), -1000.0, 2.0);
  EXPECT_NEAR(r.Feld(16), -2.0, 0.01);   // smallest concrete strain
  // Stresses and strains at the 4 corners and the 2 bars.
  EXPECT_NEAR(r.Feld(QBEFEHL_SPANNUNGEN), -17500.0, 100.0);
  EXPECT_NEAR(r.Feld(QBEFEHL_SPANNUNGEN + 4), -400000.0, 2000.0);
  EXPECT_NEAR(r.Feld(QBEFEHL_DEHNUNGEN + 5), -2.0, 0.01);
  EXPECT_EQ(r.Feld(QBEFEHL_DEHNUNGEN + 6), 0.0);
}

TEST(Stahlbeton, RequiredReinforcementCarriesGammaTimesTheForces) {
  Section s;
  for (int i = 1; i < Count_Querschnittsgruppen(s.q); ++i) {
    Gruppenparameter gp{1, 1.0};
    Swap_Querschnittsgruppe_Parameter(Get_Querschnittsgruppe(s.q, i), &gp);
  }
  const double S[4] = {0.0, -150.0, 0.0, 0.0};   // tension at the bars
  const Bemessungsvorgabe in = {0.0, 10.0, 2e-3, 0.0};
  Bemessungsergebnis b{};
  Calc_Bemessung(s.q, S, &in, nullptr, &b);
  ASSERT_EQ(b.code, QBEM_FOUND);
  EXPECT_GT(b.s, 0.0);
  EXPECT_LT(b.s, 10.0);
  Grenzzustand g{};
  ASSERT_EQ(Calc_Grenztragfaehigkeit(s.q, S, b.s, nullptr, &g, 0), 1);
  double gamma = 0.0;
  Calc_Sicherheitsbeiwert(s.q, &g.plane, 0.0, &gamma, nullptr);
  EXPECT_NEAR(g.factor / gamma, 1.0, 0.01);
  // The maximum factor too small: code 2, the state at the maximum.
  const Bemessungsvorgabe small = {0.0, 0.01, 2e-3, 0.0};
  Calc_Bemessung(s.q, S, &small, nullptr, &b);
  EXPECT_EQ(b.code, QBEM_NOT_ENOUGH);
  EXPECT_EQ(b.s, 0.01);
}

TEST(Stahlbeton, InnerForcesAndLeverArm) {
  // -3.5 at the top fibre (z = 0.25), 5 mm/m at the bars (z = -0.2): the
  // direction -90 degrees measures along -z.
  Section s;
  const double in[3] = {-M_PI / 2.0, -3.5, 5.0};
  Befehlsergebnis r{};
  ASSERT_EQ(Calc_Befehl_Innere_Kraefte(s.q, in, 0x20, &r), 1);
  const double x = 3.5 / 8.5 * 0.45;
  EXPECT_NEAR(r.Feld(4), 2e-3 * 500000.0, 1e-6);        // both bars yield
  EXPECT_NEAR(r.Feld(6), -0.2, 1e-12);
  EXPECT_NEAR(r.Feld(7), -17.0 / 21.0 * 17500.0 * 0.3 * x, 0.01);   // alpha = 0.8095
  EXPECT_NEAR(r.Feld(10), r.Feld(9) + 0.2, 1e-12);        // lever arm between the points
  EXPECT_GT(r.Feld(9), 0.25 - x / 2.0);                   // the block's centroid lies high
  EXPECT_NEAR(r.Feld(11), x, 1e-9);                        // depth of the compressed zone
  EXPECT_NEAR(r.Feld(12), 0.45, 1e-12);                    // effective depth
  for (int f = 14; f <= 17; ++f) EXPECT_EQ(r.Feld(f), 0.0);
}

TEST(Stahlbeton, PointTableEndsAtItsLastField) {
  // Nine circles give 9 x 32 = 288 points, more than the table holds.
  xmtest::Model m;
  Spannungsdehnungslinie* l = m.Builtin("BSt 500 SA");
  for (int i = 0; i < 9; ++i) m.Circle(l, 0.1 * i, 0.0, 0.01);
  Befehlsergebnis r;
  std::memset(&r, 0, sizeof(r));
  const Dehnungsebene p = {0.0, 1.0, 0.0, 0.0};
  EXPECT_EQ(Fill_Befehl_Spannungen(m.q, &p, &r), 0);
  EXPECT_EQ(r.v[534], 0.0);   // nothing beyond the table
  EXPECT_NEAR(r.Feld(QBEFEHL_DEHNUNGEN + 255), 1.0, 1e-12);
  // Eight circles fit exactly.
  xmtest::Model e;
  Spannungsdehnungslinie* le = e.Builtin("BSt 500 SA");
  for (int i = 0; i < 8; ++i) e.Circle(le, 0.1 * i, 0.0, 0.01);
  EXPECT_EQ(Fill_Befehl_Spannungen(e.q, &p, &r), 1);
}

TEST(Stahlbeton, CommandInterface) {
  Befehlsergebnis r;
  const double in[6] = {0.0, -3.5, 2.0, 0.0, 0.0, 0.0};
  Release_Aktueller_Querschnitt();
  EXPECT_EQ(Calc_Aktueller_Querschnitt(1, in, &r), 1);
  for (double v : r.v) ASSERT_EQ(v, 0.0);
  Section s;
  ASSERT_EQ(Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, s.q, 1, 0), 1);
  // Command 1: -3.5 at the concrete's top fibre, 2 at the bars (90 degrees: along z).
  const double bend[6] = {90.0, -3.5, 2.0, 0.0, 0.0, 0.0};
  EXPECT_EQ(Calc_Aktueller_Querschnitt(1, bend, &r), 1);
  EXPECT_NEAR(r.Feld(9), 90.0, 1e-9);
  EXPECT_NEAR(r.Feld(16), -3.5, 1e-9);
  EXPECT_NEAR(r.Feld(18), 2.0, 1e-9);
  EXPECT_NE(r.Feld(4), 0.0);
  // Unknown command: all zero.
  EXPECT_EQ(Calc_Aktueller_Querschnitt(9, in, &r), 1);
  EXPECT_EQ(r.Feld(9), 0.0);
  // Forces about the reference point reach the commands about the centroid.
  const double y[4] = {-0.09, 0.11, 0.11, -0.09}, z[4] = {-0.18, -0.18, 0.22, 0.22};
  Querschnitt* off = New_Stahlbetonquerschnitt(5, 4, y, z, 0, nullptr, nullptr, nullptr,
                                               Standard_Spannungsdehnungslinien("B25"), nullptr);
  Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, off, 0, 1);
  const double n[6] = {-100.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  EXPECT_EQ(Calc_Aktueller_Querschnitt(2, n, &r), 1);
  EXPECT_EQ(r.Feld(1), -100.0);
  EXPECT_NEAR(r.Feld(2), 2.0, 1e-12);    // My - zS N with zS = 0.02
  EXPECT_NEAR(r.Feld(3), -1.0, 1e-12);   // Mz + yS N with yS = 0.01
  EXPECT_NEAR(r.Feld(4), -100.0, 0.01);  // the state found carries the forces
  EXPECT_NEAR(r.Feld(5), 2.0, 0.01);
  EXPECT_NEAR(r.Feld(21), 0.01, 1e-12);
  EXPECT_EQ(Release_Aktueller_Querschnitt(), 1);
  EXPECT_EQ(Release_Aktueller_Querschnitt(), 0);
  Free_Querschnitt(off);
}

}  // namespace
