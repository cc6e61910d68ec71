// Tests of the value summary, the plastic area-halving axes, the model
// transform and the small helpers of the thin-walled section analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_masque.h"
#include "kalkextr/dwqb/dwqb_summary.h"
#include "kalkextr/dwqb/dwqb_util.h"

namespace {

class DwqbSummary : public ::testing::Test {
 protected:
  void SetUp() override { DWQB_Reset_Section(); }
  void TearDown() override { DWQB_Reset_Section(); }
};

TEST_F(DwqbSummary, PlasticAxesOfOneHorizontalWall) {
  // One wall 20 long, 1.5 thick, at z = 3: the wall is cut along its thickness.
  DWQB_Define_Node(1, 0, 3);
  DWQB_Define_Node(2, 20, 3);
  DWQB_Define_Straight_Line(1, 1, 2, 1.5);
  const double A = 30.0, t = 1.5;
  DWQB_Plastic_Axes(A, 10.0, 3.0);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  EXPECT_NEAR(v.z_pl, 3.0, 1e-12);
  EXPECT_NEAR(v.W_pl_y, A * t / 4.0, 1e-9);
  EXPECT_NEAR(v.y_pl, 10.0, 1e-3);
  EXPECT_NEAR(v.W_pl_z, 20.0 * 20.0 * t / 4.0, 1e-6 * 150.0);
}

TEST_F(DwqbSummary, PlasticAxesOfAnUnsymmetricTee) {
  // Flange 20 x 2 at z = 0 (nodes -10..10), web 1 thick from z = 0 down to z = -30.
  DWQB_Define_Node(1, -10, 0);
  DWQB_Define_Node(2, 0, 0);
  DWQB_Define_Node(3, 10, 0);
  DWQB_Define_Node(4, 0, -30);
  DWQB_Define_Straight_Line(1, 1, 2, 2.0);
  DWQB_Define_Straight_Line(2, 2, 3, 2.0);
  DWQB_Define_Straight_Line(3, 2, 4, 1.0);
  const double A = 40.0 + 30.0;
  const double z_S = (30.0 * -15.0) / A;
  DWQB_Plastic_Axes(A, 0.0, z_S);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  // Halving the area: 35 on each side.  The flange lies within its half
  // thickness of the axis and is cut along its thickness (20 * (1 + z)
  // below); the web is split at the axis (30 + z below):
  // 20 (1 + z) + 30 + z = 35 gives z = -15/21.
  EXPECT_NEAR(v.z_pl, -15.0 / 21.0, 0.01);
  EXPECT_NEAR(v.y_pl, 0.0, 1e-3);
  // W_pl_y about z_pl: flange parts 1 - z and 1 + z thick, the web's two
  // pieces with their centres at half their lengths from the axis.
  const double zp = v.z_pl;
  const double a = 1.0 - zp, b = 1.0 + zp;
  const double up = -zp, down = 30.0 + zp;
  const double expect = 20.0 * (a * a + b * b) / 2.0 + up * up / 2.0 + down * down / 2.0;
  EXPECT_NEAR(v.W_pl_y, expect, 1e-6);
  EXPECT_NEAR(v.W_pl_y, 459.29, 0.01);
}

TEST_F(DwqbSummary, TransformShiftsTurnsAndRebuildsGeometry) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_LineData d{1, 3, 5, 0, 0, 0, 0, 0, 0};
  DWQB_Line* l = DWQB_Define_Line(1, 0, 1, 2, &d);
  const double R0 = l->geometry.R, len0 = l->geometry.length;
  DWQB_ModelShift s{2.0, -1.0, 0.0};
  ASSERT_EQ(DWQB_Transform_Model(&s), 1);
  EXPECT_DOUBLE_EQ(l->start->y, 2.0);
  EXPECT_DOUBLE_EQ(l->start->z, -1.0);
  EXPECT_DOUBLE_EQ(l->geometry.m_y, 7.0);
  DWQB_ModelShift back{-2.0, 1.0, 0.0};
  DWQB_Transform_Model(&back);
  EXPECT_DOUBLE_EQ(l->start->y, 0.0);
  EXPECT_DOUBLE_EQ(l->end->y, 10.0);
  // A quarter turn about the origin keeps radius, length and thicknesses.
  DWQB_ModelShift turn{0.0, 0.0, std::numbers::pi / 2};
  DWQB_Transform_Model(&turn);
  EXPECT_NEAR(l->end->y, 0.0, 1e-12);
  EXPECT_NEAR(l->end->z, 10.0, 1e-12);
  EXPECT_NEAR(l->geometry.R, R0, 1e-12);
  EXPECT_NEAR(l->geometry.length, len0, 1e-12);
  EXPECT_NEAR(l->geometry.tau0, 1.0, 1e-12);
  EXPECT_NEAR(l->geometry.tau1, 0.5, 1e-12);
  EXPECT_NEAR(l->geometry.phi, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(l->geometry.n, 2 * static_cast<int>(std::numbers::pi / 2 * DWQB_ARC_PIECES_PER_RADIAN));
}

TEST_F(DwqbSummary, ValueSummaryOfARectangleWithoutShearCentre) {
  DWQB_ResultNode root{};
  root.kind = DWQB_RES_GROUP;
  root.count = 1;
  root.y_min = 0;
  root.y_max = 2;
  root.z_min = 0;
  root.z_max = 3;
  root.t_min = 2;
  root.t_max = 2;
  root.perimeter_outer = 10;
  root.I_T_open = 1.5;
  DWQB_GrossValues g{};
  g.A = 6;
  g.y_S = 1;
  g.z_S = 1.5;
  g.I_mm = 4.5;
  g.I_nn = 2.0;
  g.I_eta = 4.5;
  g.I_zeta = 2.0;
  g.e_y_min = -1;
  g.e_y_max = 1;
  g.e_z_min = -1.5;
  g.e_z_max = 1.5;
  g.eta_min = -1;
  g.eta_max = 1;
  g.zeta_min = -1.5;
  g.zeta_max = 1.5;
  DWQB_ValueSummary v;
  ASSERT_EQ(DWQB_Build_Value_Summary(&v, &root, &g, nullptr), 1);
  EXPECT_EQ(v.part_count, 1);
  EXPECT_EQ(v.b, 2.0);
  EXPECT_EQ(v.h, 3.0);
  EXPECT_EQ(v.perimeter, 10.0);
  EXPECT_NEAR(v.W_m_max, 3.0, 1e-12);  // b h^2 / 6
  EXPECT_NEAR(v.W_n, 2.0, 1e-12);      // h b^2 / 6
  EXPECT_NEAR(v.i_m, std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(v.I_p, 6.5, 1e-12);
  EXPECT_NEAR(v.I_M, 6.5, 1e-12);
  EXPECT_NEAR(v.i_M, std::sqrt(6.5 / 6), 1e-12);
  EXPECT_EQ(v.I_T, 1.5);
  EXPECT_EQ(v.A_vy, 6.0) << "no shear integral: the area itself";
  EXPECT_EQ(v.y_M, 0.0);
  EXPECT_EQ(v.y_MS, 0.0);
  EXPECT_EQ(v.eta_M, 0.0);
  EXPECT_EQ(v.C_M, 0.0);
  EXPECT_EQ(v.W_omega, 0.0);
  EXPECT_EQ(v.i_omega, 0.0);
  EXPECT_EQ(v.r_omega, 0.0);

  // With shear-centre values: the pole offset enters I_M and the Wagner radii.
  DWQB_ShearCentreValues sc{};
  sc.y_M = 1;
  sc.z_M = 2.5;
  sc.C_M = 12;
  sc.omega_min = -3;
  sc.omega_max = 0;
  root.K_vy = 1.2;
  ASSERT_EQ(DWQB_Build_Value_Summary(&v, &root, &g, &sc), 1);
  EXPECT_NEAR(v.zeta_M, 1.0, 1e-12);
  EXPECT_NEAR(v.I_M, 6.5 + 6.0 * 1.0, 1e-12);
  EXPECT_NEAR(v.i_omega, std::sqrt(12.0 / 12.5), 1e-12);
  EXPECT_NEAR(v.W_omega_min, 4.0, 1e-12);
  EXPECT_EQ(v.W_omega_max, 0.0) << "an omega of 0 answers itself";
  EXPECT_NEAR(v.A_vy, 5.0, 1e-12);
  EXPECT_NEAR(v.r_zeta, -2.0, 1e-12);
  // A tiny area gives zero radii.
  g.A = 0.0005;
  DWQB_Build_Value_Summary(&v, &root, &g, &sc);
  EXPECT_EQ(v.i_m, 0.0);
  EXPECT_EQ(v.i_M, 0.0);
}

TEST(DwqbUtil, InterpolationPassesThroughItsSixPoints) {
  const double p[4] = {0.3, -1.0, 2.0, 0.7};
  const double zero[4] = {0, 0, 0, 0};
  EXPECT_DOUBLE_EQ(DWQB_Interpolate_Line_Value(1.0, 3.0, -1.0, p), 1.0);
  EXPECT_DOUBLE_EQ(DWQB_Interpolate_Line_Value(1.0, 3.0, 1.0, p), 3.0);
  const double s[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int k = 0; k < 4; ++k) {
    const double straight = 2.0 + s[k];
    EXPECT_NEAR(DWQB_Interpolate_Line_Value(1.0, 3.0, s[k], p), straight + p[k], 1e-12) << k;
    EXPECT_NEAR(DWQB_Interpolate_Line_Value(1.0, 3.0, s[k], zero), straight, 1e-12);
  }
  EXPECT_NEAR(DWQB_Interpolate_Line_Value(1.0, 3.0, 0.37, zero), 2.37, 1e-12);
}

TEST(DwqbUtil, SortAndCountHelpersAndMessage) {
  struct Entry {
    int number;
    double x;
  };
  Entry e[4] = {{7, 0}, {-2, 1}, {3, 2}, {7, 3}};
  std::qsort(e, 4, sizeof(Entry), DWQB_Compare_First_Int);
  EXPECT_EQ(e[0].number, -2);
  EXPECT_EQ(e[1].number, 3);
  EXPECT_EQ(e[3].number, 7);
  int counter = 0;
  DWQB_ResultNode r{};
  DWQB_ShearLink with{1, &r}, without{1, nullptr};
  EXPECT_EQ(DWQB_Count_Line_Links(&with, &counter), 1);
  EXPECT_EQ(DWQB_Count_Line_Links(&without, &counter), 1);
  EXPECT_EQ(DWQB_Count_Line_Links(nullptr, &counter), 1);
  EXPECT_EQ(counter, 1);
  testing::internal::CaptureStdout();
  DWQB_Message("Linie %d: %.3f\n", 4, 2.5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Linie 4: 2.500\n");
}

TEST(DwqbMasque, NewModelTakesTheNextElementNumber) {
  DWQB_ResultNode root{};
  DWQB_MasqueBuild b{};
  EXPECT_EQ(DWQB_New_Masque_Model(&root, nullptr), 1);
  EXPECT_EQ(DWQB_New_Masque_Model(nullptr, &b), 1);
  EXPECT_EQ(b.model, nullptr);
  ASSERT_EQ(DWQB_New_Masque_Model(&root, &b), 1);
  ASSERT_NE(b.model, nullptr);
  EXPECT_EQ(b.element_counter, 1);
  EXPECT_EQ(b.model->header.number, 1);
  EXPECT_EQ(Count_Querschnittsgruppen(b.model), 0);
  Free_Querschnitt(b.model);
}

}  // namespace
