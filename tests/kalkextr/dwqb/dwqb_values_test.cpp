// Tests of the section calculation of the thin-walled section: section
// values of rectangles, I-sections, channels, boxes and angles against
// closed-form thin-walled theory, the statuses, the result tree and the
// line integrals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"

namespace {

class DwqbValues : public ::testing::Test {
 protected:
  void SetUp() override { DWQB_Reset_Section(); }
  void TearDown() override { DWQB_Reset_Section(); }
  const DWQB_SectionValues& V() { return DWQB_Get_Section()->values; }
};

// Doubly symmetric I: flanges b x tf at z = +-hm/2, web tw between them.
void Build_I(double b, double hm, double tf, double tw) {
  DWQB_Define_Node(1, -b / 2, hm / 2);
  DWQB_Define_Node(2, 0, hm / 2);
  DWQB_Define_Node(3, b / 2, hm / 2);
  DWQB_Define_Node(4, -b / 2, -hm / 2);
  DWQB_Define_Node(5, 0, -hm / 2);
  DWQB_Define_Node(6, b / 2, -hm / 2);
  DWQB_Define_Straight_Line(1, 1, 2, tf);
  DWQB_Define_Straight_Line(2, 2, 3, tf);
  DWQB_Define_Straight_Line(3, 2, 5, tw);
  DWQB_Define_Straight_Line(4, 4, 5, tf);
  DWQB_Define_Straight_Line(5, 5, 6, tf);
}

TEST_F(DwqbValues, RectangleSectionValues) {
  // A single wall 20 high and 10 thick, centred at (5, 10).
  DWQB_Define_Node(1, 5, 0);
  DWQB_Define_Node(2, 5, 20);
  DWQB_Define_Straight_Line(1, 1, 2, 10.0);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  const DWQB_SectionValues& v = V();
  EXPECT_NEAR(v.A, 200.0, 1e-9);
  EXPECT_NEAR(v.y_S, 5.0, 1e-9);
  EXPECT_NEAR(v.z_S, 10.0, 1e-9);
  EXPECT_NEAR(v.I_mm, 10.0 * 20 * 20 * 20 / 12.0, 1e-6);  // 6666.67
  EXPECT_NEAR(v.I_nn, 20.0 * 10 * 10 * 10 / 12.0, 1e-6);  // 1666.67
  EXPECT_NEAR(v.alpha, 0.0, 1e-12);
  EXPECT_NEAR(v.W_eta_max, 666.6667, 1e-3);
  EXPECT_NEAR(v.W_eta_min, -666.6667, 1e-3);
  EXPECT_NEAR(v.y_min, 0.0, 1e-9);
  EXPECT_NEAR(v.y_max, 10.0, 1e-9);
  EXPECT_NEAR(v.z_max, 20.0, 1e-9);
  EXPECT_NEAR(v.t_max, 10.0, 1e-12);
  // One wall: shear centre at the centroid, no warping.
  EXPECT_NEAR(v.y_M, 5.0, 1e-9);
  EXPECT_NEAR(v.z_M, 10.0, 1e-9);
  EXPECT_NEAR(v.C_M, 0.0, 1e-6);
  // Shear deformation of a rectangular strip: A / K_vz is 5/6 of A.
  EXPECT_NEAR(v.K_vz, 1.2, 1e-6);
  EXPECT_NEAR(v.I_T, 20.0 * 1000.0 / 3.0, 1e-6);
}

TEST_F(DwqbValues, LinearThicknessOpenTorsionTerm) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_LineData d{1.0, 3.0, 0, 0, 0, 0, 0, 0, 0};
  DWQB_Define_Line(1, 0, 1, 2, &d);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  EXPECT_NEAR(DWQB_Result_Root()->I_T_open, 10.0 / 3.0 * 2.0 * (4.0 + 1.0), 1e-9);  // 33.33
  EXPECT_NEAR(V().I_T, 100.0 / 3.0, 1e-9);
  EXPECT_NEAR(V().A, 20.0, 1e-9);
}

