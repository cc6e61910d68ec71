// The outline triangulation of the thin-walled section: mesh counts of a
// free plate, the area of an IPE 300 with fillets and of a box with its hole
// left open, refinement, lines of kind 1, and the node stresses.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <map>
#include <string>

#include "kalkextr/dwqb/dwqb_triangulation.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb_ipe_fixture.h"
#include "kalkextr/profil/profil.h"

namespace {

double Signed_Area(const DWQB_Triangulation* t, const DWQB_TriangulationTriangle& tr) {
  const DWQB_TriangulationNode& a = t->nodes[tr.node[0]];
  const DWQB_TriangulationNode& b = t->nodes[tr.node[1]];
  const DWQB_TriangulationNode& c = t->nodes[tr.node[2]];
  return ((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2;
}

// Total area; every triangle of a line turns the same way and none is
// degenerate, so the triangles of a line cannot fold over one another.
double Mesh_Area(const DWQB_Triangulation* t) {
  std::map<int, int> sign;
  double sum = 0;
  for (int i = 0; i < t->n_triangles; ++i) {
    const DWQB_TriangulationTriangle& tr = t->triangles[i];
    EXPECT_EQ(tr.index, i);
    const double a = Signed_Area(t, tr);
    EXPECT_GT(std::fabs(a), 1e-12) << "triangle " << i;
    const int s = a > 0 ? 1 : -1;
    auto [it, fresh] = sign.emplace(tr.line, s);
    EXPECT_EQ(it->second, s) << "line " << tr.line << " triangle " << i;
    sum += std::fabs(a);
  }
  return sum;
}

DWQB_Triangulation* Triangulate(const DWQB_TriangulationOptions* o = nullptr) {
  testing::internal::CaptureStdout();
  DWQB_Triangulation* t = DWQB_Triangulate_Outline(DWQB_FRAME_CENTROID, 0, 0,
                                                   DWQB_ANGLE_FROM_PRINCIPAL, 0,
                                                   DWQB_FRAME_SHEAR_CENTRE, 0, 0, o);
  testing::internal::GetCapturedStdout();
  return t;
}

class DwqbTriangulation : public ::testing::Test {
 protected:
  void TearDown() override { DWQB_Reset_Section(); }
};

TEST_F(DwqbTriangulation, FreePlateCountsAndRefinement) {
  DWQB_Reset_Section();
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 20, 0);
  DWQB_Define_Straight_Line(1, 1, 2, 1.5);
  ASSERT_EQ(DWQB_Calc_Section_Values(), DWQB_STATUS_OK);
  DWQB_Triangulation* t = Triangulate();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->n_triangles, 40);
  EXPECT_EQ(t->n_nodes, 33);
  EXPECT_NEAR(Mesh_Area(t), 30.0, 1e-9);
  for (int i = 0; i < t->n_nodes; ++i) {
    EXPECT_EQ(t->nodes[i].index, i);
    EXPECT_EQ(t->nodes[i].line, 1);
    EXPECT_EQ(t->nodes[i].table_index, 0);
  }
  const int n0 = t->n_nodes, t0 = t->n_triangles;
  DWQB_Free_Triangulation(t);
  struct {
    int level, per_triangle, new_nodes;
  } cases[] = {{2, 4, 6}, {3, 9, 10}};
  for (const auto& c : cases) {
    DWQB_TriangulationOptions o{10, 20, 1, 10, c.level, 0};
    t = Triangulate(&o);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n_triangles, t0 * c.per_triangle);
    EXPECT_EQ(t->n_nodes, n0 + t0 * c.new_nodes);
    EXPECT_NEAR(Mesh_Area(t), 30.0, 1e-9);
    DWQB_Free_Triangulation(t);
  }
  DWQB_Free_Triangulation(nullptr);
}

