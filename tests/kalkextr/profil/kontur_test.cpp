// Contour sets: closed sections with their holes, open sections, the
// circle, explicit chains with arc subdivision and the accessors' ranges.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/profil/kontur.h"
#include "kalkextr/profil/umriss.h"

namespace {

class Kontur : public ::testing::Test {
 protected:
  void TearDown() override {
    Free_Konturen();
    DWQB_Reset_Section();
  }
};

TEST_F(Kontur, ShapesGiveOuterContoursAndHoles) {
  struct Case {
    const char* what;
    ProfilUmriss* u;
    int holes;
    double net;
  } cases[] = {
      {"box", Build_Rechteckkasten_Umriss(100, 60, 10, 6), 1, 100 * 60 - 80 * 48},
      {"plate", Build_Blech_Umriss(20, 2), 0, 40},
      {"I", Build_I_Umriss(100, 80, 60, 10, 8, 6), 0, 80 * 10 + 60 * 8 + 6 * 82},
  };
  for (const Case& c : cases) {
    for (int mode = 0; mode <= 1; ++mode) {
      ASSERT_EQ(Build_Konturen(c.u, mode), 1) << c.what << mode;
      EXPECT_EQ(Get_Kontur_Hole_Count(0), c.holes) << c.what;
      EXPECT_NEAR(Get_Kontur_Area(0), c.net, 1e-6 * c.net) << c.what;
      EXPECT_NEAR(Get_Konturen_Area(), c.net, 1e-6 * c.net) << c.what;
      double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
      ASSERT_EQ(Get_Konturen_Bounds(&x0, &x1, &y0, &y1), 1);
      EXPECT_NEAR(x1 - x0, c.u->n_lines == 1 ? 2 : 60 + 20 * (c.u->n_nodes == 6), 1e-9) << c.what;
      const int n = Get_Kontur_Point_Count(0, 0);
      double x, y, s;
      EXPECT_EQ(Get_Kontur_Point(0, 0, n - 1, &x, &y, &s), 1);
      EXPECT_EQ(Get_Kontur_Point(0, 0, n, &x, &y, &s), 0);
      EXPECT_EQ(Get_Kontur_Point_Count(0, c.holes + 1), 0);
    }
  }
  // The box: the hole runs clockwise and is cut from the outer area.
  Build_Konturen(cases[0].u, 0);
  EXPECT_EQ(Get_Kontur_Count(), 1);
  EXPECT_EQ(Get_Kontur_Point_Count(0, 1), 4);
  for (const Case& c : cases) Free_ProfilUmriss(c.u);
  EXPECT_EQ(Build_Konturen(nullptr, 0), 0);
  EXPECT_EQ(Get_Kontur_Count(), 0);
}

TEST_F(Kontur, CircleAndArcArea) {
  Build_Kreis_Kontur(10, 2);
  ASSERT_EQ(Get_Kontur_Count(), 1);
  EXPECT_EQ(Get_Kontur_Point_Count(0, 0), 2);
  double x, y, s;
  ASSERT_EQ(Get_Kontur_Point(0, 0, 1, &x, &y, &s), 1);
  EXPECT_EQ(s, -5);
  EXPECT_NEAR(Get_Konturen_Area(), 78.5398, 1e-9);
  Build_Kreis_Kontur(10, 0);
  EXPECT_EQ(Get_Kontur_Point_Count(0, 0), 24);
  // Half circle, minor and major segments of a unit chord.
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, -1), M_PI / 2, 1e-12);
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, 1), -M_PI / 2, 1e-12);
  const double R = std::sqrt(2.0);  // chord 2, sagitta R - 1: a quarter circle
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, -(R - 1)), M_PI * R * R / 4 - 1, 1e-9);
  EXPECT_NEAR(Calc_Arc_Segment_Area(0, 0, 2, 0, -(R + 1)), M_PI * R * R * 3 / 4 + 1, 1e-9);
  EXPECT_EQ(Calc_Arc_Segment_Area(0, 0, 1e-5, 0, 1), 0);
}

TEST_F(Kontur, ExplicitChains) {
  ASSERT_EQ(Begin_Konturen(2, 0), 1);
  // Square 0..10 entered clockwise and forced positive, with a quarter-circle
  // bulge on one edge; a small clockwise hole kept as entered.
  Next_Kontur();
  Add_Kontur_Punkt(0, 0, 0);
  Add_Kontur_Punkt(0, 10, 0);
  Add_Kontur_Punkt(10, 10, 0);
  Add_Kontur_Punkt(10, 0, 0);
  Close_Kontur(1);
  Next_Kontur();
  Add_Kontur_Punkt(4, 4, 0);
  Add_Kontur_Punkt(4, 6, 0);
  Add_Kontur_Punkt(6, 6, 0);
  Add_Kontur_Punkt(6, 4, 0);
  Close_Kontur(0);
  EXPECT_EQ(Get_Kontur_Count(), 0);  // not before finishing
  ASSERT_EQ(Finish_Konturen(), 1);
  EXPECT_EQ(Get_Kontur_Hole_Count(0), 1);
  EXPECT_NEAR(Get_Kontur_Area(0), 100 - 4, 1e-9);
  // A quarter-circle arc edge becomes 7 inserted points, 8 sub-edges.
  Begin_Konturen(1, 0);
  Next_Kontur();
  // The edge (10, 0) -> (0, 10) bulges outwards (to its right): the quarter
  // circle of radius 10 about the origin.
  const double R = 10, s = R - R / std::sqrt(2.0);
  Add_Kontur_Punkt(0, 0, 0);
  Add_Kontur_Punkt(10, 0, -s);
  Add_Kontur_Punkt(0, 10, 0);
  Close_Kontur(0);
  ASSERT_EQ(Finish_Konturen(), 1);
  EXPECT_EQ(Get_Kontur_Point_Count(0, 0), 3 + 7);
  EXPECT_NEAR(Get_Kontur_Area(0), M_PI * R * R / 4, 0.5);
}

}  // namespace
