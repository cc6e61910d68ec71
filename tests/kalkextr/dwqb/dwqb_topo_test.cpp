// Tests of the winged-edge topology of the thin-walled section: neighbour
// rings, parts, contour loops, cell marks, the Euler check and the walkers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_topo.h"

namespace {

struct NodeDef {
  int number;
  double y, z;
};
struct LineDef {
  int number, from, to;
};

class DwqbTopo : public ::testing::Test {
 protected:
  void SetUp() override { DWQB_Reset_Section(); }
  void TearDown() override { DWQB_Reset_Section(); }

  // Defines the section, builds the topology and answers what it printed.
  std::string Build(const std::vector<NodeDef>& nodes, const std::vector<LineDef>& lines) {
    DWQB_Reset_Section();
    for (const NodeDef& n : nodes) DWQB_Define_Node(n.number, n.y, n.z);
    for (const LineDef& l : lines) DWQB_Define_Straight_Line(l.number, l.from, l.to, 1.0);
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    return testing::internal::GetCapturedStdout();
  }
  std::vector<DWQB_Line*> Lines() {
    std::vector<DWQB_Line*> v;
    for (DWQB_Line* l = DWQB_Get_Section()->first_line; l; l = l->next) v.push_back(l);
    return v;
  }
  int Cells() {
    int n = 0;
    for (DWQB_Line* l : Lines())
      for (int side = 0; side < 2; ++side)
        if (l->loop_owner[side] == l && (l->side_flags[side] & DWQB_SIDE_CELL)) ++n;
    return n;
  }
  int Parts() {
    int n = 0;
    for (DWQB_Line* l : Lines()) n += l->part == l;
    return n;
  }
};

TEST_F(DwqbTopo, ISectionIsOnePartWithOneContourAndNoCell) {
  std::string out = Build({{1, 0, 0}, {2, 0, 10}, {3, -5, 0}, {4, 5, 0}, {5, -5, 10}, {6, 5, 10}},
                          {{1, 1, 2}, {2, 3, 1}, {3, 1, 4}, {4, 5, 2}, {5, 2, 6}});
  EXPECT_EQ(out, "") << "Euler check 6 + 0 - 5 - 1 = 0, every side linked";
  EXPECT_EQ(Parts(), 1);
  EXPECT_EQ(Cells(), 0);
  DWQB_Line* first = Lines()[0];
  for (DWQB_Line* l : Lines()) {
    EXPECT_EQ(l->part, first);
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(l->loop_owner[side], first) << "one contour passes every line on both sides";
      EXPECT_TRUE(l->side_flags[side] & DWQB_SIDE_OUTER);
      EXPECT_FALSE(l->side_flags[side] & DWQB_SIDE_CELL);
    }
  }
  // The web's neighbours at its start node (0,0): flanges to the right (3) and left (2).
  DWQB_Line* web = Lines()[0];
  EXPECT_EQ(web->wing[DWQB_START_SIDE_1]->number, 2) << "next counter-clockwise: left flange";
  EXPECT_EQ(web->wing[DWQB_START_SIDE_2]->number, 3);
  EXPECT_EQ(web->wing[DWQB_END_SIDE_1]->number, 4);
  EXPECT_EQ(web->wing[DWQB_END_SIDE_2]->number, 5);
}

TEST_F(DwqbTopo, BoxHasOneCellInsideAndAClockwiseOuterContour) {
  std::string out = Build({{1, 0, 0}, {2, 10, 0}, {3, 10, 8}, {4, 0, 8}},
                          {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}});
  EXPECT_EQ(out, "");
  EXPECT_EQ(Parts(), 1);
  EXPECT_EQ(Cells(), 1);
  for (DWQB_Line* l : Lines()) {
    // Lines run counter-clockwise: the left side (1) faces the cell.
    EXPECT_TRUE(l->side_flags[0] & DWQB_SIDE_CELL) << l->number;
    EXPECT_TRUE(l->side_flags[1] & DWQB_SIDE_OUTER) << l->number;
    EXPECT_EQ(l->loop_owner[0], Lines()[0]);
  }
}

TEST_F(DwqbTopo, TwoCellBoxAndEulerBalance) {
  std::string out =
      Build({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 8}, {5, 10, 8}, {6, 0, 8}},
            {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 6}, {6, 6, 1}, {7, 2, 5}});
  EXPECT_EQ(out, "") << "6 + 2 - 7 - 1 = 0";
  EXPECT_EQ(Cells(), 2);
  DWQB_Line* middle = Lines()[6];
  EXPECT_TRUE(middle->side_flags[0] & DWQB_SIDE_CELL);
  EXPECT_TRUE(middle->side_flags[1] & DWQB_SIDE_CELL);
  EXPECT_NE(middle->loop_owner[0], middle->loop_owner[1]) << "two different cells";
}

