// Tests of the masque: a rolled I-section defined as a thin-walled section,
// rebuilt as a general cross-section model, and its plastic moment from the
// capacity search; the masque cache and its look-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/xmasque/grenzzustand.h"
#include "kalkextr/dwqb/masque.h"
#include "kalkextr/xmasque/querschnitt_zustand.h"
#include "kalkextr/xmasque/querschnittswerte.h"
#include "kalkextr/xmasque/resultante.h"

namespace {

// IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm; W_pl,y = 628 cm3 in the
// standard profile table), as five walls in cm.
constexpr double kH = 30.0, kB = 15.0, kTw = 0.71, kTf = 1.07, kR = 1.5, kWply = 628.0;

class Masque : public ::testing::Test {
 protected:
  void SetUp() override { Build(0.0, 0.0); }
  // The section with its web centre at (dy, dz).
  void Build(double dy, double dz) {
    DWQB_Reset_Section();
    const double zf = (kH - kTf) / 2.0;
    DWQB_Define_Node(1, dy - kB / 2, dz - zf);
    DWQB_Define_Node(2, dy, dz - zf);
    DWQB_Define_Node(3, dy + kB / 2, dz - zf);
    DWQB_Define_Node(4, dy - kB / 2, dz + zf);
    DWQB_Define_Node(5, dy, dz + zf);
    DWQB_Define_Node(6, dy + kB / 2, dz + zf);
    // Fillets of radius r at both sides of every joint between web and flange.
    const DWQB_LineData to_web{kTf, kTf, 0, 0, 0, 0, 0, kR, kR};
    const DWQB_LineData from_web{kTf, kTf, 0, 0, 0, kR, kR, 0, 0};
    const DWQB_LineData web{kTw, kTw, 0, 0, 0, kR, kR, kR, kR};
    DWQB_Define_Line(1, 0, 1, 2, &to_web);
    DWQB_Define_Line(2, 0, 2, 3, &from_web);
    DWQB_Define_Line(3, 0, 2, 5, &web);
    DWQB_Define_Line(4, 0, 4, 5, &to_web);
    DWQB_Define_Line(5, 0, 5, 6, &from_web);
    // The section calculation builds the result tree with the per-line
    // wall, outline and sectorial integrals the masque reads.
    testing::internal::CaptureStdout();
    status = DWQB_Calc_Section_Values();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);
    ASSERT_NE(DWQB_Get_Section()->result_root, nullptr);
    ASSERT_NEAR(DWQB_Get_Section()->shear_centre.y_M, dy, 1e-6);
    ASSERT_NEAR(DWQB_Get_Section()->shear_centre.z_M, dz, 1e-6);
  }
  void TearDown() override { DWQB_Reset_Section(); }
  int status = -1;
};

TEST_F(Masque, PlasticMomentOfARolledISection) {
  // S235 with 1.1: f_yd = 21.36 kN/cm2; nearly no hardening.
  const double fyd = 23.5 / 1.1;
  const DWQB_MasqueMaterial mat = {fyd, 21000.0, 150.0, 0.0001, 0.0};
  Querschnitt* q = DWQB_Get_Masque(&mat);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(Count_Querschnittsgruppen(q), 5);
  EXPECT_EQ(Count_Querschnittsknoten(q), Count_Querschnittskanten(q));
  Querschnittswerte v;
  Calc_Querschnittswerte(q, QWERTE_ALL, 0, &v);
  EXPECT_NEAR(v.A * 1e4, 53.8, 53.8 * 0.02);   // table: A = 53.8 cm2
  // Plastic moment about y: W_pl f_yd (cm3 * kN/cm2 = kNcm; the masque in kN and m).
  const double S[4] = {0.0, 100.0, 0.0, 0.0};
  Grenzzustand g{};
  ASSERT_EQ(Calc_Grenztragfaehigkeit(q, S, 1.0, nullptr, &g, 0), 1);
  const double Mpl = kWply * fyd / 100.0;   // kNm
  EXPECT_NEAR(g.R.My, Mpl, 0.02 * Mpl);
  EXPECT_NEAR(g.R.N, 0.0, 0.001 * Mpl);
}

