// Tests of the small queries on the thin-walled section: cached line look-up,
// piece and wall points, chord walks and frame conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_contour.h"
#include "kalkextr/dwqb/dwqb_outline.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb/dwqb_topo.h"

namespace {

class DwqbQuery : public ::testing::Test {
 protected:
  void SetUp() override {
    DWQB_Reset_Section();
    DWQB_Define_Node(1, 0, 0);
    DWQB_Define_Node(2, 10, 0);
    DWQB_Define_Straight_Line(4, 1, 2, 2.0);
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    testing::internal::GetCapturedStdout();
  }
  void TearDown() override { DWQB_Reset_Section(); }
};

TEST_F(DwqbQuery, FindLineUsesItsCacheUntilTheModelIsFreed) {
  DWQB_Line* l = DWQB_Find_Line(4);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(DWQB_Find_Line_Pieces(4), l->piece);
  EXPECT_EQ(DWQB_Find_Line(5), nullptr);
  // A second line with the same number ahead of it in the list is not seen:
  // the repeated look-up answers from the cache without searching.
  DWQB_Line* other = DWQB_Define_Straight_Line(9, 1, 2, 1.0);
  DWQB_Section* s = DWQB_Get_Section();
  // Move the new line to the front of the list and give it number 4.
  s->last_line = other->prev;
  other->prev->next = nullptr;
  other->prev = nullptr;
  other->next = s->first_line;
  s->first_line->prev = other;
  s->first_line = other;
  other->number = 4;
  EXPECT_EQ(DWQB_Find_Line(4), l);
  DWQB_Free_Model();
  EXPECT_EQ(s->cache_line, nullptr);
  EXPECT_EQ(DWQB_Find_Line(4), nullptr);
}

TEST_F(DwqbQuery, PiecePoints) {
  const DWQB_OutlinePiece* p = DWQB_Find_Line_Pieces(4);
  double y, z;
  DWQB_Line_Point(-1.0, &p[2], &y, &z);
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(z, -1.0, 1e-12);
  DWQB_Line_Point(1.0, &p[2], &y, &z);
  EXPECT_NEAR(y, 10.0, 1e-12);
  DWQB_Line_Point(0.0, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  // A curved piece of its own: the arc through its end points.
  DWQB_OutlinePiece arc{};
  arc.flags = DWQB_PIECE_DEFINED | DWQB_PIECE_CURVED;
  arc.y_a = 0;
  arc.z_a = 0;
  arc.y_e = 4;
  arc.z_e = 0;
  arc.sagitta = 2;
  DWQB_Line_Point(-1.0, &arc, &y, &z);
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
  DWQB_Line_Point(1.0, &arc, &y, &z);
  EXPECT_NEAR(y, 4.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
  DWQB_Line_Point(0.0, &arc, &y, &z);
  EXPECT_NEAR(y, 2.0, 1e-12);
  EXPECT_NEAR(z, 2.0, 1e-12);
}

TEST_F(DwqbQuery, WallPointsAndWallCoordinates) {
  const DWQB_Line* l = DWQB_Find_Line(4);
  struct Case {
    double s, c, y, z;
  };
  const Case cases[] = {{0, 0, 5, 0}, {0.5, 0, 7.5, 0}, {-1, -1, 0, -1},
                        {1, 1, 10, 1}, {0, 0.5, 5, 0.5}, {0.2, -1, 6, -1}};
  for (const Case& c : cases) {
    double y, z;
    DWQB_Line_Wall_Point(l, c.s, c.c, &y, &z);
    EXPECT_NEAR(y, c.y, 1e-9) << c.s << " " << c.c;
    EXPECT_NEAR(z, c.z, 1e-9) << c.s << " " << c.c;
  }
  double s, c;
  DWQB_Line_Wall_Coordinates(l, 7.5, -0.5, &s, &c);
  EXPECT_NEAR(s, 0.5, 1e-12);
  EXPECT_NEAR(c, -0.5, 1e-12);
  double y = 1, z = 1;
  DWQB_Line_Wall_Point(nullptr, 0, 0, &y, &z);
  EXPECT_EQ(y, 0.0);
  DWQB_Line_Mid_Point_At(l, -0.5, &y, &z);
  EXPECT_NEAR(y, 2.5, 1e-12);
}

struct Chords {
  int count = 0;
  int stop_after = -1;
  DWQB_ContourIntegrals ci{};
  int started = 0;
  double max_s = -10;
};

int Collect(double y1, double z1, double y2, double z2, double s1, double s2, void* user) {
  Chords& c = *static_cast<Chords*>(user);
  ++c.count;
  DWQB_Add_Edge(&c.ci, &c.started, y1, z1, y2, z2);
  c.max_s = std::fmax(c.max_s, std::fmax(s1, s2));
  return c.stop_after < 0 || c.count < c.stop_after;
}

TEST_F(DwqbQuery, ChordWalks) {
  const DWQB_OutlinePiece* p = DWQB_Find_Line_Pieces(4);
  Chords one;
  EXPECT_EQ(DWQB_Walk_Piece_Chords(&p[2], 0, Collect, &one), 1);
  EXPECT_EQ(one.count, 1) << "count 0 and n 0: one chord";
  Chords four;
  DWQB_Walk_Piece_Chords(&p[2], 4, Collect, &four);
  EXPECT_EQ(four.count, 4);
  EXPECT_EQ(DWQB_Walk_Piece_Chords(nullptr, 1, Collect, &four), 0);

  // The cut contour at s = 0 bounds the wall from its start to its middle.
  Chords half;
  ASSERT_EQ(DWQB_Walk_Cut_Contour(DWQB_Find_Line(4), 0.0, Collect, &half), 1);
  EXPECT_NEAR(half.ci.I[DWQB_CI_A], 10.0, 1e-9);
  EXPECT_NEAR(half.ci.I[DWQB_CI_Y], 10.0 * 2.5, 1e-9);
  EXPECT_LE(half.max_s, 0.0 + 1e-12);
  Chords whole;
  DWQB_Walk_Cut_Contour(DWQB_Find_Line(4), 1.0, Collect, &whole);
  EXPECT_NEAR(whole.ci.I[DWQB_CI_A], 20.0, 1e-9);
  Chords stopped;
  stopped.stop_after = 2;
  EXPECT_EQ(DWQB_Walk_Cut_Contour(DWQB_Find_Line(4), 0.0, Collect, &stopped), 0);
  EXPECT_EQ(stopped.count, 2);
}

TEST_F(DwqbQuery, LineWorkValuesAndFrames) {
  DWQB_Line* l = DWQB_Find_Line(4);
  for (int i = 0; i < 6; ++i) l->work[i] = 10 + i;
  for (int i = 0; i < 7; ++i) l->work_d[i] = 0.5 * i;
  l->work_r[0] = 7;
  l->work_r[1] = 8;
  double a, b;
  ASSERT_EQ(DWQB_Get_Line_Work_Pair(4, &a, &b), 1);
  EXPECT_EQ(a, 2.0);
  EXPECT_EQ(b, 2.5);
  EXPECT_EQ(DWQB_Get_Line_Work_Pair(99, &a, &b), 0);
  int i5, i3, i1, i4, i2;
  double r1, r2, w2, w1;
  ASSERT_EQ(DWQB_Get_Line_Info(4, &i5, &i3, &i1, &i4, &i2, &r1, &r2, &w2, &w1), 1);
  EXPECT_EQ(i5, 14);
  EXPECT_EQ(i3, 12);
  EXPECT_EQ(i1, 10);
  EXPECT_EQ(i4, 13);
  EXPECT_EQ(i2, 11);
  EXPECT_EQ(r1, 7);
  EXPECT_EQ(r2, 8);
  EXPECT_EQ(w2, 0.5);
  EXPECT_EQ(w1, 0.0);

  DWQB_Section* s = DWQB_Get_Section();
  s->gross.y_S = 1;
  s->gross.z_S = 2;
  s->gross.alpha = 0.25;
  s->shear_centre.y_M = -3;
  s->shear_centre.z_M = 4;
  struct Case {
    int frame, ok;
    double y, z;
  };
  for (const Case c : {Case{0, 1, 5, 6}, Case{1, 1, 6, 8}, Case{2, 1, 2, 10}, Case{3, 0, 9, 9}}) {
    double y = 9, z = 9;
    EXPECT_EQ(DWQB_To_Model_Point(c.frame, 5, 6, &y, &z), c.ok);
    EXPECT_EQ(y, c.y) << c.frame;
    EXPECT_EQ(z, c.z) << c.frame;
  }
  double ang = 0;
  EXPECT_EQ(DWQB_To_Model_Angle(1, 0.5, &ang), 1);
  EXPECT_DOUBLE_EQ(ang, 0.75);
  EXPECT_EQ(DWQB_To_Model_Angle(0, 0.5, &ang), 1);
  EXPECT_DOUBLE_EQ(ang, 0.5);
  EXPECT_EQ(DWQB_To_Model_Angle(2, 0.5, &ang), 0);
  s->gross = DWQB_GrossValues{};
  s->shear_centre = DWQB_ShearCentreValues{};
}

}  // namespace