TEST_F(DwqbTopo, SingleLineAndSeparatePlates) {
  std::string out = Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2}});
  EXPECT_EQ(out, "");
  DWQB_Line* l = Lines()[0];
  EXPECT_EQ(l->loop_owner[0], l);
  EXPECT_EQ(l->loop_owner[1], l);
  EXPECT_TRUE(l->side_flags[0] & DWQB_SIDE_OUTER);
  EXPECT_TRUE(l->side_flags[1] & DWQB_SIDE_OUTER);
  EXPECT_EQ(l->side_flags[0] & DWQB_LOOP_CODE_MASK, DWQB_LOOP_FROM_SIDE_1);
  EXPECT_EQ(l->side_flags[1] & DWQB_LOOP_CODE_MASK, DWQB_LOOP_FROM_SIDE_1)
      << "the walk from side 1 runs round both ends into one loop";

  out = Build({{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}}, {{1, 1, 2}, {2, 3, 4}});
  EXPECT_EQ(out, "") << "4 + 0 - 2 - 2 = 0";
  EXPECT_EQ(Parts(), 2);
  EXPECT_EQ(Cells(), 0);
  EXPECT_EQ(Lines()[1]->part, Lines()[1]);
  EXPECT_NE(Lines()[0]->loop_owner[0], Lines()[1]->loop_owner[0]);
}

TEST_F(DwqbTopo, EulerCheckReportsNodesWithoutLines) {
  std::string out = Build({{1, 0, 0}, {2, 10, 0}, {3, 50, 50}}, {{1, 1, 2}});
  EXPECT_EQ(out,
            "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 "
            "!= 0\n");
}

TEST_F(DwqbTopo, ANodeRingKeepsAtMostOneHundredLines) {
  std::vector<NodeDef> nodes = {{1, 0, 0}};
  std::vector<LineDef> lines;
  for (int i = 0; i < 101; ++i) {
    const double a = 2 * std::numbers::pi * i / 101;
    nodes.push_back({i + 2, 10 * std::cos(a), 10 * std::sin(a)});
    lines.push_back({i + 1, 1, i + 2});
  }
  EXPECT_EQ(Build(nodes, lines), "");
  std::vector<DWQB_Line*> l = Lines();
  EXPECT_NE(l[0]->wing[DWQB_START_SIDE_1], nullptr);
  EXPECT_NE(l[99]->wing[DWQB_START_SIDE_2], nullptr);
  EXPECT_EQ(l[100]->wing[DWQB_START_SIDE_1], nullptr) << "the 101st line is not in the ring";
  EXPECT_EQ(l[100]->wing[DWQB_START_SIDE_2], nullptr);
  EXPECT_EQ(Parts(), 1);
}

TEST_F(DwqbTopo, ArcsSortByTheirTangentAtTheNode) {
  // Two arcs leaving node 1 towards (10, 0) bulging up and down, and a
  // straight line: the ring is ordered by the tangent directions.
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_Define_Node(3, 10, 1);
  DWQB_LineData up{1, 1, 4, 0, 0, 0, 0, 0, 0}, down{1, 1, -4, 0, 0, 0, 0, 0, 0};
  DWQB_Line* a = DWQB_Define_Line(1, 0, 1, 2, &up);
  DWQB_Line* b = DWQB_Define_Line(2, 0, 1, 2, &down);
  DWQB_Line* c = DWQB_Define_Straight_Line(3, 1, 3, 1);
  EXPECT_GT(DWQB_Line_Node_Angle(a, a->start), DWQB_Line_Node_Angle(c, c->start));
  EXPECT_GT(DWQB_Line_Node_Angle(b, b->start), DWQB_Line_Node_Angle(a, a->start))
      << "the downward arc leaves at an angle just below 2 pi";
  testing::internal::CaptureStdout();
  _Winged_Edge_Structure();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(c->wing[DWQB_START_SIDE_1], a);
  EXPECT_EQ(a->wing[DWQB_START_SIDE_1], b);
  EXPECT_EQ(b->wing[DWQB_START_SIDE_1], c);
}