TEST_F(DwqbValues, DoublySymmetricISection) {
  const double b = 20, hm = 30, tf = 1.5, tw = 1.0;
  Build_I(b, hm, tf, tw);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  const DWQB_SectionValues& v = V();
  // The area comes from the real outline: the web ends at the flange faces.
  EXPECT_NEAR(v.A, 2 * b * tf + (hm - tf) * tw, 1e-6);
  EXPECT_NEAR(v.y_M, v.y_S, 1e-6);
  EXPECT_NEAR(v.z_M, v.z_S, 1e-6);
  EXPECT_NEAR(v.C_M, tf * b * b * b * hm * hm / 24.0, 1e-6 * tf * b * b * b * hm * hm / 24.0);
  EXPECT_NEAR(v.I_T, (2 * b * tf * tf * tf + hm * tw * tw * tw) / 3.0, 1e-9);
  // omega at the flange tips about the shear centre: b hm / 4.
  EXPECT_NEAR(v.omega_max, b * hm / 4.0, 1e-6);
  EXPECT_NEAR(v.omega_min, -b * hm / 4.0, 1e-6);
  EXPECT_EQ(DWQB_Get_Section()->cell_count, 0);
}

TEST_F(DwqbValues, ChannelShearCentreAndWarping) {
  // Web along z at y = 0, flanges towards +y.
  const double b = 10, h = 20, tf = 1.2, tw = 0.8;
  DWQB_Define_Node(1, b, h / 2);
  DWQB_Define_Node(2, 0, h / 2);
  DWQB_Define_Node(3, 0, -h / 2);
  DWQB_Define_Node(4, b, -h / 2);
  DWQB_Define_Straight_Line(1, 1, 2, tf);
  DWQB_Define_Straight_Line(2, 2, 3, tw);
  DWQB_Define_Straight_Line(3, 3, 4, tf);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  const DWQB_SectionValues& v = V();
  const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
  EXPECT_NEAR(v.y_M, -e, 1e-6);
  EXPECT_NEAR(v.z_M, 0.0, 1e-9);
  // Warping constant of a channel (mid-line model).
  const double CM = tf * b * b * b * h * h / 12.0 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
  EXPECT_NEAR(v.C_M, CM, 1e-6 * CM);
  // The relation between the two warping constants holds about the centroid
  // of the mid-line model, on which the warping values are computed.
  const DWQB_ThinValues* thin = DWQB_Section_Thin_Values();
  EXPECT_NEAR(v.C_S,
              v.C_M + (v.y_M - thin->y_S) * v.I_omega_z + (thin->z_S - v.z_M) * v.I_omega_y,
              1e-6 * CM);
}

TEST_F(DwqbValues, ClosedBoxTorsionAndWarpingFree) {
  struct Case {
    double b, h, t_flange, t_web;
  };
  const Case cases[] = {{20, 20, 1.0, 1.0}, {30, 20, 1.5, 0.8}};
  for (const Case& c : cases) {
    DWQB_Reset_Section();
    DWQB_Define_Node(1, 0, 0);
    DWQB_Define_Node(2, c.b, 0);
    DWQB_Define_Node(3, c.b, c.h);
    DWQB_Define_Node(4, 0, c.h);
    DWQB_Define_Straight_Line(1, 1, 2, c.t_flange);
    DWQB_Define_Straight_Line(2, 2, 3, c.t_web);
    DWQB_Define_Straight_Line(3, 3, 4, c.t_flange);
    DWQB_Define_Straight_Line(4, 4, 1, c.t_web);
    ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
    const DWQB_SectionValues& v = V();
    const double Am = c.b * c.h;
    const double ring = 2 * c.b / c.t_flange + 2 * c.h / c.t_web;
    const double open = (2 * c.b * std::pow(c.t_flange, 3) + 2 * c.h * std::pow(c.t_web, 3)) / 3;
    EXPECT_NEAR(v.I_T, 4 * Am * Am / ring + open, 1e-6 * v.I_T) << c.b;
    EXPECT_EQ(DWQB_Get_Section()->cell_count, 1);
    EXPECT_NEAR(v.y_M, c.b / 2, 1e-6);
    EXPECT_NEAR(v.z_M, c.h / 2, 1e-6);
    if (c.b == c.h && c.t_flange == c.t_web) {
      EXPECT_NEAR(v.C_M, 0.0, 1e-6);
    }
  }
}

