// The section calculation against values it gave before its straight-line
// shortcuts (closed-form warping moments, sampled extremes taken at the
// line ends, the chains kept while only coordinates change): the whole value
// record of sections with cells, branches, tapered walls, arcs and fillets
// agrees to rounding.  The reference figures were written by the calculation
// that integrated and sampled every line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb_ipe_fixture.h"
#include "kalkextr/dwqb_section_fixture.h"

namespace {

// The calculation of a section of the fixture.
int Build_Cells(int cells, double w, double h) {
  Define_Cells(cells, w, h);
  return DWQB_Calc_Section_Values();
}
int Build_Two_Cells_With_Lip() {
  Define_Two_Cells_With_Lip();
  return DWQB_Calc_Section_Values();
}
int Build_Tapered_Channel_With_Arc() {
  Define_Tapered_Channel_With_Arc();
  return DWQB_Calc_Section_Values();
}
int Build_Arc_Cell() {
  Define_Arc_Cell();
  return DWQB_Calc_Section_Values();
}

// Two parts apart, each with closed cells (a box, and a box with a web and
// a tapered flange): the cell equations of one part after the other's.
int Build_Two_Boxes_Apart() {
  DWQB_Reset_Section();
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 20, 0);
  DWQB_Define_Node(3, 20, 30);
  DWQB_Define_Node(4, 0, 30);
  DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  DWQB_Define_Straight_Line(2, 2, 3, 0.8);
  DWQB_Define_Straight_Line(3, 3, 4, 1.0);
  DWQB_Define_Straight_Line(4, 4, 1, 0.8);
  DWQB_Define_Node(11, 40, 5);
  DWQB_Define_Node(12, 55, 5);
  DWQB_Define_Node(13, 70, 5);
  DWQB_Define_Node(14, 70, 25);
  DWQB_Define_Node(15, 55, 25);
  DWQB_Define_Node(16, 40, 25);
  DWQB_Define_Straight_Line(11, 11, 12, 1.2);
  DWQB_LineData flange{1.2, 0.7, 0, 0, 0, 0, 0, 0, 0};
  DWQB_Define_Line(12, 0, 12, 13, &flange);
  DWQB_Define_Straight_Line(13, 13, 14, 0.6);
  DWQB_Define_Straight_Line(14, 14, 15, 1.2);
  DWQB_Define_Straight_Line(15, 15, 16, 1.2);
  DWQB_Define_Straight_Line(16, 16, 11, 0.6);
  DWQB_Define_Straight_Line(17, 12, 15, 0.5);
  return DWQB_Calc_Section_Values();
}

int Build_Ipe() {
  IpeDims d{};
  if (!Read_Ipe_Dims("IPE300", &d)) return -1;
  return Build_Ipe_With_Fillets(d);
}

struct Fixture {
  const char* name;
  int (*build)();
  double values[49];
};

int Cells13() { return Build_Cells(13, 12.0, 40.0); }
int Cells3() { return Build_Cells(3, 20.0, 30.0); }

#include "kalkextr/dwqb_fast_paths_reference.h"

}  // namespace

TEST(DwqbFastPaths, ValuesAgreeWithTheIntegratedAndSampledCalculation) {
  const bool print = std::getenv("DWQB_PRINT_REFERENCE") != nullptr;
  for (const Fixture& f : kFixtures) {
    SCOPED_TRACE(f.name);
    ASSERT_EQ(f.build(), 0);
    const double* v = reinterpret_cast<const double*>(&DWQB_Get_Section()->values);
    if (print) {
      std::printf("    {\"%s\", %s, {", f.name, f.name);
      for (int i = 0; i < 49; ++i) std::printf("%s%.17g", i ? ", " : "", v[i]);
      std::printf("}},\n");
      continue;
    }
    double scale = 0.0;
    for (int i = 0; i < 49; ++i) scale = std::fmax(scale, std::fabs(f.values[i]));
    for (int i = 0; i < 49; ++i)
      EXPECT_NEAR(v[i], f.values[i], 1e-10 * std::fabs(f.values[i]) + 1e-13 * scale) << "value " << i;
  }
}