TEST_F(Masque, CacheKeyAndLookups) {
  const DWQB_MasqueMaterial mat = {21.36, 21000.0, 150.0, 0.0001, 0.0};
  Querschnitt* a = DWQB_Get_Masque(&mat);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(DWQB_Get_Masque_Cached(), a);
  DWQB_MasqueMaterial same = mat;
  same.f_y += 5e-9;
  EXPECT_EQ(DWQB_Get_Masque(&same), a);
  // Each line's group and stress-strain line carry the line's number.
  Querschnittsgruppe* web = DWQB_Masque_Find(a, 3);
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->line->header.number, 3);
  EXPECT_STREQ(web->line->name, "DWQB");
  EXPECT_EQ(web->line->type, 2u);
  EXPECT_EQ(DWQB_Masque_Find(a, 42), nullptr);
  EXPECT_EQ(DWQB_Masque_Find(nullptr, 3), nullptr);
  // The residual stiffness ratio reaches the masque's options.
  DWQB_MasqueMaterial res = mat;
  res.r = 0.01;
  Querschnitt* b = DWQB_Get_Masque(&res);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->options.value, 0.01);
  EXPECT_TRUE(b->options.flags & 1);
  EXPECT_EQ(DWQB_Get_Masque(nullptr), nullptr);
}

TEST_F(Masque, FailedBuildIsNotRetriedForTheSameKey) {
  DWQB_ResultNode* root = DWQB_Get_Section()->result_root;
  DWQB_Get_Section()->result_root = nullptr;   // no calculation: the build fails
  const DWQB_MasqueMaterial mat = {30.0, 21000.0, 150.0, 0.0001, 0.0};
  EXPECT_EQ(DWQB_Get_Masque(&mat), nullptr);
  EXPECT_EQ(DWQB_Get_Section()->masque_failed[1], 1);
  DWQB_Get_Section()->result_root = root;
  EXPECT_EQ(DWQB_Get_Masque(&mat), nullptr);   // same key: answered at once
  DWQB_MasqueMaterial other = mat;
  other.f_y = 31.0;
  EXPECT_NE(DWQB_Get_Masque(&other), nullptr);
}

}  // namespace

namespace {

// Value of a group's prestrain plane at a point in cm, back in cm2.
double Plane_At(const Querschnittsgruppe* g, double y, double z) {
  const Vordehnungsebene& p = g->prestrain;
  return 1e4 * (p.eps0 + p.ky * 0.01 * y + p.kz * 0.01 * z);
}

TEST_F(Masque, WarpingPlanesFollowTheSectorialCoordinate) {
  const DWQB_MasqueMaterial mat = {23.5 / 1.1, 21000.0, 150.0, 0.0001, 0.0};
  Querschnitt* q = DWQB_Get_Masque(&mat);
  ASSERT_NE(q, nullptr);
  // About the shear centre (the middle of the web) omega = -y z on the
  // flanges and 0 on the web; at the flange tips |omega| = b h_m / 4.
  const double zf = (kH - kTf) / 2.0;
  const double tip = kB * 2.0 * zf / 4.0;
  struct Tip { int line; double y, z; };
  const Tip tips[] = {{1, -kB / 2, -zf}, {2, kB / 2, -zf}, {4, -kB / 2, zf}, {5, kB / 2, zf}};
  for (const Tip& t : tips) {
    SCOPED_TRACE(t.line);
    const Querschnittsgruppe* g = DWQB_Masque_Find(q, t.line);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->prestrain.flags & QVORDEHNUNG_ACTIVE);
    const double expected = -t.y * t.z;
    EXPECT_NEAR(Plane_At(g, t.y, t.z), expected, 0.1 * tip);
    // Zero where the flange meets the web.
    EXPECT_NEAR(Plane_At(g, 0.0, t.z), 0.0, 0.05 * tip);
  }
  // Left and right half of a flange carry one plane; the two flanges
  // opposite gradients.
  const double k1 = DWQB_Masque_Find(q, 1)->prestrain.ky, k2 = DWQB_Masque_Find(q, 2)->prestrain.ky;
  const double k4 = DWQB_Masque_Find(q, 4)->prestrain.ky, k5 = DWQB_Masque_Find(q, 5)->prestrain.ky;
  EXPECT_GT(k1, 0.0);
  EXPECT_NEAR(k2, k1, 0.02 * k1);
  EXPECT_NEAR(k4, -k1, 0.02 * k1);
  EXPECT_NEAR(k5, -k1, 0.02 * k1);
  const Querschnittsgruppe* web = DWQB_Masque_Find(q, 3);
  EXPECT_NEAR(Plane_At(web, 0.0, -zf), 0.0, 0.02 * tip);
  EXPECT_NEAR(Plane_At(web, 0.0, zf), 0.0, 0.02 * tip);
}