// A part record over the current lines, as the calculation builds it.
struct FakePart {
  std::vector<DWQB_ResultNode> records;
  std::vector<DWQB_ResultNode*> slots;
  DWQB_ResultNode part{};
  explicit FakePart(const std::vector<DWQB_Line*>& lines) : records(lines.size()) {
    for (size_t i = 0; i < lines.size(); ++i) {
      records[i].kind = DWQB_RES_WALL;
      records[i].count = 1;
      records[i].line = lines[i];
      slots.push_back(&records[i]);
    }
    part.kind = DWQB_RES_GROUP;
    part.count = static_cast<int>(slots.size());
    part.children = slots.data();
  }
};

int Count_Line(DWQB_Line*, DWQB_Line*, int, void* user) {
  ++*static_cast<int*>(user);
  return 1;
}

TEST_F(DwqbTopo, WalkCellsRegistersEveryCellOnce) {
  Build({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 8}, {5, 10, 8}, {6, 0, 8}},
        {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 6}, {6, 6, 1}, {7, 2, 5}});
  FakePart fp(Lines());
  int per_line = 0;
  DWQB_CellCallbacks cb{};
  cb.per_line = Count_Line;
  cb.cell_end = REALLOC_DWQB_CELLS_BUFFER;
  cb.user2 = &per_line;
  DWQB_Get_Section()->cells.count = 0;
  ASSERT_EQ(DWQB_Walk_Cells(&fp.part, &cb), 1);
  EXPECT_EQ(DWQB_Get_Section()->cells.count, 2);
  EXPECT_EQ(per_line, 8) << "4 + 4 cell sides, the middle wall in both cells";
  DWQB_ResultNode not_group{};
  not_group.kind = DWQB_RES_WALL;
  EXPECT_EQ(DWQB_Walk_Cells(&not_group, &cb), 0);
}

int Stop(DWQB_Line*, int, void*) { return 0; }

int Count_Child(DWQB_Line* l, int kind, void* user) {
  auto* v = static_cast<std::vector<std::pair<int, int>>*>(user);
  v->push_back({l ? l->number : -1, kind});
  return 1;
}

TEST_F(DwqbTopo, WalkPartsVisitsRootPartsAndChildren) {
  Build({{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}}, {{1, 1, 2}, {2, 3, 4}});
  EXPECT_EQ(DWQB_Walk_Parts(nullptr), 0) << "no result tree";
  FakePart p1({Lines()[0]}), p2({Lines()[1]});
  DWQB_ResultNode* parts[2] = {&p1.part, &p2.part};
  DWQB_ResultNode root{};
  root.kind = DWQB_RES_GROUP;
  root.count = 2;
  root.children = parts;
  DWQB_Get_Section()->result_root = &root;
  std::vector<std::pair<int, int>> seen;
  DWQB_PartCallbacks cb{};
  cb.child = Count_Child;
  cb.child_user = &seen;
  EXPECT_EQ(DWQB_Walk_Parts(&cb), 1);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(1, static_cast<int>(DWQB_RES_WALL)));
  EXPECT_EQ(seen[1].first, 2);
  p2.part.kind = DWQB_RES_WALL;
  EXPECT_EQ(DWQB_Walk_Parts(&cb), 0) << "a part that is no group";
  DWQB_Get_Section()->result_root = nullptr;
  DWQB_CellCallbacks stop{};
  stop.cell_start = Stop;
  EXPECT_EQ(DWQB_Walk_Cells(&p1.part, &stop), 1) << "no cell, nothing to stop";
}

// A reset frees the lines, so it forgets the result tree of the last
// calculation with them: a walk afterwards finds no tree instead of the
// freed lines (which a later test or section would otherwise reach).
TEST_F(DwqbTopo, ResetForgetsTheResultTreeOfTheFreedLines) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 0, 10);
  DWQB_Define_Node(3, -5, 10);
  DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  DWQB_Define_Straight_Line(2, 2, 3, 1.0);
  testing::internal::CaptureStdout();
  const int status = DWQB_Calc_Section_Values();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(status, 0);
  ASSERT_NE(DWQB_Get_Section()->result_root, nullptr);
  std::vector<std::pair<int, int>> seen;
  DWQB_PartCallbacks cb{};
  cb.child = Count_Child;
  cb.child_user = &seen;
  EXPECT_EQ(DWQB_Walk_Parts(&cb), 1);
  EXPECT_EQ(seen.size(), 2u);
  DWQB_Reset_Section();
  EXPECT_EQ(DWQB_Get_Section()->result_root, nullptr);
  EXPECT_EQ(DWQB_Get_Section()->result_lines, nullptr);
  seen.clear();
  EXPECT_EQ(DWQB_Walk_Parts(&cb), 0);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