TEST(DwqbFastPaths, MovedNodesGiveTheValuesOfAFreshDefinition) {
  // The same topology with other coordinates and thicknesses, calculated
  // after the first: the same values as the section defined anew.
  ASSERT_EQ(Build_Cells(3, 20.0, 30.0), 0);
  DWQB_Section* s = DWQB_Get_Section();
  for (DWQB_Node* n = s->first_node; n; n = n->next) {
    n->y *= 0.6;
    n->z = n->z * 1.25 + 0.1 * n->y;
  }
  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    l->t_a = l->t_e = l->t_a * 1.5;
    l->t_mean = l->t_a;
    DWQB_Build_Line_Geometry(l);
  }
  s->status = 0;
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  const DWQB_SectionValues moved = s->values;
  DWQB_Reset_Section();
  for (int i = 0; i <= 3; ++i) {
    DWQB_Define_Node(100 + i, i * 12.0, 0.1 * i * 12.0);
    DWQB_Define_Node(200 + i, i * 12.0, 37.5 + 0.1 * i * 12.0);
  }
  int n = 1;
  for (int i = 0; i < 3; ++i) {
    DWQB_Define_Straight_Line(n++, 100 + i, 100 + i + 1, 1.8);
    DWQB_Define_Straight_Line(n++, 200 + i + 1, 200 + i, 1.8);
  }
  for (int i = 0; i <= 3; ++i) DWQB_Define_Straight_Line(n++, 100 + i, 200 + i, 1.2);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  const double* a = reinterpret_cast<const double*>(&moved);
  const double* b = reinterpret_cast<const double*>(&DWQB_Get_Section()->values);
  for (int i = 0; i < 49; ++i) EXPECT_NEAR(a[i], b[i], 1e-9 * (1.0 + std::fabs(b[i]))) << i;
}

TEST(DwqbFastPaths, WallThirdMomentsOfStraightAndArcWalls) {
  // The integrals of t y^3, t y^2 z, t y z^2 and t z^3 over each wall (closed
  // form on straight walls, the rule on arcs) against Simpson's rule along
  // the mid-line with a fine step.
  DWQB_Reset_Section();
  DWQB_Define_Node(1, -7.0, 3.0);
  DWQB_Define_Node(2, 4.0, -2.5);
  DWQB_Define_Node(3, 9.0, 11.0);
  DWQB_Define_Node(4, -3.0, 14.0);
  DWQB_LineData taper{0.6, 1.9, 0, 0, 0, 0, 0, 0, 0};
  DWQB_LineData arc{1.1, 0.7, 2.5, 0, 0, 0, 0, 0, 0};
  DWQB_Define_Line(1, 0, 1, 2, &taper);
  DWQB_Define_Line(2, 0, 2, 3, &arc);
  DWQB_Define_Straight_Line(3, 3, 4, 1.3);
  ASSERT_EQ(DWQB_Calc_Section_Values(), 0);
  const DWQB_ResultNode* lines = DWQB_Result_Lines();
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->count, 3);
  for (int i = 0; i < lines->count; ++i) {
    const DWQB_ResultNode* r = lines->children[i];
    const DWQB_Line* l = r->line;
    SCOPED_TRACE(l->number);
    const int n = 4000;
    double m[4] = {0, 0, 0, 0};
    for (int k = 0; k <= n; ++k) {
      const double s = -1.0 + 2.0 * k / n;
      double y, z;
      DWQB_Line_Mid_Point_At(l, s, &y, &z);
      const double t = l->t_a + (s + 1.0) / 2.0 * (l->t_e - l->t_a);
      const double w = (k == 0 || k == n) ? 1.0 : (k % 2 ? 4.0 : 2.0);
      m[0] += w * t * y * y * y;
      m[1] += w * t * y * y * z;
      m[2] += w * t * y * z * z;
      m[3] += w * t * z * z * z;
    }
    for (int j = 0; j < 4; ++j) {
      const double expected = m[j] * l->geometry.length / (3.0 * n);
      EXPECT_NEAR(r->wall[6 + j], expected, 1e-9 * std::fabs(expected) + 1e-9) << j;
    }
  }
}