TEST_F(DwqbTriangulation, IpeWithFilletsCoversTheTableArea) {
  setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
  float v[35];
  char type[8];
  ASSERT_GT(Get_Profil_Values("IPE300", v, type), 0);
  IpeDims d;
  ASSERT_TRUE(Read_Ipe_Dims("IPE300", &d));
  testing::internal::CaptureStdout();
  ASSERT_EQ(Build_Ipe_With_Fillets(d), DWQB_STATUS_OK);
  testing::internal::GetCapturedStdout();
  DWQB_Triangulation* t = Triangulate();
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(Mesh_Area(t), v[4], 0.001 * v[4]);
  // The web's fillet regions are meshed in 10 rows at each end: more nodes
  // than a plain line (33) on the web.
  int web = 0;
  for (int i = 0; i < t->n_nodes; ++i) web += t->nodes[i].line == 5;
  EXPECT_GT(web, 33 + 4 * 10);
  // Node stresses under M_y: the outer fibres give -+M/W_el.
  const DWQB_GrossValues& g = DWQB_Get_Section()->gross;
  const double W = g.I_eta / (d.h / 2);
  DWQB_SectionForces F{};
  F.M_1 = 10000;
  double mn[3], mx[3];
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(t, &F, mn, mx), 1);
  EXPECT_NEAR(mx[0], F.M_1 / W, 1e-9 * F.M_1 / W);
  EXPECT_NEAR(mn[0], -F.M_1 / W, 1e-9 * F.M_1 / W);
  EXPECT_NEAR(mn[2], 0.0, 1e-9);
  // The lower flange half is in compression only.
  ASSERT_EQ(DWQB_Triangulation_Line_Stresses_By_Number(t, 1, &F, mn, mx), 1);
  EXPECT_NEAR(mn[0], -F.M_1 / W, 1e-9 * F.M_1 / W);
  EXPECT_LT(mx[0], 0.0);
  double mn2[3], mx2[3];
  ASSERT_EQ(DWQB_Triangulation_Line_Stresses(t, 0, &F, mn2, mx2), 1);
  EXPECT_EQ(mn2[0], mn[0]);
  // Every node's sigma is M z / I.
  for (int i = 0; i < t->n_nodes; i += 7) {
    double s[3];
    ASSERT_EQ(DWQB_Triangulation_Node_Stress(&t->nodes[i], &F, s), 1);
    EXPECT_NEAR(s[0], F.M_1 * t->nodes[i].z / g.I_eta, 1e-9);
  }
  DWQB_Free_Triangulation(t);
}

TEST_F(DwqbTriangulation, BoxLeavesItsHoleOpen) {
  const double b = 20, h = 30, s = 1.2;
  ASSERT_EQ(Build_Box(b, h, s), DWQB_STATUS_OK);
  DWQB_Triangulation* t = Triangulate();
  ASSERT_NE(t, nullptr);
  const double outer = (b + s) * (h + s), inner = (b - s) * (h - s);
  EXPECT_NEAR(Mesh_Area(t), outer - inner, 1e-9 * outer);
  // No node lies inside the hole.
  for (int i = 0; i < t->n_nodes; ++i) {
    const DWQB_TriangulationNode& n = t->nodes[i];
    EXPECT_FALSE(std::fabs(n.y) < (b - s) / 2 - 1e-9 && std::fabs(n.z) < (h - s) / 2 - 1e-9);
  }
  DWQB_Free_Triangulation(t);
}

TEST_F(DwqbTriangulation, DetachedLinesAndEmptyResults) {
  // A T of two plates and a weld line of kind 1 along the joint.
  DWQB_Reset_Section();
  DWQB_Define_Node(1, -10, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_Define_Node(3, 0, 0);
  DWQB_Define_Node(4, 0, 20);
  DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  DWQB_Define_Straight_Line(2, 3, 4, 1.0);
  DWQB_LineData weld{};
  weld.t_a = weld.t_e = 0.4;
  DWQB_Define_Line(3, 1, 3, 4, &weld);
  testing::internal::CaptureStdout();
  const int status = DWQB_Calc_Section_Values();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(status, DWQB_STATUS_OK);
  auto lines = [](const DWQB_Triangulation* t) {
    std::map<int, int> n;
    for (int i = 0; i < t->n_nodes; ++i) ++n[t->nodes[i].line];
    return n;
  };
  DWQB_Triangulation* t = Triangulate();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(lines(t).count(3), 0u);
  DWQB_Free_Triangulation(t);
  DWQB_TriangulationOptions o{10, 20, 1, 10, 1, DWQB_TRI_WITH_DETACHED};
  t = Triangulate(&o);
  ASSERT_NE(t, nullptr);
  EXPECT_GT(lines(t)[3], 0);
  DWQB_Free_Triangulation(t);

  DWQB_Triangulation empty{};
  DWQB_SectionForces F{1, 2, 3, 4, 5, 6, 7, 8};
  double mn[3] = {9, 9, 9}, mx[3] = {9, 9, 9};
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&empty, &F, mn, mx), 1);
  EXPECT_EQ(mn[0] + mn[1] + mn[2] + mx[0] + mx[1] + mx[2], 0.0);
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(nullptr, &F, mn, mx), 0);
  empty.n_nodes = 3;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&empty, &F, mn, mx), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
  EXPECT_EQ(DWQB_Triangulation_Node_Stress(nullptr, &F, mn), 0);
}

}  // namespace
