// The profile table generator: the committed PROFIL is exactly what the
// committed source tables give, and bad source rows are refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <string>

#include "kalkextr/profil/profgen.h"
#include "kalkextr/shapevals.h"
#include "kalkextr/profil_test_util.h"

namespace {

TEST(Profgen, RegeneratesTheCommittedTable) {
  std::string dir = Make_Scratch_Dir();
  ASSERT_FALSE(dir.empty());
  std::string out = dir + "/PROFIL";
  std::string err;
  int n = 0;
  ASSERT_TRUE(Profgen_Build(std::string(BREL_SOURCE_DIR) + "/data/profiles", out, &err, &n)) << err;
  EXPECT_GT(n, 1000);
  EXPECT_LE(n, 2364);
  std::vector<unsigned char> fresh = Read_Bytes(out), committed = Read_Bytes(Committed_Profil());
  EXPECT_EQ(fresh.size(), static_cast<size_t>(n) * 160);
  EXPECT_TRUE(fresh == committed) << "data/data/PROFIL is stale: rebuild it with tools/profgen";
  std::remove(out.c_str());
  rmdir(dir.c_str());
}

struct BadRow {
  const char* line;
  const char* why;
};

TEST(Profgen, RefusesBadSourceRows) {
  const BadRow rows[] = {
      {"IPE 300,I,300,150,7.1,10.7,15", "bad profile name"},
      {"IPE300,I,300,150,7.1,10.7", "columns"},
      {"IPE300,I,300,150,7.1,10.x,15", "bad number"},
      {"IPE300,Q,300,150,7.1,10.7,15", "unknown shape"},
      {"IPE300,I,300,150,0,10.7,15", "dimensions"},
      {"IPE300,I,30,150,7.1,10.7,15", "radii"},
      {"1/2IPE300,T,160,150,7.1,10.7,15", "parent"},
      {"MSH100X100X60,H,100,100,60,0,15", "wall or corner radii"},  // walls meet in the middle
      {"MSH100X100X5,H,100,100,5,0,15", "wall or corner radii"},    // no inner radius under the outer one
  };
  for (const auto& r : rows) {
    std::string dir = Make_Scratch_Dir();
    {
      std::ofstream f(dir + "/x.csv");
      f << "# test\nname,shape,h,b,tw,tf,r1\n" << r.line << "\n";
    }
    std::string err;
    EXPECT_FALSE(Profgen_Build(dir, dir + "/PROFIL", &err)) << r.line;
    EXPECT_NE(err.find(r.why), std::string::npos) << r.line << ": " << err;
    EXPECT_NE(access((dir + "/PROFIL").c_str(), F_OK), 0) << "nothing written";
    std::remove((dir + "/x.csv").c_str());
    rmdir(dir.c_str());
  }
}

TEST(Profgen, DuplicateNamesAcrossTables) {
  std::string dir = Make_Scratch_Dir();
  for (const char* f : {"/a.csv", "/b.csv"}) {
    std::ofstream o(dir + f);
    o << "name,shape,h,b,tw,tf,r1\nipe300,I,300,150,7.1,10.7,15\n";
  }
  std::string err;
  EXPECT_FALSE(Profgen_Build(dir, dir + "/PROFIL", &err));
  EXPECT_NE(err.find("also in"), std::string::npos) << err;
  std::remove((dir + "/a.csv").c_str());
  std::remove((dir + "/b.csv").c_str());
  rmdir(dir.c_str());
}

// The outline integration (chords for the radii) against the closed form
// of the same rolled I: a parallel-flange I given with a zero slope but a
// tiny one takes the outline path, and its torsion and warping constants
// those of sloped flanges, which must come down to the parallel ones.
TEST(Profgen, OutlineIntegrationMatchesClosedForm) {
  ProfilDims d;
  d.name = "X";
  d.shape = 'I';
  d.h = 300, d.b = 150, d.tw = 7.1, d.tf = 10.7, d.r1 = 15;
  ProfilGenRecord exact, outline;
  ASSERT_TRUE(Profgen_Compute(d, exact, nullptr));
  d.slope = 1e-9;
  d.tx = 37.5;
  ASSERT_TRUE(Profgen_Compute(d, outline, nullptr));
  for (int slot : {4, 9, 10, 13, 14, 15, 16, 18, 19, 20, 21, 23, 24})
    EXPECT_NEAR(outline.values[slot], exact.values[slot], 2e-5 * std::fabs(exact.values[slot])) << slot;
}

}  // namespace

