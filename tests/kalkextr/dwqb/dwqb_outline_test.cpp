// Tests of the outline pieces of the thin-walled section: free ends, plain
// joints, fillets, end cuts, lines that take no part in joints, and the
// outline extents.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_contour.h"
#include "kalkextr/dwqb/dwqb_outline.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb/dwqb_topo.h"

namespace {

constexpr double kPi = std::numbers::pi;

class DwqbOutline : public ::testing::Test {
 protected:
  void SetUp() override { DWQB_Reset_Section(); }
  void TearDown() override { DWQB_Reset_Section(); }

  // Topology and outline; answers the diagnostics.
  std::string Outline() {
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    return testing::internal::GetCapturedStdout();
  }

  // Area of one line's band from its pieces (curved ones as chords).
  static double Band_Area(const DWQB_Line* l) {
    DWQB_ContourIntegrals ci{};
    int started = 0;
    for (const DWQB_OutlinePiece& p : l->piece) {
      if (!(p.flags & DWQB_PIECE_DEFINED) || (p.flags & DWQB_PIECE_EMPTY)) continue;
      int n = (p.flags & DWQB_PIECE_CURVED) ? 2 * p.count : 1;
      if (n < 1) n = 1;
      double y0, z0;
      DWQB_Line_Point(-1.0, &p, &y0, &z0);
      for (int i = 1; i <= n; ++i) {
        double y, z;
        DWQB_Line_Point(i == n ? 1.0 : i * 2.0 / n - 1.0, &p, &y, &z);
        DWQB_Add_Edge(&ci, &started, y0, z0, y, z);
        y0 = y;
        z0 = z;
      }
    }
    return ci.I[DWQB_CI_A];
  }

  // Every defined piece ends where the next one starts: the band is closed.
  static void Expect_Closed(const DWQB_Line* l) {
    for (int k = 0; k < 10; ++k) {
      const DWQB_OutlinePiece& p = l->piece[k];
      const DWQB_OutlinePiece& q = l->piece[(k + 1) % 10];
      ASSERT_TRUE(p.flags & DWQB_PIECE_DEFINED) << "line " << l->number << " piece " << k;
      double ye, ze, ya, za;
      DWQB_Line_Point(1.0, &p, &ye, &ze);
      DWQB_Line_Point(-1.0, &q, &ya, &za);
      EXPECT_NEAR(ye, ya, 1e-6) << "line " << l->number << " piece " << k;
      EXPECT_NEAR(ze, za, 1e-6) << "line " << l->number << " piece " << k;
      EXPECT_EQ(p.flags & DWQB_PIECE_INDEX_MASK, static_cast<uint32_t>(k));
    }
  }

  // An L of two walls of thickness 1 meeting at (10, 0), turning left.
  void Define_L(double r_outer_1, double r_outer_2, double r_inner_1, double r_inner_2) {
    DWQB_Define_Node(1, 0, 0);
    DWQB_Define_Node(2, 10, 0);
    DWQB_Define_Node(3, 10, 10);
    DWQB_LineData a{1, 1, 0, 0, 0, 0, 0, r_inner_1, r_outer_1};
    DWQB_LineData b{1, 1, 0, 0, 0, r_inner_2, r_outer_2, 0, 0};
    DWQB_Define_Line(1, 0, 1, 2, &a);
    DWQB_Define_Line(2, 0, 2, 3, &b);
  }
  DWQB_Line* Line(int i) {
    DWQB_Line* l = DWQB_Get_Section()->first_line;
    while (i-- > 0) l = l->next;
    return l;
  }
};

TEST_F(DwqbOutline, SingleStraightLineWithSquareEnds) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_Define_Straight_Line(1, 1, 2, 2.0);
  EXPECT_EQ(Outline(), "");
  DWQB_Line* l = Line(0);
  Expect_Closed(l);
  for (int k : {1, 3, 6, 8})
    EXPECT_EQ(l->piece[k].flags & ~DWQB_PIECE_INDEX_MASK, DWQB_PIECE_EMPTY | DWQB_PIECE_DEFINED)
        << "plain corner " << k;
  EXPECT_EQ(l->piece[2].owner, l);
  EXPECT_EQ(l->piece[7].owner, l);
  EXPECT_EQ(l->piece[2].c_a, -1.0);
  EXPECT_EQ(l->piece[7].c_a, 1.0);
  // Pieces 4 and 5 form the end face, 9 and 0 the start face; no joints.
  EXPECT_EQ(l->piece[4].flags & DWQB_PIECE_JOINT, 0u);
  EXPECT_NEAR(l->piece[3].y_a, 10.0, 1e-9);
  EXPECT_NEAR(l->piece[3].z_a, -1.0, 1e-9);
  EXPECT_NEAR(l->piece[6].z_a, 1.0, 1e-9);
  EXPECT_NEAR(Band_Area(l), 20.0, 1e-9);
  double ymin, zmin, ymax, zmax;
  DWQB_Get_Section()->values = DWQB_SectionValues{};
  EXPECT_EQ(DWQB_Build_Outline(&ymin, &zmin, &ymax, &zmax), 1);
  EXPECT_NEAR(ymin, 0.0, 1e-9);
  EXPECT_NEAR(ymax, 10.0, 1e-9);
  EXPECT_NEAR(zmin, -1.0, 1e-9);
  EXPECT_NEAR(zmax, 1.0, 1e-9);
}