TEST_F(Masque, WarpingPlanesCarryTheWarpingConstant) {
  // The planes, fitted line by line and scaled, keep the integral of the
  // warping ordinate squared: int p^2 dA over the masque equals C_M.  The
  // channel has its shear centre outside the web, so the warping ordinate
  // must be taken about it with the line's own reference point.
  const DWQB_MasqueMaterial mat = {23.5 / 1.1, 21000.0, 150.0, 0.0001, 0.0};
  auto Ipp_Of_Masque = [&]() {
    Querschnitt* q = DWQB_Get_Masque(&mat);
    EXPECT_NE(q, nullptr);
    if (!q) return 0.0;
    const uint32_t saved = Get_Querschnitt_Global_Flags();
    Set_Querschnitt_Global_Flags(saved | QGLOBAL_PRESTRAIN);
    Querschnittswerte v{};
    Calc_Querschnittswerte(q, QWERTE_ALL, 0, &v);
    Set_Querschnitt_Global_Flags(saved);
    return v.Ipp * 1e12;   // m6 -> cm6
  };
  const double C_I = DWQB_Get_Section()->shear_centre.C_M;
  ASSERT_GT(C_I, 0.0);
  EXPECT_NEAR(Ipp_Of_Masque(), C_I, 0.03 * C_I);

  // Channel: web along z at y = 2, centred at z = 3, flanges towards +y,
  // walls without fillets.
  DWQB_Reset_Section();
  const double b = 10.0, h = 20.0, tf = 1.2, tw = 0.8, zc = 3.0;
  DWQB_Define_Node(1, 2.0 + b, zc - h / 2);
  DWQB_Define_Node(2, 2.0, zc - h / 2);
  DWQB_Define_Node(3, 2.0, zc + h / 2);
  DWQB_Define_Node(4, 2.0 + b, zc + h / 2);
  DWQB_Define_Straight_Line(1, 1, 2, tf);
  DWQB_Define_Straight_Line(2, 2, 3, tw);
  DWQB_Define_Straight_Line(3, 3, 4, tf);
  testing::internal::CaptureStdout();
  const int st = DWQB_Calc_Section_Values();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(st, 0);
  const DWQB_ShearCentreValues& sc = DWQB_Get_Section()->shear_centre;
  ASSERT_LT(sc.y_M, 2.0);   // outside the web, away from the flanges
  ASSERT_NEAR(sc.z_M, zc, 1e-6);
  ASSERT_GT(sc.C_M, 0.0);
  EXPECT_NEAR(Ipp_Of_Masque(), sc.C_M, 0.03 * sc.C_M);
}

TEST_F(Masque, PlasticBimomentOfARolledISection) {
  const double fyd = 23.5 / 1.1;
  const DWQB_MasqueMaterial mat = {fyd, 21000.0, 150.0, 0.0001, 0.0};
  // A bimoment alone: each flange reaches its plastic moment about its own
  // weak axis, f_yd t_f b^2 / 4, the two opposite, at the lever arm h_m.
  // The same section away from the origin gives the same capacity: the
  // warping ordinate is taken about the shear centre.
  const double hm = kH - kTf;
  const double Bpl = fyd * kTf * kB * kB / 4.0 * hm / 1e4;   // kNcm2 -> kNm2
  const double offsets[][2] = {{0.0, 0.0}, {6.0, -9.0}};
  for (const auto& off : offsets) {
    SCOPED_TRACE(off[1]);
    Build(off[0], off[1]);
    Querschnitt* q = DWQB_Get_Masque(&mat);
    ASSERT_NE(q, nullptr);
    // The warping planes count while the prestrain word is on and the
    // model applies its groups' planes.
    Querschnittsoptionen o{};
    Get_Querschnitt_Options(q, &o);
    o.flags |= QOPT_GROUP_PRESTRAIN;
    Set_Querschnitt_Options(q, &o);
    const uint32_t saved = Get_Querschnitt_Global_Flags();
    Set_Querschnitt_Global_Flags(saved | QGLOBAL_PRESTRAIN);
    for (const double sign : {1.0, -1.0}) {
      SCOPED_TRACE(sign);
      const double S[4] = {0.0, 0.0, 0.0, sign};
      Grenzzustand g{};
      EXPECT_EQ(Calc_Grenztragfaehigkeit(q, S, 1.0, nullptr, &g, 0), 1);
      EXPECT_NEAR(g.R.X, sign * Bpl, 0.03 * Bpl);
      EXPECT_NEAR(g.factor, Bpl, 0.03 * Bpl);
      // No normal force and no bending moment come with it (with N = 0
      // the moments do not depend on the reference point).
      EXPECT_NEAR(g.R.N, 0.0, 1e-6);
      EXPECT_NEAR(g.R.My, 0.0, 1e-6);
      EXPECT_NEAR(g.R.Mz, 0.0, 1e-6);
    }
    Set_Querschnitt_Global_Flags(saved);
  }
}

}  // namespace
