// Tests of the plate elements of the width-to-thickness check and their
// export into the plate table of the line-model store, the line stress
// coefficients of the stress-point table, and the calculation's own status
// when a line cannot be placed in a shear chain.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/linienmodell.h"

namespace {

class DwqbPlates : public ::testing::Test {
 protected:
  void SetUp() override {
    DWQB_Reset_Section();
    Get_Linienmodell()->n_lines = 0;
  }
  void TearDown() override { DWQB_Reset_Section(); }
};

// The store's line table lists the section's lines 1..n.
void Table_Of_Lines(int n) {
  Linienmodell* lm = Get_Linienmodell();
  lm->n_lines = n;
  for (int i = 0; i < n; ++i) lm->line_number[i] = i + 1;
}

TEST_F(DwqbPlates, ISectionHasWebAndFourOutstands) {
  const double b = 20, hm = 30, tf = 1.5, tw = 1.0;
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
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  EXPECT_EQ(DWQB_Plate_Elements(0), 5);
  // Own codes: outstands held at the web end, the web at both ends.
  const int code[5] = {2, 1, 3, 2, 1};
  int k = 0;
  for (DWQB_Line* l = DWQB_Get_Section()->first_line; l; l = l->next, ++k)
    EXPECT_EQ(DWQB_Get_Plate(l).code, code[k]) << "line " << l->number;
  // Outstand width: half the flange less half the web thickness.
  const DWQB_PlateInfo p1 = DWQB_Get_Plate(DWQB_Get_Section()->first_line);
  EXPECT_NEAR(p1.c, b / 2 - tw / 2, 1e-6);
  EXPECT_NEAR(p1.t, tf, 1e-9);
  Table_Of_Lines(5);
  ASSERT_EQ(DWQB_Export_Plates(), 0);
  const int exported[5] = {0, 1, 2, 0, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Get_Linienmodell()->plate[i].code, exported[i]) << i;
  EXPECT_NEAR(Get_Linienmodell()->plate[0].c_t, (b / 2 - tw / 2) / tf, 1e-6);
  // The web: c between the flange faces.
  EXPECT_NEAR(Get_Linienmodell()->plate[2].c_t, (hm - tf) / tw, 1e-6);
}

TEST_F(DwqbPlates, RectangularHollowSectionExportsFourHeldPlates) {
  const double b = 30, h = 20, t = 1.0;
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, b, 0);
  DWQB_Define_Node(3, b, h);
  DWQB_Define_Node(4, 0, h);
  DWQB_Define_Straight_Line(1, 1, 2, t);
  DWQB_Define_Straight_Line(2, 2, 3, t);
  DWQB_Define_Straight_Line(3, 3, 4, t);
  DWQB_Define_Straight_Line(4, 4, 1, t);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  EXPECT_EQ(DWQB_Plate_Elements(0), 4);
  Table_Of_Lines(4);
  ASSERT_EQ(DWQB_Export_Plates(), 0);
  const double len[4] = {b, h, b, h};
  int k = 0;
  for (DWQB_Line* l = DWQB_Get_Section()->first_line; l; l = l->next, ++k) {
    EXPECT_EQ(DWQB_Get_Plate(l).code, 3);
    EXPECT_EQ(Get_Linienmodell()->plate[k].code, 2);
    EXPECT_NEAR(DWQB_Get_Plate(l).c, len[k] - t, 1e-6) << k;
  }
}

TEST_F(DwqbPlates, CollinearLinesFormOnePlateAndABendSplitsIt) {
  struct Case {
    double bend_deg;
    int plates;
  };
  const Case cases[] = {{0.0, 1}, {3.0, 1}, {10.0, 2}};
  for (const Case& c : cases) {
    DWQB_Reset_Section();
    const double a = c.bend_deg * M_PI / 180.0;
    DWQB_Define_Node(1, 0, 0);
    DWQB_Define_Node(2, 10, 0);
    DWQB_Define_Node(3, 10 + 10 * std::cos(a), 10 * std::sin(a));
    DWQB_Define_Straight_Line(1, 1, 2, 1.0);
    DWQB_Define_Straight_Line(2, 2, 3, 1.0);
    ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
    EXPECT_EQ(DWQB_Plate_Elements(0), c.plates) << c.bend_deg;
  }
}

TEST_F(DwqbPlates, AChainListedOutOfOrderKeepsItsCodeOnItsFirstListedLine) {
  // Three collinear walls, the middle one listed first, held at both ends by
  // lips: one plate; the first of its lines in the list carries the code,
  // the others its negation; the plate's ends are the outer walls.
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_Define_Node(3, 20, 0);
  DWQB_Define_Node(4, 30, 0);
  DWQB_Define_Node(5, 0, 10);
  DWQB_Define_Node(6, 30, 10);
  DWQB_Define_Straight_Line(12, 2, 3, 1.0);
  DWQB_Define_Straight_Line(13, 3, 4, 1.0);
  DWQB_Define_Straight_Line(11, 1, 2, 1.0);
  DWQB_Define_Straight_Line(14, 1, 5, 1.0);
  DWQB_Define_Straight_Line(15, 4, 6, 1.0);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  ASSERT_EQ(DWQB_Plate_Elements(0), 3);
  const DWQB_Section* s = DWQB_Get_Section();
  DWQB_PlateInfo p[5];
  int n = 0;
  for (const DWQB_Line* l = s->first_line; l && n < 5; l = l->next) p[n++] = DWQB_Get_Plate(l);
  ASSERT_EQ(n, 5);
  EXPECT_EQ(p[0].mark, 1);
  EXPECT_EQ(p[1].mark, 1);
  EXPECT_EQ(p[2].mark, 1);
  EXPECT_EQ(p[0].code, 3);  // held at both ends
  EXPECT_EQ(p[1].code, -3);
  EXPECT_EQ(p[2].code, -3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p[i].first_index, 2);  // line 11, from node 1
    EXPECT_EQ(p[i].last_index, 1);   // line 13, to node 4
    EXPECT_EQ(p[i].start_flag, 0);
    EXPECT_EQ(p[i].end_flag, 1);
    EXPECT_GT(p[i].c, 25.0);
    EXPECT_LT(p[i].c, 30.0);
  }
  EXPECT_NE(p[3].mark, p[4].mark);
  EXPECT_NE(p[3].mark, 1);
}

