// Section values of the generated profile table against the published
// section tables (EN 10365 product tables), each value within the rounding
// of its printed digits.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kalkextr/profil/profil.h"
#include "kalkextr/profil_test_util.h"

namespace {

// A printed table value: "8356" is 8356 +- 0.5, "0.35e3" is 350 +- 5.
struct Printed {
  double value, tol;
};

Printed Parse(const char* s) {
  Printed p;
  p.value = std::strtod(s, nullptr);
  const char* e = std::strpbrk(s, "eE");
  int exp10 = e ? std::atoi(e + 1) : 0;
  const char* dot = std::strchr(s, '.');
  int decimals = 0;
  if (dot) decimals = static_cast<int>((e ? e : s + std::strlen(s)) - dot - 1);
  p.tol = 0.5 * std::pow(10.0, exp10 - decimals) * (1.0 + 1e-6);
  return p;
}

struct Row {
  const char* name;
  const char *A, *Iy, *Iz, *Wply, *It, *Iw;  // cm2, cm4, cm4, cm3, cm4, cm6
};

const Row kRolled[] = {
    {"IPE100", "10.32", "171.0", "15.92", "39.41", "1.20", "0.35e3"},
    {"IPE200", "28.48", "1943", "142.4", "220.6", "6.98", "12.99e3"},
    {"IPE300", "53.81", "8356", "603.8", "628.4", "20.12", "125.9e3"},
    {"IPE400", "84.46", "2313e1", "1318", "1307", "51.08", "490.0e3"},
    {"IPE600", "156.0", "9208e1", "3387", "3512", "165.4", "2846e3"},
    {"HEA100", "21.24", "349.2", "133.8", "83.01", "5.24", "2.58e3"},
    {"HEA200", "53.83", "3692", "1336", "429.5", "20.98", "108.0e3"},
    {"HEA300", "112.5", "1826e1", "6310", "1383", "85.17", "1200e3"},
    {"HEA400", "159.0", "4507e1", "8564", "2562", "189.0", "2942e3"},
    {"HEA500", "197.5", "8697e1", "1037e1", "3949", "309.3", "5643e3"},
    {"HEB100", "26.04", "449.5", "167.3", "104.2", "9.25", "3.38e3"},
    {"HEB200", "78.08", "5696", "2003", "642.5", "59.28", "171.1e3"},
    {"HEB300", "149.1", "2517e1", "8563", "1869", "185.0", "1688e3"},
    {"HEB400", "197.8", "5768e1", "1082e1", "3232", "355.7", "3817e3"},
    {"HEB500", "238.6", "1072e2", "1262e1", "4815", "538.4", "7018e3"},
};

void Expect_Printed(double got, const char* printed, const std::string& what) {
  Printed p = Parse(printed);
  EXPECT_NEAR(got, p.value, p.tol) << what << " table " << printed;
}

class PublishedValues : public ::testing::Test {
 protected:
  void SetUp() override { setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1); }
};

TEST_F(PublishedValues, RolledIAndHSections) {
  for (const Row& r : kRolled) {
    float v[35];
    char type[5];
    ASSERT_GT(Get_Profil_Values(r.name, v, type), 0) << r.name;
    std::string n = r.name;
    Expect_Printed(v[4], r.A, n + " A");
    Expect_Printed(v[13], r.Iy, n + " I_y");
    Expect_Printed(v[18], r.Iz, n + " I_z");
    Expect_Printed(v[16], r.Wply, n + " W_pl,y");
    Expect_Printed(v[23], r.It, n + " I_T");
    Expect_Printed(v[24], r.Iw, n + " I_w");
    // Doubly symmetric: axes through the middle, equal moduli on both sides.
    EXPECT_FLOAT_EQ(v[6], v[0] / 2.0f);
    EXPECT_FLOAT_EQ(v[7], v[1] / 2.0f);
    EXPECT_EQ(v[8], 0.0f);
    EXPECT_FLOAT_EQ(v[14], v[15]);
    EXPECT_NEAR(v[15], v[13] / (v[0] / 2.0f), 1e-3f * v[15]);
    EXPECT_EQ(type[3], 'D');
  }
}