TEST_F(DwqbOutline, PlateExtentsAndKeptExtents) {
  // A plate 30 x 1.5 standing on edge (from (5, 0) up to (5, 30)).
  DWQB_Define_Node(1, 5, 0);
  DWQB_Define_Node(2, 5, 30);
  DWQB_Define_Straight_Line(1, 1, 2, 1.5);
  double e[4];
  testing::internal::CaptureStdout();
  EXPECT_EQ(DWQB_Build_Outline(&e[0], &e[1], &e[2], &e[3]), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_NEAR(e[0], 4.25, 1e-9);
  EXPECT_NEAR(e[1], 0.0, 1e-9);
  EXPECT_NEAR(e[2], 5.75, 1e-9);
  EXPECT_NEAR(e[3], 30.0, 1e-9);
  // Kept extents are answered as they stand.
  DWQB_SectionValues& v = DWQB_Get_Section()->values;
  v.y_min = -1;
  v.y_max = 2;
  v.z_min = -3;
  v.z_max = 4;
  EXPECT_EQ(DWQB_Build_Outline(&e[0], &e[1], &e[2], &e[3]), 0);
  EXPECT_EQ(e[0], -1);
  EXPECT_EQ(e[1], -3);
  EXPECT_EQ(e[2], 2);
  EXPECT_EQ(e[3], 4);
  // Without lines the extents are 0.
  DWQB_Reset_Section();
  EXPECT_EQ(DWQB_Build_Outline(&e[0], &e[1], &e[2], &e[3]), 1);
  EXPECT_EQ(e[0], 0.0);
  EXPECT_EQ(e[3], 0.0);
}

TEST_F(DwqbOutline, LJointWithoutRadiiSharesCornerPoints) {
  Define_L(0, 0, 0, 0);
  EXPECT_EQ(Outline(), "");
  DWQB_Line* a = Line(0);
  DWQB_Line* b = Line(1);
  Expect_Closed(a);
  Expect_Closed(b);
  // Outer corner (right faces) and inner corner (left faces).
  EXPECT_NEAR(a->piece[3].y_a, 10.5, 1e-7);
  EXPECT_NEAR(a->piece[3].z_a, -0.5, 1e-7);
  EXPECT_NEAR(b->piece[1].y_a, 10.5, 1e-7);
  EXPECT_NEAR(b->piece[1].z_a, -0.5, 1e-7);
  EXPECT_NEAR(a->piece[6].y_a, 9.5, 1e-7);
  EXPECT_NEAR(a->piece[6].z_a, 0.5, 1e-7);
  EXPECT_NEAR(b->piece[8].y_a, 9.5, 1e-7);
  EXPECT_NEAR(b->piece[8].z_a, 0.5, 1e-7);
  EXPECT_TRUE(a->piece[4].flags & DWQB_PIECE_JOINT);
  EXPECT_TRUE(b->piece[0].flags & DWQB_PIECE_JOINT);
  EXPECT_NEAR(Band_Area(a) + Band_Area(b), 10.5 + 9.5, 1e-7);
}

TEST_F(DwqbOutline, LJointFilletsAreTangentToBothFaces) {
  const double ro = 0.3, ri = 0.6;
  Define_L(ro, ro, ri, ri);
  EXPECT_EQ(Outline(), "");
  DWQB_Line* a = Line(0);
  DWQB_Line* b = Line(1);
  Expect_Closed(a);
  Expect_Closed(b);
  struct Case {
    const DWQB_OutlinePiece* first;   // arriving line's corner piece
    const DWQB_OutlinePiece* second;  // leaving line's corner piece
    double r, cy, cz;                 // expected fillet centre
    double face1_z, face2_y;          // the two faces (horizontal wall z, vertical wall y)
  };
  const Case cases[] = {
      {&a->piece[3], &b->piece[1], ro, 10.5 - ro, -0.5 + ro, -0.5, 10.5},  // outer
      {&b->piece[8], &a->piece[6], ri, 9.5 - ri, 0.5 + ri, 0.5, 9.5},      // inner
  };
  for (const Case& c : cases) {
    for (const DWQB_OutlinePiece* p : {c.first, c.second}) {
      EXPECT_TRUE(p->flags & DWQB_PIECE_CURVED);
      EXPECT_FALSE(p->flags & DWQB_PIECE_EMPTY);
      EXPECT_GE(p->count, 20);
      // Every point of the fillet lies on the circle of radius r about the centre.
      for (double t : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        double y, z;
        DWQB_Line_Point(t, p, &y, &z);
        EXPECT_NEAR(std::hypot(y - c.cy, z - c.cz), c.r, 1e-6);
      }
    }
    // The tangent points lie on the faces, where the radius meets them at right angles.
    double y1, z1, y2, z2;
    DWQB_Line_Point(-1.0, c.first, &y1, &z1);
    DWQB_Line_Point(1.0, c.second, &y2, &z2);
    const bool first_on_horizontal = std::fabs(z1 - c.face1_z) < 1e-6;
    if (first_on_horizontal) {
      EXPECT_NEAR(y1, c.cy, 1e-6);
      EXPECT_NEAR(y2, c.face2_y, 1e-6);
      EXPECT_NEAR(z2, c.cz, 1e-6);
    } else {
      EXPECT_NEAR(y1, c.face2_y, 1e-6);
      EXPECT_NEAR(z1, c.cz, 1e-6);
      EXPECT_NEAR(z2, c.face1_z, 1e-6);
      EXPECT_NEAR(y2, c.cy, 1e-6);
    }
    // Both halves meet at the fillet's middle point.
    double ym, zm, yn, zn;
    DWQB_Line_Point(1.0, c.first, &ym, &zm);
    DWQB_Line_Point(-1.0, c.second, &yn, &zn);
    EXPECT_NEAR(ym, yn, 1e-9);
    EXPECT_NEAR(zm, zn, 1e-9);
  }
  // The outer fillet takes material away, the inner one adds it.
  const double quarter = 1.0 - kPi / 4.0;
  EXPECT_NEAR(Band_Area(a) + Band_Area(b), 20.0 + quarter * (ri * ri - ro * ro), 1e-4);
}

TEST_F(DwqbOutline, UnequalRadiiAtAJointUseTheirMean) {
  Define_L(3, 5, 0, 0);
  const std::string out = Outline();
  EXPECT_EQ(out, "_Line_Outline(1->2): rad_l = 3.000 != rad_r = 5.000\n");
  DWQB_Line* a = Line(0);
  double y, z;
  DWQB_Line_Point(0.0, &a->piece[3], &y, &z);
  EXPECT_NEAR(std::hypot(y - (10.5 - 4.0), z - (-0.5 + 4.0)), 4.0, 1e-6) << "radius 4";
}

TEST_F(DwqbOutline, CollinearLinesMeetAtTheCommonNormalWithoutFillet) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_Define_Node(3, 20, 0);
  DWQB_LineData d{2, 2, 0, 0, 0, 1, 1, 1, 1};
  DWQB_Define_Line(1, 0, 1, 2, &d);
  DWQB_Define_Line(2, 0, 2, 3, &d);
  EXPECT_EQ(Outline(), "");
  DWQB_Line* a = Line(0);
  DWQB_Line* b = Line(1);
  EXPECT_TRUE(a->piece[3].flags & DWQB_PIECE_EMPTY) << "plain corner, no fillet";
  EXPECT_NEAR(a->piece[3].y_a, 10.0, 1e-7);
  EXPECT_NEAR(a->piece[3].z_a, -1.0, 1e-7);
  EXPECT_NEAR(b->piece[1].y_a, 10.0, 1e-7);
  EXPECT_NEAR(a->piece[6].y_a, 10.0, 1e-7);
  EXPECT_NEAR(a->piece[6].z_a, 1.0, 1e-7);
  // The radii do round the two free ends.
  EXPECT_NEAR(Band_Area(a) + Band_Area(b), 40.0 - 4 * (1 - kPi / 4), 1e-3);
}