TEST_F(DwqbPlates, ExportOfAnUnknownLineNumber) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  EXPECT_EQ(DWQB_Export_Plates(), 0);  // empty table: nothing to do
  Linienmodell* lm = Get_Linienmodell();
  lm->n_lines = 1;
  lm->line_number[0] = 7;
  EXPECT_EQ(DWQB_Export_Plates(), 11);
  EXPECT_EQ(DWQB_Line_Stress_Coefficients(), 10);
}

TEST_F(DwqbPlates, LineStressCoefficientsOfOneWall) {
  // A wall 20 long, 2 thick, along y at z = 0.
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 20, 0);
  DWQB_Define_Straight_Line(1, 1, 2, 2.0);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  Linienmodell* lm = Get_Linienmodell();
  lm->n_lines = 0;
  EXPECT_EQ(DWQB_Line_Stress_Coefficients(), 0);
  EXPECT_EQ(lm->n_points, 0);
  Table_Of_Lines(1);
  ASSERT_EQ(DWQB_Line_Stress_Coefficients(), 0);
  EXPECT_EQ(lm->n_stations, 11);
  EXPECT_EQ(lm->n_points, 33);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  for (int p = 0; p < 33; ++p) {
    const LinienmodellPunkt& q = lm->point[p];
    EXPECT_NEAR(q.c_N, 1.0 / v.A, 1e-12);
    EXPECT_NEAR(q.t, 2.0, 1e-12);
    // Bending about the wall's own axis: zeta is the offset across the wall.
    EXPECT_NEAR(q.c_M_eta, (q.z - v.z_S) / v.I_eta, 1e-9);
    EXPECT_NEAR(q.c_M_zeta, -(q.y - v.y_S) / v.I_zeta, 1e-9);
  }
  // Face points lie on the two faces; stations run from end to end.
  EXPECT_NEAR(std::fabs(lm->point[1].z), 1.0, 1e-9);
  EXPECT_NEAR(std::fabs(lm->point[2].z), 1.0, 1e-9);
  EXPECT_NEAR(lm->point[0].y, 0.0, 1e-9);
  EXPECT_NEAR(lm->point[30].y, 20.0, 1e-9);
  // Shear flow of unit V_y vanishes at both free ends, largest in the middle.
  EXPECT_NEAR(lm->q_y[0], 0.0, 1e-9);
  EXPECT_NEAR(lm->q_y[10], 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(lm->q_y[5]), 1.5 / 20.0, 1e-6);
}

TEST_F(DwqbPlates, LineThatCannotBePlacedGivesItsOwnStatus) {
  // Three nodes in a row; the middle node's use count is made to disagree
  // with its lines, so the second chain cannot pass it.
  DWQB_Define_Node(1, 0, 0);
  DWQB_Node* mid = DWQB_Define_Node(2, 10, 0);
  DWQB_Define_Node(3, 10, 10);
  DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  DWQB_Define_Straight_Line(2, 2, 3, 1.0);
  mid->use_count = 1;
  DWQB_Get_Section()->values.A = 99.0;
  EXPECT_EQ(DWQB_Calc_Section_Values(), DWQB_STATUS_NO_SHEAR_GROUP);
  // No stale values are left behind, and the status stays until the model is freed.
  EXPECT_EQ(DWQB_Get_Section()->values.A, 0.0);
  EXPECT_EQ(DWQB_Calc_Section_Values(), DWQB_STATUS_NO_SHEAR_GROUP);
}


TEST_F(DwqbPlates, DetachedLineKeepsShearButNoNormalCoefficients) {
  // A wall and a detached line (kind 1) standing on its end.
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 20, 0);
  DWQB_Define_Node(3, 20, 20);
  DWQB_Define_Straight_Line(1, 1, 2, 2.0);
  DWQB_LineData d{1.0, 1.0, 0, 0, 0, 0, 0, 0, 0};
  DWQB_Define_Line(2, 1, 2, 3, &d);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  // The detached line adds to the wall integrals, not to the outline ones.
  const DWQB_ResultNode* root = DWQB_Result_Root();
  EXPECT_NEAR(root->wall[0], 40.0 + 20.0, 1e-9);
  EXPECT_NEAR(root->outline[0], 40.0, 1e-9);
  EXPECT_EQ(DWQB_Get_Plate(DWQB_Get_Section()->last_line).code, -2);
  Table_Of_Lines(2);
  ASSERT_EQ(DWQB_Line_Stress_Coefficients(), 0);
  const Linienmodell* lm = Get_Linienmodell();
  for (int p = 33; p < 66; ++p) {
    EXPECT_EQ(lm->point[p].c_N, 0.0);
    EXPECT_EQ(lm->point[p].c_M_eta, 0.0);
    EXPECT_EQ(lm->point[p].c_M_zeta, 0.0);
  }
  EXPECT_NE(lm->point[0].c_N, 0.0);
  EXPECT_NE(lm->q_y[11 + 5], 0.0);
}

}  // namespace