// I beams with sloped inner flange faces: the published tables round A, I
// and W_pl to three or four significant digits and were worked out from a
// slightly different outline; ours agrees within half a percent (I_z and
// W_pl,y within 0.7 %).  I_w follows the sloped flanges exactly and agrees
// within the printed digits; I_T is a closed approximation of the tapered
// plates and agrees within 1.5 %.
TEST_F(PublishedValues, IBeamsWithSlopedFlanges) {
  const Row rows[] = {
      {"IPN100", "10.6", "171", "12.2", "39.8", "1.60", "0.27e3"},
      {"IPN160", "22.8", "935", "54.7", "136", "6.57", "3.14e3"},
      {"IPN200", "33.4", "2140", "117", "250", "13.49", "10.52e3"},
      {"IPN300", "69.0", "9800", "451", "762", "56.78", "91.85e3"},
      {"IPN400", "118", "29210", "1160", "1714", "170.3", "419.6e3"},
  };
  for (const Row& r : rows) {
    float v[35];
    char type[5];
    ASSERT_GT(Get_Profil_Values(r.name, v, type), 0) << r.name;
    std::string n = r.name;
    auto within = [&](double got, const char* printed, double rel, const char* what) {
      double want = std::strtod(printed, nullptr);
      EXPECT_NEAR(got, want, rel * want) << n << " " << what << " table " << printed;
    };
    within(v[4], r.A, 0.005, "A");
    within(v[13], r.Iy, 0.005, "I_y");
    within(v[18], r.Iz, 0.007, "I_z");
    within(v[16], r.Wply, 0.007, "W_pl,y");
    within(v[23], r.It, 0.015, "I_T");
    Expect_Printed(v[24], r.Iw, n + " I_w");
    EXPECT_FLOAT_EQ(v[6], v[0] / 2.0f);
    EXPECT_FLOAT_EQ(v[7], v[1] / 2.0f);
    EXPECT_EQ(v[8], 0.0f);
    EXPECT_EQ(type[3], 'D');
  }
}

// Channels: the published channel tables round A, I and W_pl to three
// significant digits and were computed with their own simplifications of
// the sloped flanges; our exact outline agrees within half a percent
// (I_z within 0.7 %).
struct ChannelRow {
  const char* name;
  double A, Iy, Iz, Wply, ey;
};

TEST_F(PublishedValues, ChannelsWithSlopedFlanges) {
  const ChannelRow rows[] = {
      {"U100", 13.5, 206, 29.3, 49.0, 1.55},   {"U160", 24.0, 925, 85.3, 138, 1.84},
      {"U200", 32.2, 1910, 148, 228, 2.01},    {"U240", 42.3, 3600, 248, 358, 2.23},
      {"U300", 58.8, 8030, 495, 632, 2.70},    {"U400", 91.5, 20350, 846, 1240, 2.65},
  };
  for (const auto& r : rows) {
    float v[35];
    char type[5];
    ASSERT_GT(Get_Profil_Values(r.name, v, type), 0) << r.name;
    EXPECT_NEAR(v[4], r.A, 0.005 * r.A) << r.name;
    EXPECT_NEAR(v[13], r.Iy, 0.005 * r.Iy) << r.name;
    EXPECT_NEAR(v[18], r.Iz, 0.007 * r.Iz) << r.name;
    EXPECT_NEAR(v[16], r.Wply, 0.005 * r.Wply) << r.name;
    EXPECT_NEAR(v[7], r.ey, 0.03) << r.name;  // centroid from the back of the web
    // The web side is the stiffer fibre about the minor axis.
    EXPECT_NEAR(v[20], v[18] / v[7], 1e-3f * v[20]);
    EXPECT_NEAR(v[19], v[18] / (v[1] - v[7]), 1e-3f * v[19]);
    EXPECT_EQ(type[3], 'U');
  }
}

TEST_F(PublishedValues, AnglesTubesAndHalvedSections) {
  float v[35];
  char type[5];
  // L100X10: A 19.2, I_y = I_z 177, I_u 280.7, I_v 72.65, e 2.82 (EN 10056-1).
  ASSERT_GT(Get_Profil_Values("L100X10", v, type), 0);
  EXPECT_NEAR(v[4], 19.2, 0.05);
  EXPECT_NEAR(v[9], 177.0, 0.5);
  EXPECT_NEAR(v[10], 177.0, 0.5);
  EXPECT_NEAR(std::max(v[13], v[18]), 280.7, 0.5);
  EXPECT_NEAR(std::min(v[13], v[18]), 72.65, 0.5);
  EXPECT_NEAR(std::fabs(v[8]), 1.0, 1e-6);  // principal axes at 45 degrees
  EXPECT_NEAR(v[6], 2.82, 0.005);
  EXPECT_EQ(type[3], 'L');
  // Circular hollow section R219.1X8.0 (EN 10210-2: A 53.1, I 2960, W_pl 357).
  ASSERT_GT(Get_Profil_Values("R219.1X8.0", v, type), 0);
  EXPECT_NEAR(v[4], 53.1, 0.05);
  EXPECT_NEAR(v[13], 2960, 0.5 * 10);
  EXPECT_NEAR(v[16], 357, 0.5);
  EXPECT_NEAR(v[23], 2.0 * v[13], 1e-3 * v[23]);
  EXPECT_EQ(type[3], 'K');
  // A halved IPE has half the area and torsion constant of the whole one.
  float w[35];
  ASSERT_GT(Get_Profil_Values("IPE300", w, type), 0);
  ASSERT_GT(Get_Profil_Values("1/2IPE300", v, type), 0);
  EXPECT_NEAR(v[4], w[4] / 2.0f, 1e-3f);
  EXPECT_NEAR(v[23], w[23] / 2.0f, 1e-3f);
  EXPECT_NEAR(v[18], w[18] / 2.0f, 1e-2f);
  EXPECT_EQ(v[0], w[0] / 2.0f);
  EXPECT_EQ(type[3], 'T');
}

}  // namespace