TEST_F(DwqbOutline, EndCutAndFreeEndFillet) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_LineData d{2, 2, 0, 0, 0.5, 0, 0, 0, 0};
  DWQB_Define_Line(1, 0, 1, 2, &d);
  EXPECT_EQ(Outline(), "");
  DWQB_Line* l = Line(0);
  Expect_Closed(l);
  // Both faces end on the line through the end node at 0.5 rad to the normal.
  EXPECT_NEAR(l->piece[3].y_a, 10.0 + std::tan(0.5), 1e-6);
  EXPECT_NEAR(l->piece[3].z_a, -1.0, 1e-7);
  EXPECT_NEAR(l->piece[6].y_a, 10.0 - std::tan(0.5), 1e-6);
  EXPECT_NEAR(l->piece[6].z_a, 1.0, 1e-7);
  EXPECT_NEAR(Band_Area(l), 20.0, 1e-7) << "the cut turns about the node";

  // A radius at a free square end rounds the corner between face and end face.
  DWQB_Reset_Section();
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  const double r = 0.4;
  DWQB_LineData f{2, 2, 0, 0, 0, r, r, r, r};
  DWQB_Define_Line(1, 0, 1, 2, &f);
  EXPECT_EQ(Outline(), "");
  l = Line(0);
  Expect_Closed(l);
  struct Corner {
    int piece;
    double cy, cz;
  };
  for (const Corner c : {Corner{1, r, -1 + r}, Corner{3, 10 - r, -1 + r}, Corner{6, 10 - r, 1 - r},
                         Corner{8, r, 1 - r}}) {
    const DWQB_OutlinePiece& p = l->piece[c.piece];
    EXPECT_TRUE(p.flags & DWQB_PIECE_CURVED) << c.piece;
    for (double t : {-1.0, 0.0, 1.0}) {
      double y, z;
      DWQB_Line_Point(t, &p, &y, &z);
      EXPECT_NEAR(std::hypot(y - c.cy, z - c.cz), r, 1e-6) << "corner piece " << c.piece;
    }
  }
  // Exact up to the chords of the four fillets (40 chords each).
  EXPECT_NEAR(Band_Area(l), 20.0 - 4 * (1 - kPi / 4) * r * r, 3e-4);
}