TEST_F(DwqbValues, AngleIsWarpingFree) {
  DWQB_Define_Node(1, 10, 0);
  DWQB_Define_Node(2, 0, 0);
  DWQB_Define_Node(3, 0, 10);
  DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  DWQB_Define_Straight_Line(2, 2, 3, 1.0);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  EXPECT_NEAR(V().C_M, 0.0, 1e-9);
  // Shear centre at the corner of the legs.
  EXPECT_NEAR(V().y_M, 0.0, 1e-6);
  EXPECT_NEAR(V().z_M, 0.0, 1e-6);
}

TEST_F(DwqbValues, StatusesStopTheCalculation) {
  // No line.
  DWQB_Define_Node(1, 0, 0);
  EXPECT_EQ(DWQB_Calc_Section_Values(), DWQB_STATUS_EMPTY);
  // Coincident nodes, even with a good line after it.
  DWQB_Free_Model();
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 0, 0);
  DWQB_Define_Node(3, 5, 0);
  DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  DWQB_Define_Straight_Line(2, 2, 3, 1.0);
  EXPECT_EQ(DWQB_Calc_Section_Values(), DWQB_STATUS_ZERO_LENGTH);
  // Thickness 0 at both ends.
  DWQB_Free_Model();
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 5, 0);
  DWQB_Define_Straight_Line(1, 1, 2, 0.0);
  EXPECT_EQ(DWQB_Calc_Section_Values(), DWQB_STATUS_NO_THICKNESS);
  // A missing node: 6, and again on a second call; the values stay untouched.
  DWQB_Free_Model();
  DWQB_Get_Section()->values.A = 123.0;
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Straight_Line(1, 1, 9, 1.0);
  EXPECT_EQ(DWQB_Calc_Section_Values(), DWQB_STATUS_NODE_MISSING);
  EXPECT_EQ(DWQB_Calc_Section_Values(), DWQB_STATUS_NODE_MISSING);
  EXPECT_EQ(V().A, 123.0);
  // Free_Model clears the sticky status.
  DWQB_Free_Model();
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 5, 0);
  DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  EXPECT_EQ(DWQB_Calc_Section_Values(), 0);
}

TEST_F(DwqbValues, SingleWallChainAndIntegrals) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 12, 5);
  DWQB_Define_Straight_Line(1, 1, 2, 2.0);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  DWQB_ResultNode* root = DWQB_Result_Root();
  ASSERT_EQ(root->count, 1);
  DWQB_ResultNode* part = root->children[0];
  ASSERT_EQ(part->link_count, 1);
  EXPECT_EQ(part->links[0].flags & 0xFFFFF, DWQB_LINK_FIRST | DWQB_LINK_LAST | DWQB_LINK_FORWARD);
  const DWQB_ResultNode* r = part->children[0];
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r->outline[i], r->wall[i], 1e-9 * 1000) << i;
  // Outline second moments exceed the wall ones by A t^2 / 12 across the wall.
  const double A = 13.0 * 2.0, L = 13.0, ct = 12.0 / L, st = 5.0 / L;
  const double across = A * 4.0 / 12.0;
  EXPECT_NEAR(r->outline[3] - r->wall[3], across * st * st, 1e-6);
  EXPECT_NEAR(r->outline[5] - r->wall[5], across * ct * ct, 1e-6);
  EXPECT_NEAR(r->outline[4] - r->wall[4], -across * ct * st, 1e-6);
}

