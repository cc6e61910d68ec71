// Partial-section groups over hand-made line tables with nested
// sub-tables, the shear record of one partial line, and the arc pieces of
// the line table of a curved wall.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/tsv/tsg.h"

namespace {

// Entries 10, 20, 30; 20 has three pieces, the second of which has two of
// its own; 30 has a sub-table of one entry.
struct Tree {
  DWQB_LineTableEntry top[3]{};
  DWQB_LineTableEntry mid[3]{};
  DWQB_LineTableEntry deep[2]{};
  DWQB_LineTableEntry single[1]{};
  DWQB_LineTablePieces p_mid{mid, 3, 3}, p_deep{deep, 2, 2}, p_single{single, 1, 1};
  DWQB_LineTable table{top, 3, 3, 0, 0.0, 0.0, {}};
  Tree() {
    top[0].number = 10;
    top[1].number = 20;
    top[2].number = 30;
    top[1].pieces = &p_mid;
    top[2].pieces = &p_single;
    for (int i = 0; i < 3; ++i) mid[i].number = 200 + i;
    mid[1].pieces = &p_deep;
    deep[0].number = 2010;
    deep[1].number = 2011;
    single[0].number = 300;
  }
};

TEST(Tsg, LeavesOfNestedSubTables) {
  Tree t;
  EXPECT_EQ(TSG_Count_Leaves(&t.p_single), 1);  // one entry: not descended into
  EXPECT_EQ(TSG_Count_Leaves(&t.p_mid), 4);
  EXPECT_EQ(TSG_Count_Lines(&t.table, 1), 6);
  EXPECT_EQ(TSG_Count_Lines(&t.table, 0), 3);
  struct Case { int index, number, line, sub; } cases[] = {
      {0, 10, 0, -1}, {1, 200, 1, 0}, {2, 2010, 1, 1}, {3, 2011, 1, 2},
      {4, 202, 1, 3}, {5, 30, 2, 0}};
  for (const auto& c : cases) {
    int li = -9, si = -9;
    const DWQB_LineTableEntry* e = TSG_Get_Line(&t.table, c.index, 1, &li, &si);
    ASSERT_NE(e, nullptr) << c.index;
    EXPECT_EQ(e->number, c.number) << c.index;
    EXPECT_EQ(li, c.line) << c.index;
    EXPECT_EQ(si, c.sub) << c.index;
  }
  int li = 0, si = 0;
  EXPECT_EQ(TSG_Get_Line(&t.table, 6, 1, &li, &si), nullptr);
  EXPECT_EQ(li, 6);
  // Without subdivision the entries themselves.
  EXPECT_EQ(TSG_Get_Line(&t.table, 1, 0, &li, &si)->number, 20);
  EXPECT_EQ(si, -1);
  EXPECT_EQ(TSG_Get_Line_Same(&t.table, 2, 0, nullptr, nullptr)->number, 30);
  EXPECT_EQ(TSG_Get_Line(&t.table, 3, 0, &li, &si), nullptr);
  EXPECT_TRUE(TSG_Match_Kind(&t.top[0], 0));
}

TEST(Tsg, ShearRecordOfOneLine) {
  DWQB_LineTableEntry e{};
  e.number = 7;
  e.y = 1.0;
  e.z = 2.0;
  e.Fy_Vy = 0.5;   // half of V_y
  e.Fz_Vz = 0.25;  // a quarter of V_z
  e.torsion_share = 0.1;
  e.A = 10.0;
  e.inv_A1 = e.inv_A2 = 0.1;
  e.plastic_torsion = 4.0 / (1.0 * (20.0 - 1.0));  // t = 1, b = 10
  const double F[8] = {0, 40.0, 80.0, 100.0, 0, 0, 0, 0};
  TSG_LineShear r;
  ASSERT_EQ(TSG_Line_Shear(F, &e, 23.5, &r), 1);
  EXPECT_EQ(r.number, 7);
  EXPECT_DOUBLE_EQ(r.y, 1.0);
  EXPECT_DOUBLE_EQ(r.V_1, 20.0);
  EXPECT_DOUBLE_EQ(r.V_2, 20.0);
  EXPECT_DOUBLE_EQ(r.T, 10.0);
  const double tT = e.plastic_torsion * 0.5 * 10.0;
  EXPECT_NEAR(r.tau, tT + std::sqrt(4.0 + 4.0 + tT * tT), 1e-12);
  EXPECT_NEAR(r.U_tau, r.tau * std::sqrt(3.0) / 23.5, 1e-12);
  ASSERT_EQ(TSG_Line_Shear(F, &e, 0.0, &r), 1);
  EXPECT_EQ(r.U_tau, 0.0);
  EXPECT_EQ(TSG_Line_Shear(nullptr, &e, 23.5, &r), 0);
}

TEST(Tsg, ShearSetGrowsAndReportsResiduals) {
  Tree t;
  for (auto* e : {&t.top[0], &t.mid[0], &t.mid[2], &t.deep[0], &t.deep[1], &t.top[2]}) e->Fy_Vy = 0.1;
  const double F[8] = {0, 10.0, 0, 0, 0, 0, 0, 0};
  TSG_LineShearSet* set = nullptr;
  ASSERT_EQ(TSG_Calc_Line_Shears(F, &t.table, 23.5, &set, 2, 1), 1);
  EXPECT_EQ(set->count, 6);
  EXPECT_EQ(set->capacity, 6);
  EXPECT_NEAR(set->R_y, 6 * 1.0 - 10.0, 1e-12);
  TSG_LineShearSet* before = set;
  ASSERT_EQ(TSG_Calc_Line_Shears(F, &t.table, 23.5, &set, 0, 0), 1);  // 3 lines fit
  EXPECT_EQ(set, before);
  EXPECT_EQ(set->count, 3);
  ASSERT_EQ(TSG_Calc_Line_Shears(F, &t.table, 23.5, &set, 20, 0), 1);  // must grow
  EXPECT_EQ(set->capacity, 20);
  TSG_Free_Line_Shears(set);
  // An empty table: the residuals are the forces themselves.
  DWQB_LineTable empty{t.top, 0, 0, 0, 0.0, 0.0, {}};
  const double G[8] = {0, 1.0, 2.0, 3.0, 0, 0, 4.0, 0};
  set = nullptr;
  ASSERT_EQ(TSG_Calc_Line_Shears(G, &empty, 23.5, &set, 0, 1), 1);
  EXPECT_DOUBLE_EQ(set->R_y, -1.0);
  EXPECT_DOUBLE_EQ(set->R_z, -2.0);
  EXPECT_DOUBLE_EQ(set->R_T, -7.0);
  TSG_Free_Line_Shears(set);
}

TEST(LineTable, QuarterCircleArcIsSplitIntoFourPieces) {
  // A quarter circle of radius 20 and wall 1: half opening angle pi/4 gives
  // 4 pieces of a quarter of the area and length each.
  DWQB_Reset_Section();
  const double R = 20.0;
  DWQB_Define_Node(1, R, 0.0);
  DWQB_Define_Node(2, R * std::cos(M_PI / 2), R * std::sin(M_PI / 2));
  DWQB_LineData d{};
  d.t_a = d.t_e = 1.0;
  const double chord = R * std::sqrt(2.0);
  d.sagitta = -(R - std::sqrt(R * R - chord * chord / 4.0));
  ASSERT_NE(DWQB_Define_Line(1, 0, 1, 2, &d), nullptr);
  ASSERT_EQ(DWQB_Calc_And_Update(), 0);
  DWQB_LineTable* t = nullptr;
  ASSERT_EQ(DWQB_Build_Line_Table(&t, 0), 1);
  ASSERT_EQ(t->count, 1);
  const DWQB_LineTableEntry& e = t->items[0];
  ASSERT_NE(e.pieces, nullptr);
  ASSERT_EQ(e.pieces->count, 4);
  double A = 0.0;
  for (int i = 0; i < 4; ++i) {
    const DWQB_LineTableEntry& p = e.pieces->items[i];
    EXPECT_NEAR(p.A, e.A / 4.0, 1e-12);
    EXPECT_NEAR(p.L, e.L / 4.0, 1e-12);
    EXPECT_NEAR(p.inv_A1, 4.0 * e.inv_A1, 1e-12);
    EXPECT_EQ(p.number, 1);
    A += p.A;
    // The centroid of an arc of pi/8: R sin(pi/16) / (pi/16) from the centre.
    EXPECT_NEAR(std::hypot(p.y, p.z), R * std::sin(M_PI / 16) / (M_PI / 16), 0.01);
  }
  EXPECT_NEAR(A, e.A, 1e-9);
  EXPECT_NEAR(e.L, R * M_PI / 2.0, 1e-6);
  EXPECT_EQ(TSG_Count_Lines(t, 1), 4);
  int li = -1, si = -1;
  TSG_Get_Line(t, 3, 1, &li, &si);
  EXPECT_EQ(li, 0);
  EXPECT_EQ(si, 3);
  DWQB_Free_Line_Table(t);
  DWQB_Reset_Section();
}

}  // namespace
