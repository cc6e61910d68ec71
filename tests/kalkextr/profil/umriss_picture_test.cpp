// Output-list pictures of shape outlines: the written lines against the
// sketch format, the junction edge rule and the empty cases.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/profil/umriss.h"
#include "kalkextr/profil/umriss_picture.h"

namespace {

std::vector<std::string> Picture_Lines(ProfilUmriss* u, double x0, double y0, double x1, double y1) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  Write_Umriss_Picture(f, u, x0, y0, x1, y1);
  std::fclose(f);
  std::vector<std::string> lines;
  std::istringstream in(std::string(buf, len));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  free(buf);
  return lines;
}

std::string Fmt(const char* f, double a, double b) {
  char buf[128];
  std::snprintf(buf, sizeof buf, f, a, b);
  return buf;
}

class UmrissPicture : public ::testing::Test {
 protected:
  void TearDown() override {
    Set_Umriss_Picture_Style(79, 133, 162, 0, 0, 0, 2, 0);
    DWQB_Reset_Section();
  }
};

TEST_F(UmrissPicture, PlateLineByLine) {
  // A plate 2 wide and 20 high into a box 10 x 40: f = min(5, 2) = 2.
  ProfilUmriss* u = Build_Blech_Umriss(20, 2);
  const std::vector<std::string> l = Picture_Lines(u, 0, 0, 10, 40);
  const int n = u->lines[0]->n_points;
  ASSERT_GE(n, 4);
  ASSERT_EQ(l.size(), 2u + 5 + 1 + n + 3 + n);
  EXPECT_EQ(l[0], "  4 2");
  EXPECT_EQ(l[1], " 20 0");
  const char* head[] = {" 61", " 50 79 133 162", " 59", " 20 33", " 60"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l[2 + i], head[i]);
  EXPECT_EQ(l[7], " 18 " + std::to_string(n));
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < n; ++i) {
    double X = 0, Y = 0;
    char tail = 0;
    ASSERT_EQ(std::sscanf(l[8 + i].c_str(), " %lf %lf%c", &X, &Y, &tail), 2) << l[8 + i];
    ASSERT_EQ(l[8 + i], Fmt(" %f %f", X, Y));
    // Mirrored in both directions: y max goes to X = 0, z max to Y = 0.
    EXPECT_NEAR(X, 2 * (2 - u->lines[0]->outline_y[i]), 1e-6);
    EXPECT_NEAR(Y, 2 * (20 - u->lines[0]->outline_z[i]), 1e-6);
    EXPECT_GE(X, -1e-9);
    EXPECT_LE(X, 4 + 1e-9);
    EXPECT_LE(Y, 40 + 1e-9);
    pts.push_back({X, Y});
  }
  EXPECT_EQ(l[8 + n], " 61");
  EXPECT_EQ(l[9 + n], " 50 0 0 0");
  EXPECT_EQ(l[10 + n], " 60");
  // Both ends are free (degree 1): every edge is drawn, in order.
  for (int i = 0; i < n; ++i) {
    const int k = (i + 1) % n;
    EXPECT_EQ(l[11 + n + i], Fmt("1 %f %f", pts[i].first, pts[i].second) +
                                 Fmt(" %f %f", pts[k].first, pts[k].second));
  }
  Free_ProfilUmriss(u);
}

TEST_F(UmrissPicture, StyleAndEmptyCases) {
  Set_Umriss_Picture_Style(1, 2, 3, 4, 5, 6, 7, 8);
  ProfilUmriss* u = Build_Blech_Umriss(20, 2);
  std::vector<std::string> l = Picture_Lines(u, 0, 0, 10, 40);
  ASSERT_GT(l.size(), 12u);
  EXPECT_EQ(l[0], "  4 7");
  EXPECT_EQ(l[1], " 20 8");
  EXPECT_EQ(l[3], " 50 1 2 3");
  EXPECT_EQ(l[9 + u->lines[0]->n_points], " 50 4 5 6");
  Free_ProfilUmriss(u);
  // Zero thickness: no extent across, nothing written at all.
  u = Build_Blech_Umriss(20, 0);
  EXPECT_TRUE(Picture_Lines(u, 0, 0, 10, 40).empty());
  Free_ProfilUmriss(u);
  EXPECT_TRUE(Picture_Lines(nullptr, 0, 0, 10, 40).empty());
}

TEST_F(UmrissPicture, EdgesAtJunctionsAreLeftOut) {
  // Outline points put by hand: point 0 lies on the free start node, point 2
  // on the end node.  With the end node of degree 1 all four edges are
  // drawn; with degree 2 the two edges at point 2 are left out.
  ProfilUmriss* u = New_ProfilUmriss(3, 2);
  Set_Umriss_Knoten(u, 0, 0, 0);
  Set_Umriss_Knoten(u, 1, 10, 0);
  Set_Umriss_Knoten(u, 2, 10, 10);
  Set_Umriss_Linie(u, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  UmrissLinie* l = u->lines[0];
  static double ys[] = {0, 5, 10, 5}, zs[] = {0, -1, 0, 1};
  l->outline_y = ys;
  l->outline_z = zs;
  l->n_points = 4;
  int drawn = 0;
  for (int k = 0; k < 4; ++k) drawn += Umriss_Edge_Visible(u, l, k);
  EXPECT_EQ(drawn, 4);
  Set_Umriss_Linie(u, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(Umriss_Edge_Visible(u, l, 0));
  EXPECT_FALSE(Umriss_Edge_Visible(u, l, 1));
  EXPECT_FALSE(Umriss_Edge_Visible(u, l, 2));
  EXPECT_TRUE(Umriss_Edge_Visible(u, l, 3));
  l->outline_y = l->outline_z = nullptr;
  l->n_points = 0;
  Free_ProfilUmriss(u);
}

}  // namespace
