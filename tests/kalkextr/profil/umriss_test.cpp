// Shape outlines: the record and its setters, database shapes from the
// profile table (area and extent against the table), the parametric plate
// shapes and the oval fit.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/umriss.h"

namespace {

double Outline_Area(const ProfilUmriss* u) {
  double a = 0;
  for (int j = 0; j < u->n_lines; ++j) {
    const UmrissLinie* l = u->lines[j];
    double s = 0;
    for (int k = 0; k < l->n_points; ++k) {
      const int m = (k + 1) % l->n_points;
      s += l->outline_y[k] * l->outline_z[m] - l->outline_y[m] * l->outline_z[k];
    }
    a += std::fabs(s) / 2;
  }
  return a;
}

// A database record made from the table values of a profile (lengths in cm).
ProfilDataRecord Record_From_Table(const char* name, int family, float* area) {
  setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
  float v[35];
  char type[8];
  ProfilDataRecord r{};
  EXPECT_GT(Get_Profil_Values(name, v, type), 0) << name;
  r.family = family;
  r.series = 1;
  r.values[0] = v[0];
  r.values[1] = v[1];
  r.values[2] = v[2];
  r.values[3] = v[3];
  r.values[26] = v[25];  // root radius
  r.values[27] = v[12];  // toe radius
  *area = v[4];
  return r;
}

class Umriss : public ::testing::Test {
 protected:
  void TearDown() override { DWQB_Reset_Section(); }
};

TEST_F(Umriss, SettersKeepDegreesAndRefuseBadIndices) {
  ProfilUmriss* u = New_ProfilUmriss(3, 2);
  EXPECT_EQ(u->y_min, 0);
  EXPECT_EQ(u->nodes[2]->degree, 0);
  EXPECT_EQ(Set_Umriss_Knoten(u, 3, 1, 1), 0);
  EXPECT_EQ(Set_Umriss_Knoten(nullptr, 0, 1, 1), 0);
  EXPECT_EQ(Set_Umriss_Knoten(u, 1, 5, 6), 1);
  EXPECT_EQ(u->nodes[1]->y, 5);
  // An end node equal to the node count is refused and counts nothing.
  EXPECT_EQ(Set_Umriss_Linie(u, 0, 0, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Umriss_Linie(u, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(u->nodes[0]->degree, 0);
  EXPECT_EQ(Set_Umriss_Linie(u, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(Set_Umriss_Linie(u, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(u->nodes[0]->degree, 1);
  EXPECT_EQ(u->nodes[1]->degree, 2);
  EXPECT_EQ(Free_ProfilUmriss(u), 0);
  EXPECT_EQ(Free_ProfilUmriss(nullptr), 0);
}

TEST_F(Umriss, PlateOutlineAndRecomputation) {
  ProfilUmriss* u = Build_Blech_Umriss(20, 2);
  Calc_ProfilUmriss(u);
  ASSERT_GE(u->lines[0]->n_points, 4);
  EXPECT_NEAR(u->y_min, 0, 1e-9);
  EXPECT_NEAR(u->y_max, 2, 1e-9);
  EXPECT_NEAR(u->z_min, 0, 1e-9);
  EXPECT_NEAR(u->z_max, 20, 1e-9);
  EXPECT_NEAR(Outline_Area(u), 40, 1e-9);
  const int n = u->lines[0]->n_points;
  Calc_ProfilUmriss(u);
  EXPECT_EQ(u->lines[0]->n_points, n);
  EXPECT_NEAR(Outline_Area(u), 40, 1e-9);
  Free_ProfilUmriss(u);
}

TEST_F(Umriss, UnusedNodeAndLinesWithoutWallKeepTheBox) {
  // Node 1 is never used: the line runs 0 -> 2.  Zero thickness gives no wall.
  ProfilUmriss* u = New_ProfilUmriss(3, 1);
  Set_Umriss_Knoten(u, 0, 0, 0);
  Set_Umriss_Knoten(u, 1, 50, 50);
  Set_Umriss_Knoten(u, 2, 0, 10);
  Set_Umriss_Linie(u, 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  Calc_ProfilUmriss(u);
  EXPECT_NEAR(u->y_max, 0.5, 1e-9);
  EXPECT_NEAR(u->z_max, 10, 1e-9);
  Free_ProfilUmriss(u);
}

struct TableCase {
  const char* name;
  int family;
  double tolerance;  // relative, the table's rounding and the arc sampling
};

TEST_F(Umriss, TableProfilesMatchAreaAndExtent) {
  const TableCase cases[] = {{"IPE300", 'D', 0.005}, {"UPE200", 'U', 0.005}, {"R168.3X8.0", 'K', 0.005}};
  for (const TableCase& c : cases) {
    float A = 0;
    ProfilDataRecord r = Record_From_Table(c.name, c.family, &A);
    ProfilUmriss* u = Build_Profil_Umriss(&r);
    ASSERT_NE(u, nullptr) << c.name;
    Calc_ProfilUmriss(u);
    const double h = r.values[0], b = c.family == 'K' ? r.values[0] : r.values[1];
    EXPECT_NEAR(Outline_Area(u), A, c.tolerance * A) << c.name;
    EXPECT_NEAR(u->z_max - u->z_min, h, 1e-3 * h) << c.name;
    EXPECT_NEAR(u->y_max - u->y_min, b, 1e-3 * b) << c.name;
    EXPECT_NEAR(u->z_min, 0, 1e-3 * h) << c.name;
    EXPECT_NEAR(u->y_min, 0, 1e-3 * b) << c.name;
    Free_ProfilUmriss(u);
  }
}

TEST_F(Umriss, DatabaseFamiliesAndTapers) {
  ProfilDataRecord r{};
  r.family = 'O';
  r.values[0] = 20;
  EXPECT_EQ(Build_Profil_Umriss(&r), nullptr);
  EXPECT_EQ(Build_Profil_Umriss(nullptr), nullptr);

  // Sloped I flanges: b = 100, t = 10, slope 14 %.
  r.family = 'D';
  r.values[0] = 200, r.values[1] = 100, r.values[2] = 6, r.values[3] = 10, r.values[37] = 14;
  ProfilUmriss* u = Build_Profil_Umriss(&r);
  const double phi = std::atan(0.14) / 2;
  EXPECT_NEAR(u->nodes[0]->z, 5 - 25 * std::tan(phi), 1e-6);
  EXPECT_NEAR(u->nodes[1]->z, 5 + 25 * std::tan(phi), 1e-6);
  EXPECT_NEAR(u->lines[0]->angle_start, phi * 180 / M_PI, 1e-9);
  EXPECT_NEAR(u->lines[4]->angle_start, phi * 180 / M_PI, 1e-9);
  EXPECT_NEAR(u->lines[1]->angle_start, -phi * 180 / M_PI, 1e-9);
  EXPECT_NEAR(u->lines[3]->angle_start, -phi * 180 / M_PI, 1e-9);
  EXPECT_EQ(u->nodes[1]->degree, 3);
  Free_ProfilUmriss(u);

  // Channel of series 15: flange thickness at b/2 up to h = 300, then at
  // half the outstand.
  r = ProfilDataRecord{};
  r.family = 'U';
  r.series = 15;
  r.values[1] = 100, r.values[2] = 10, r.values[3] = 10, r.values[37] = 8;
  const double ph = std::atan(0.08) / 2;
  for (double h : {300.0, 320.0}) {
    r.values[0] = static_cast<float>(h);
    u = Build_Profil_Umriss(&r);
    const double m = h > 300 ? 95.0 / 2 : 50.0;
    EXPECT_NEAR(u->nodes[0]->z, 5 - m * std::tan(ph), 1e-5) << h;
    Free_ProfilUmriss(u);
  }

  // Angles outside series 60 have no outer radii.
  r = ProfilDataRecord{};
  r.family = 'L';
  r.series = 3;
  r.values[0] = 100, r.values[1] = 100, r.values[2] = 10, r.values[26] = 12, r.values[27] = 6, r.values[28] = 4;
  u = Build_Profil_Umriss(&r);
  EXPECT_EQ(u->lines[0]->r_right_start, 0);
  EXPECT_EQ(u->lines[1]->r_right_end, 0);
  EXPECT_EQ(u->lines[0]->r_left_end, 12);
  Free_ProfilUmriss(u);

  // Circular hollow: two half circles bulging to the right.
  r = ProfilDataRecord{};
  r.family = 'K';
  r.values[0] = 100, r.values[2] = 4;
  u = Build_Profil_Umriss(&r);
  ASSERT_EQ(u->n_lines, 2);
  EXPECT_EQ(u->lines[0]->sagitta, -48);
  EXPECT_EQ(u->lines[1]->sagitta, -48);
  Free_ProfilUmriss(u);
}

TEST_F(Umriss, OvalFit) {
  double o[4];
  Fit_Oval_Arcs(5, 5, o);
  EXPECT_NEAR(o[0] * o[0] + o[1] * o[1], 25, 1e-9);
  EXPECT_NEAR(o[2], 5 - o[0], 1e-12);
  Fit_Oval_Arcs(4, 8, o);
  const double p = o[0], q = o[1];
  EXPECT_NEAR((p / 8) * (p / 8) + (q / 4) * (q / 4), 1, 1e-9);
  // Tangency: the arc centres (on the y and on the z axis) and the tangent
  // point lie on one line.
  const double R1 = ((8 - p) * (8 - p) + q * q) / (2 * (8 - p));
  const double R2 = (p * p + (4 - q) * (4 - q)) / (2 * (4 - q));
  const double cy = 8 - R1, cz = 4 - R2;
  EXPECT_NEAR((p - cy) * cz + q * cy, 0, 1e-6);
}

TEST_F(Umriss, ParametricShapes) {
  struct Case {
    const char* what;
    ProfilUmriss* u;
    int nodes, lines;
  } cases[] = {
      {"box on edges", Build_Kasten_Umriss(100, 60, 10, 6, 3), 4, 4},
      {"box overhang", Build_Kasten_Umriss(100, 60, 10, 6, 3.001), 8, 8},
      {"strip case 4", Build_Kasten_Gurtstreifen_Umriss(100, 60, 10, 8, 6, 10, 2, 5), 6, 5},
      {"strip case 6", Build_Kasten_Gurtstreifen_Umriss(100, 60, 10, 8, 6, 2, 2, 20), 6, 5},
      {"bottom plate raised", Build_Kasten_Bodenblech_Umriss(100, 60, 10, 8, 6, 10, 20), 8, 8},
      {"I", Build_I_Umriss(100, 80, 60, 10, 8, 6), 6, 5},
      {"tee", Build_T_Umriss(100, 80, 10, 6), 4, 3},
      {"round tube", Build_Rohr_Umriss(100, 100, 4), 2, 2},
      {"oval tube", Build_Rohr_Umriss(100, 60, 4), 4, 4},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.u->n_nodes, c.nodes) << c.what;
    EXPECT_EQ(c.u->n_lines, c.lines) << c.what;
    int sum = 0;
    for (int i = 0; i < c.u->n_nodes; ++i) sum += c.u->nodes[i]->degree;
    EXPECT_EQ(sum, 2 * c.lines) << c.what;
  }
  // The strip ends of case 6 lie at b - w_u and w_u, of case 2 measured from
  // the web axes; the open webs of case 4 end at z = h with degree 1.
  EXPECT_EQ(cases[3].u->nodes[3]->y, 40);
  EXPECT_EQ(cases[3].u->nodes[4]->y, 20);
  EXPECT_EQ(cases[2].u->nodes[4]->z, 100);
  EXPECT_EQ(cases[2].u->nodes[4]->degree, 1);
  EXPECT_EQ(cases[6].u->nodes[1]->degree, 3);
  EXPECT_EQ(cases[0].u->nodes[0]->y, 60);
  ProfilUmriss* s2 = Build_Kasten_Gurtstreifen_Umriss(100, 60, 10, 8, 6, 10, 2, 20);
  EXPECT_EQ(s2->nodes[5]->y, 50 - 20);
  EXPECT_EQ(s2->nodes[6]->y, 10 + 20);
  Free_ProfilUmriss(s2);
  // Welded I without fillets: the outline area is the sum of the plates.
  Calc_ProfilUmriss(cases[5].u);
  EXPECT_NEAR(Outline_Area(cases[5].u), 80 * 10 + 60 * 8 + 6 * (100 - 18), 1e-6);
  EXPECT_NEAR(cases[5].u->y_max - cases[5].u->y_min, 80, 1e-9);
  for (auto& c : cases) Free_ProfilUmriss(c.u);
}

}  // namespace