TEST_F(DwqbValues, PartialLineIntegralsOfAnArc) {
  // Half circle of radius 5 over (0,0)-(10,0), thickness 1: the integrals up
  // to x = 0 cover the first quarter circle.
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_LineData d{1.0, 1.0, 5.0, 0, 0, 0, 0, 0, 0};
  DWQB_Line* l = DWQB_Define_Line(1, 0, 1, 2, &d);
  double A, Sy, Sz, Syy, Szz, Syz;
  DWQB_Line_Integrals(l, 0.0, &A, &Sy, &Sz, &Syy, &Szz, &Syz);
  const double R = 5.0, q = M_PI / 2;
  EXPECT_NEAR(A, R * q, 1e-9);
  // Quarter arc from angle pi to pi/2 about the centre (5, 0).
  EXPECT_NEAR(Sy, 5.0 * A - R * R * 1.0, 1e-9);
  EXPECT_NEAR(Sz, R * R * 1.0, 1e-9);
  EXPECT_NEAR(Szz, R * R * R * q / 2, 1e-9);
  DWQB_Line_Integrals(nullptr, 0.0, &A, &Sy, &Sz, nullptr, nullptr, nullptr);
  EXPECT_EQ(A, 0.0);
}



TEST_F(DwqbValues, TwoEqualCellsShareAWebWithoutTorsionFlow) {
  // Two cells b x h side by side; by symmetry the middle web carries no
  // torsion flow, so the closed term is that of the outer ring.
  const double b = 15, h = 20, t = 1.0, tm = 0.6;
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, b, 0);
  DWQB_Define_Node(3, 2 * b, 0);
  DWQB_Define_Node(4, 2 * b, h);
  DWQB_Define_Node(5, b, h);
  DWQB_Define_Node(6, 0, h);
  DWQB_Define_Straight_Line(1, 1, 2, t);
  DWQB_Define_Straight_Line(2, 2, 3, t);
  DWQB_Define_Straight_Line(3, 3, 4, t);
  DWQB_Define_Straight_Line(4, 4, 5, t);
  DWQB_Define_Straight_Line(5, 5, 6, t);
  DWQB_Define_Straight_Line(6, 6, 1, t);
  DWQB_Define_Straight_Line(7, 2, 5, tm);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  EXPECT_EQ(DWQB_Get_Section()->cell_count, 2);
  const double Am = 2 * b * h, ring = (4 * b + 2 * h) / t;
  const double open = (4 * b + 2 * h) * t * t * t / 3 + h * tm * tm * tm / 3;
  EXPECT_NEAR(V().I_T, 4 * Am * Am / ring + open, 1e-6 * V().I_T);
  EXPECT_NEAR(V().y_M, b, 1e-6);
  EXPECT_NEAR(V().z_M, h / 2, 1e-6);
}

TEST_F(DwqbValues, TwoSeparateFlangesWarpLikeAnISection) {
  // Two flanges b x tf at z = +-hm/2 without a web: two parts.
  const double b = 20, hm = 30, tf = 1.5;
  DWQB_Define_Node(1, -b / 2, hm / 2);
  DWQB_Define_Node(2, b / 2, hm / 2);
  DWQB_Define_Node(3, -b / 2, -hm / 2);
  DWQB_Define_Node(4, b / 2, -hm / 2);
  DWQB_Define_Straight_Line(1, 1, 2, tf);
  DWQB_Define_Straight_Line(2, 3, 4, tf);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  EXPECT_EQ(DWQB_Result_Root()->count, 2);
  EXPECT_NEAR(V().y_M, 0.0, 1e-6);
  EXPECT_NEAR(V().z_M, 0.0, 1e-6);
  const double CM = tf * b * b * b * hm * hm / 24.0;
  EXPECT_NEAR(V().C_M, CM, 1e-6 * CM);
}