namespace {

// Without radii the outline of an angle or a channel is the plate model of
// the parametric shapes: both routines must give the same area, centroid,
// principal axes and moduli (the generator's coordinates run from -b to 0
// and -h to 0, the parametric ones from the centre of the bounding box).
struct PlateCase {
  char shape;
  int kind;
  double h, b, s, t;
};

TEST(Profgen, SharpCornersMatchThePlateModel) {
  const PlateCase cases[] = {
      {'L', 5, 100, 60, 8, 8}, {'L', 5, 50, 80, 6, 6}, {'L', 5, 70, 70, 7, 7}, {'U', 3, 200, 75, 8.5, 11.5},
  };
  for (const auto& c : cases) {
    ProfilDims d;
    d.name = "X";
    d.shape = c.shape;
    d.h = c.h, d.b = c.b, d.tw = c.s, d.tf = c.t;
    ProfilGenRecord r;
    ASSERT_TRUE(Profgen_Compute(d, r, nullptr));
    const float dims[4] = {static_cast<float>(c.h / 10), static_cast<float>(c.b / 10), static_cast<float>(c.s / 10),
                           static_cast<float>(c.t / 10)};
    QTypSectionValues q;
    ASSERT_EQ(Calc_QTyp_Section_Values(c.kind, dims, QTYP_GROUP_SECTION, &q), 1);
    const float* v = r.values;
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-4 * (std::fabs(b) + 1e-3); };
    EXPECT_TRUE(near(v[4], q.A)) << c.shape << c.h << "x" << c.b << " A " << v[4] << " " << q.A;
    EXPECT_TRUE(near(-v[7] + c.b / 20, q.y_S)) << c.shape << c.h << "x" << c.b << " y_S";
    EXPECT_TRUE(near(-v[6] + c.h / 20, q.z_S)) << c.shape << c.h << "x" << c.b << " z_S";
    EXPECT_TRUE(near(std::atan(v[8]), q.alpha)) << c.shape << c.h << "x" << c.b << " alpha";
    EXPECT_TRUE(near(v[13], q.I_1)) << c.shape << c.h << "x" << c.b << " I_1 " << v[13] << " " << q.I_1;
    EXPECT_TRUE(near(v[18], q.I_2)) << c.shape << c.h << "x" << c.b << " I_2";
    EXPECT_TRUE(near(v[15], q.W_1p)) << c.shape << c.h << "x" << c.b << " W_1+";
    EXPECT_TRUE(near(-v[14], q.W_1m)) << c.shape << c.h << "x" << c.b << " W_1-";
    EXPECT_TRUE(near(v[20], q.W_2p)) << c.shape << c.h << "x" << c.b << " W_2+";
    EXPECT_TRUE(near(-v[19], q.W_2m)) << c.shape << c.h << "x" << c.b << " W_2-";
  }
}

// A flat (shape F, h x b with b the thickness) takes every value in closed
// form from its two dimensions, I_T by the exact series of the rectangle
// (10 cm x 1 cm: 3.1233 cm4); web and flange are the thickness.
TEST(Profgen, FlatsTakeTheClosedFormsOfTheRectangle) {
  struct Case {
    double h, b, It;  // mm, mm, cm4 (0: the series itself)
  } cases[] = {{100, 10, 3.1233}, {20, 20, 0}, {60, 8, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    ProfilDims d;
    d.name = "FL";
    d.shape = 'F';
    d.h = c.h, d.b = c.b;
    ProfilGenRecord r;
    std::string err;
    ASSERT_TRUE(Profgen_Compute(d, r, &err)) << err;
    EXPECT_EQ(r.family, 'F');
    const double h = c.h / 10, b = c.b / 10;
    const float* v = r.values;
    auto near = [](double a, double e) { return std::fabs(a - e) <= 1e-5 * std::fabs(e) + 1e-9; };
    EXPECT_TRUE(near(v[0], h) && near(v[1], b) && near(v[2], b) && near(v[3], b));
    EXPECT_TRUE(near(v[4], h * b));
    EXPECT_TRUE(near(v[13], b * h * h * h / 12) && near(v[9], v[13]));
    EXPECT_TRUE(near(v[18], h * b * b * b / 12) && near(v[10], v[18]));
    EXPECT_TRUE(near(v[14], b * h * h / 6) && near(v[15], b * h * h / 6));
    EXPECT_TRUE(near(v[19], h * b * b / 6) && near(v[20], h * b * b / 6));
    EXPECT_TRUE(near(v[16], b * h * h / 4) && near(v[21], h * b * b / 4));
    EXPECT_TRUE(near(v[6], h / 2) && near(v[7], b / 2));
    double It = 0;
    Calc_Rectangle_Torsion(&It, h, b);
    EXPECT_TRUE(near(v[23], It)) << v[23] << " " << It;
    if (c.It > 0) { EXPECT_NEAR(v[23], c.It, 5e-5); }
  }
  ProfilDims bad;
  bad.name = "FL0";
  bad.shape = 'F';
  bad.h = 100;
  ProfilGenRecord r;
  EXPECT_FALSE(Profgen_Compute(bad, r, nullptr));
}

}  // namespace