TEST_F(DwqbOutline, DetachedLineEndsInPlainCornersAndTheWallEndsFree) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_Define_Node(3, 10, 5);
  DWQB_LineData wall{2, 2, 0, 0, 0, 0, 0, 0.5, 0.5};
  DWQB_LineData detached{1, 1, 0, 0, 0, 0.5, 0.5, 0.5, 0.5};
  DWQB_Define_Line(1, 0, 1, 2, &wall);
  DWQB_Define_Line(2, 1, 2, 3, &detached);
  EXPECT_EQ(Outline(), "");
  DWQB_Line* w = Line(0);
  DWQB_Line* k = Line(1);
  EXPECT_EQ(DWQB_Line_Kind(k), 1);
  EXPECT_EQ(DWQB_Line_Kind(nullptr), 0);
  Expect_Closed(w);
  Expect_Closed(k);
  // The wall's end at node 2 is a free end with its fillets.
  EXPECT_TRUE(w->piece[3].flags & DWQB_PIECE_CURVED);
  EXPECT_TRUE(w->piece[6].flags & DWQB_PIECE_CURVED);
  EXPECT_TRUE(w->piece[4].flags & DWQB_PIECE_JOINT) << "the node carries another line";
  // The detached line has plain corners at both ends despite its radii.
  for (int p : {1, 3, 6, 8}) EXPECT_TRUE(k->piece[p].flags & DWQB_PIECE_EMPTY) << p;
  EXPECT_NEAR(k->piece[1].y_a, 10.5, 1e-9);
  EXPECT_NEAR(k->piece[1].z_a, 0.0, 1e-9);
}

TEST_F(DwqbOutline, ArcWallFacesFollowTheArc) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_LineData d{1, 1, 5, 0, 0, 0, 0, 0, 0};  // half circle of radius 5
  DWQB_Define_Line(1, 0, 1, 2, &d);
  EXPECT_EQ(Outline(), "");
  DWQB_Line* l = Line(0);
  Expect_Closed(l);
  EXPECT_TRUE(l->piece[2].flags & DWQB_PIECE_CURVED);
  EXPECT_EQ(l->piece[2].count, l->geometry.n);
  // Half ring between radii 4.5 and 5.5.
  EXPECT_NEAR(Band_Area(l), kPi / 2 * (5.5 * 5.5 - 4.5 * 4.5), 0.02);
  double e[4];
  DWQB_Get_Section()->values = DWQB_SectionValues{};
  testing::internal::CaptureStdout();
  DWQB_Build_Outline(&e[0], &e[1], &e[2], &e[3]);
  testing::internal::GetCapturedStdout();
  EXPECT_NEAR(e[0], -0.5, 1e-9);
  EXPECT_NEAR(e[2], 10.5, 1e-9);
  EXPECT_NEAR(e[1], 0.0, 1e-9);
  EXPECT_NEAR(e[3], 5.5, 1e-9) << "the apex of the outer face is a sample point";
}

}  // namespace