TEST_F(DwqbValues, UnsymmetricSectionsWithTurnedPrincipalAxes) {
  // An unequal angle has its shear centre at the corner and no warping; a
  // Z-section, point-symmetric, has it at the centroid.
  {
    DWQB_Define_Node(1, 15, 0);
    DWQB_Define_Node(2, 0, 0);
    DWQB_Define_Node(3, 0, 8);
    DWQB_Define_Straight_Line(1, 1, 2, 1.0);
    DWQB_Define_Straight_Line(2, 2, 3, 1.2);
    ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
    EXPECT_GT(std::fabs(V().alpha), 0.1);
    EXPECT_LE(std::fabs(V().alpha), M_PI / 4 + 1e-12);
    EXPECT_NEAR(V().y_M, 0.0, 1e-6);
    EXPECT_NEAR(V().z_M, 0.0, 1e-6);
    EXPECT_NEAR(V().C_M, 0.0, 1e-9);
  }
  DWQB_Reset_Section();
  {
    DWQB_Define_Node(1, -10, 15);
    DWQB_Define_Node(2, 0, 15);
    DWQB_Define_Node(3, 0, -15);
    DWQB_Define_Node(4, 10, -15);
    DWQB_Define_Straight_Line(1, 1, 2, 1.0);
    DWQB_Define_Straight_Line(2, 2, 3, 0.8);
    DWQB_Define_Straight_Line(3, 3, 4, 1.0);
    ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
    EXPECT_GT(std::fabs(V().alpha), 0.1);
    EXPECT_NEAR(V().y_M, V().y_S, 1e-6);
    EXPECT_NEAR(V().z_M, V().z_S, 1e-6);
    EXPECT_GT(V().C_M, 0.0);
    // I_eta and I_zeta keep the sum of the centroidal moments.
    EXPECT_NEAR(V().I_eta + V().I_zeta, V().I_mm + V().I_nn, 1e-9 * V().I_p);
  }
}

// Channel of the warping test, for the given-value rules.
void Build_Channel() {
  DWQB_Define_Node(1, 10, 10);
  DWQB_Define_Node(2, 0, 10);
  DWQB_Define_Node(3, 0, -10);
  DWQB_Define_Node(4, 10, -10);
  DWQB_Define_Straight_Line(1, 1, 2, 1.2);
  DWQB_Define_Straight_Line(2, 2, 3, 0.8);
  DWQB_Define_Straight_Line(3, 3, 4, 1.2);
}

TEST_F(DwqbValues, GivenValuesReplaceTheComputedOnes) {
  Build_Channel();
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  const DWQB_SectionValues computed = V();
  // The pole-shift term of the relation between C_S and C_M.
  const double relation = (computed.y_M - computed.y_S) * computed.I_omega_z +
                          (computed.z_S - computed.z_M) * computed.I_omega_y;
  ASSERT_GT(relation, 1.0);
  struct Case {
    int options;
    double given_CM, given_IT;
    double CM, IT, CS;
  };
  const double big = 2.0 * computed.C_M;
  const Case cases[] = {
      {0x8, big, 0.0, big, computed.I_T, big + relation},
      {0x8, 0.0, 0.0, computed.C_M, computed.I_T, computed.C_S},  // 0 is not a given value
      {0x4, 0.0, 77.0, computed.C_M, 77.0, computed.C_S},
      {0x0, big, 77.0, computed.C_M, computed.I_T, computed.C_S},
  };
  for (const Case& c : cases) {
    DWQB_Reset_Section();
    Build_Channel();
    DWQB_Section* s = DWQB_Get_Section();
    s->options = c.options;
    s->values.C_M = c.given_CM;
    s->values.I_T = c.given_IT;
    ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
    EXPECT_NEAR(V().C_M, c.CM, 1e-6 * c.CM) << c.options;
    EXPECT_NEAR(V().I_T, c.IT, 1e-9 * c.IT) << c.options;
    EXPECT_NEAR(V().C_S, c.CS, 1e-6 * c.CS) << c.options;
  }
  // Given A and principal moments: the centroidal moments follow from them.
  DWQB_Reset_Section();
  Build_Channel();
  DWQB_Section* s = DWQB_Get_Section();
  s->options = 0x2;
  s->values.A = 50.0;
  s->values.I_eta = 3000.0;
  s->values.I_zeta = 400.0;
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  EXPECT_EQ(V().A, 50.0);
  EXPECT_EQ(V().I_mm, 3000.0);
  EXPECT_EQ(V().I_nn, 400.0);
  EXPECT_EQ(V().I_p, 3400.0);
  EXPECT_NEAR(V().i_p2, 68.0, 1e-12);
}

}  // namespace
