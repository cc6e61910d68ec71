// Torsion, warping and shear-centre values of channels, angles and hollow
// sections: the generated table against the published product tables, the
// generator's own formulas against the published values where the tables
// give them, and the line model of a channel with sloped flanges against the
// table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/profgen.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/profile_table_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A printed table value: "761" is 761 +- 0.5, "371e1" is 3710 +- 5.
void Expect_Printed(double got, const char* printed, const std::string& what) {
  const double value = std::strtod(printed, nullptr);
  const char* e = std::strpbrk(printed, "eE");
  const int exp10 = e ? std::atoi(e + 1) : 0;
  const char* dot = std::strchr(printed, '.');
  const int decimals = dot ? static_cast<int>((e ? e : printed + std::strlen(printed)) - dot - 1) : 0;
  const double tol = 0.5 * std::pow(10.0, exp10 - decimals) * (1.0 + 1e-6);
  EXPECT_NEAR(got, value, tol) << what << " table " << printed;
}

class ProfilTorsion : public ProfileTableTest {
 protected:
  // The tests below change the value options; the next test starts from the
  // table's values again.
  void TearDown() override {
    Set_Linienmodell_Value_Options(30);
    ProfileTableTest::TearDown();
  }
  static int Lookup(const char* name, float* v) {
    char type[5];
    return Get_Profil_Values(name, v, type);
  }
};

// Channels against the producers' section tables following EN 10365: I_t,
// I_w and e0, the distance of the shear centre from the centre line of the
// web, for the sloped UPN and the parallel-flange UPE.  The UPN's table
// distance from the centroid (yM) is a second printed column; both columns
// must describe the same point.
TEST_F(ProfilTorsion, ChannelsCarryThePublishedValues) {
  struct Row {
    const char* name;
    double It, Iw, e0, yM;  // yM 0: not printed
  };
  const Row rows[] = {
      {"U100", 2.81, 410, 1.68, 2.93},      {"U200", 11.9, 9070, 2.36, 3.94},
      {"U300", 37.4, 69100, 3.21, 5.41},    {"UPE160", 5.2, 3960, 2.67, 0},
      {"UPE240", 15.1, 26400, 3.36, 0},     {"UPE360", 58.5, 166000, 3.65, 0},
  };
  for (const Row& r : rows) {
    float v[35];
    ASSERT_GT(Lookup(r.name, v), 0) << r.name;
    EXPECT_NEAR(v[23], r.It, 0.01 * r.It) << r.name << " I_t";
    EXPECT_NEAR(v[24], r.Iw, 0.02 * r.Iw) << r.name << " I_w";
    // Behind the web: on the side of positive y, the flanges run to -b; the
    // web's centre line lies s/2 inside the back, the centroid e_y inside.
    const double from_web = v[28] - (v[7] - v[2] / 2);
    EXPECT_NEAR(from_web, r.e0, 0.02 * r.e0) << r.name << " e0";
    if (r.yM > 0) { EXPECT_NEAR(v[28], r.yM, 0.02 * r.yM) << r.name << " y_M"; }
    EXPECT_EQ(v[29], 0.0f) << r.name;
  }
  float v[35];
  ASSERT_GT(Lookup("U200", v), 0);
  EXPECT_FLOAT_EQ(v[30], 0.08f);  // 8 % slope, t at b/2 from the back of the web
  EXPECT_FLOAT_EQ(v[31], 3.75f);
  ASSERT_GT(Lookup("UPE240", v), 0);
  EXPECT_EQ(v[30], 0.0f);
}

// Equal and unequal angles against the producers' tables following
// EN 10056-1: the torsion constant as printed, and for the unequal angles,
// which are new to the table, the outline's area, second moments, principal
// direction and centroid within the printed digits.
TEST_F(ProfilTorsion, AnglesCarryThePublishedTorsionConstant) {
  struct Row {
    const char* name;
    double It;
  };
  const Row rows[] = {
      {"L60X6", 0.922},      {"L100X10", 6.97},     {"L150X15", 34.6},
      {"L100X65X10", 5.61},  {"L150X90X10", 8.30},  {"L200X100X12", 18.0},
  };
  for (const Row& r : rows) {
    float v[35];
    char type[5];
    ASSERT_GT(Get_Profil_Values(r.name, v, type), 0) << r.name;
    EXPECT_NEAR(v[23], r.It, 0.005 * r.It) << r.name << " I_t";
    EXPECT_EQ(type[3], 'L') << r.name;
    EXPECT_EQ(Get_Profil_Type(r.name), 5) << r.name;
  }
  struct Geometry {
    const char *name, *A, *Iy, *Iz, *Iu, *Iv, *tan_a, *cy, *cz;
  };
  const Geometry geo[] = {
      {"L100X65X10", "15.6", "154", "51.0", "175", "30.1", "0.410", "3.36", "1.63"},
      {"L150X90X10", "23.2", "533", "146", "591", "88.3", "0.360", "5.00", "2.04"},
      {"L200X100X12", "34.8", "144e1", "247", "153e1", "159", "0.262", "7.03", "2.10"},
  };
  for (const Geometry& g : geo) {
    float v[35];
    ASSERT_GT(Lookup(g.name, v), 0) << g.name;
    const std::string n = g.name;
    Expect_Printed(v[4], g.A, n + " A");
    Expect_Printed(v[9], g.Iy, n + " I_y");  // about the axis parallel to the short leg
    Expect_Printed(v[10], g.Iz, n + " I_z");
    Expect_Printed(v[13], g.Iu, n + " I_u");
    Expect_Printed(v[18], g.Iv, n + " I_v");
    Expect_Printed(std::fabs(v[8]), g.tan_a, n + " tan alpha");
    Expect_Printed(v[6], g.cy, n + " centroid from the back of the short leg");
    Expect_Printed(v[7], g.cz, n + " centroid from the back of the long leg");
  }
}

// Where no table gives I_t (L20X3), the generator's own value stands: the
// legs with the edge correction and the heel's fillet term.  Checked on
// angles the tables do print: within 3 %, the thick L200X24 lowest.
TEST(ProfilTorsionFormulas, ComputedAngleTorsionAgreesWithThePublished) {
  struct Row {
    double h, b, t, r1, r2, It;
  };
  const Row rows[] = {
      {25, 25, 3, 3.5, 2, 0.047},   {60, 60, 6, 8, 4, 0.922},        {100, 100, 10, 12, 6, 6.97},
      {150, 150, 15, 16, 8, 34.6},  {200, 200, 24, 18, 9, 182},      {100, 65, 10, 10, 5, 5.61},
      {150, 90, 10, 12, 6, 8.30},   {250, 90, 16, 18, 9, 47.9},
  };
  for (const Row& r : rows) {
    ProfilDims d;
    d.name = "L";
    d.shape = 'L';
    d.h = r.h, d.b = r.b, d.tw = d.tf = r.t, d.r1 = r.r1, d.r2 = r.r2;
    ProfilGenRecord g;
    ASSERT_TRUE(Profgen_Compute(d, g, nullptr));
    EXPECT_NEAR(g.values[23], r.It, 0.03 * r.It) << r.h << "x" << r.b << "x" << r.t;
  }
}

// The generator's own values for a channel without published ones: I_t
// from the plates with the fillet term of the root radius, I_w and the
// shear centre from the tapered flange mid-lines.  Checked on the UPN, for
// which the tables print all three: I_t within 1.5 % (the 8 % sloped range),
// I_w within 1 % from U100 up (the stocky U80 comes out 7 % low); the
// thin-walled shear centre lies up to 6 % further out than the one of the
// solid section that the tables give.
TEST(ProfilTorsionFormulas, ComputedChannelValuesAgreeWithThePublished) {
  struct Row {
    double h, b, s, t, r1, r2, slope, tx, It, Iw, yM;
  };
  const Row rows[] = {
      {80, 45, 6, 8, 8, 4, 8, 22.5, 2.20, 180, 2.65},          {100, 50, 6, 8.5, 8.5, 4.5, 8, 25, 2.81, 410, 2.93},
      {160, 65, 7.5, 10.5, 10.5, 5.5, 8, 32.5, 7.39, 3260, 3.56}, {200, 75, 8.5, 11.5, 11.5, 6, 8, 37.5, 11.9, 9070, 3.94},
      {240, 85, 9.5, 13, 13, 6.5, 8, 42.5, 19.7, 22100, 4.39},  {300, 100, 10, 16, 16, 8, 8, 50, 37.4, 69100, 5.41},
  };
  for (const Row& r : rows) {
    ProfilDims d;
    d.name = "U" + std::to_string(static_cast<int>(r.h));
    d.shape = 'U';
    d.h = r.h, d.b = r.b, d.tw = r.s, d.tf = r.t, d.r1 = r.r1, d.r2 = r.r2, d.slope = r.slope, d.tx = r.tx;
    ProfilGenRecord g;
    ASSERT_TRUE(Profgen_Compute(d, g, nullptr)) << d.name;
    const float* v = g.values;
    EXPECT_NEAR(v[23], r.It, 0.015 * r.It) << d.name << " I_t";
    EXPECT_NEAR(v[24], r.Iw, (r.h < 100 ? 0.08 : 0.01) * r.Iw) << d.name << " I_w";
    EXPECT_GT(v[28], r.yM) << d.name << " y_M";
    EXPECT_LT(v[28], 1.06 * r.yM) << d.name << " y_M";
  }
}

// An angle's shear centre is where the mid-lines of its legs meet: half the
// thickness inside the heel.  The torsion constant includes the fillet term,
// so it lies above the plain strips of the legs.
TEST_F(ProfilTorsion, AnglesHaveTheirShearCentreAtTheHeel) {
  const char* names[] = {"L60X6", "L100X10", "L150X15"};
  for (const char* n : names) {
    float v[35];
    ASSERT_GT(Lookup(n, v), 0) << n;
    const double t = v[2], b = v[1], h = v[0];
    EXPECT_NEAR(v[7] - v[28], t / 2, 1e-4) << n;
    EXPECT_NEAR(v[6] - v[29], t / 2, 1e-4) << n;
    const double strips = (b + h - t) * t * t * t / 3;
    EXPECT_GT(v[23], strips - 2 * 0.21 * t * t * t * t) << n;
    EXPECT_LT(v[23], 1.25 * strips) << n;
  }
}

// HL beams: dimensions and torsion constant from the product tables; area,
// second moments and plastic modulus from the outline, within the printed
// digits of the same tables.
TEST_F(ProfilTorsion, ExtraWideFlangeBeamsMatchTheTables) {
  struct Row {
    const char *name, *A, *Iy, *Iz, *Wply, *It;
  };
  const Row rows[] = {
      {"HL920X345", "437.2", "645e3", "390.1e2", "157e2", "1159"},
      {"HL1000AA", "376.8", "618.7e3", "288.5e2", "142.2e2", "756.9"},
      {"HL1100R", "635.2", "1294e3", "499.8e2", "266e2", "3135"},
  };
  for (const Row& r : rows) {
    float v[35];
    char type[5];
    ASSERT_GT(Get_Profil_Values(r.name, v, type), 0) << r.name;
    const std::string n = r.name;
    Expect_Printed(v[4], r.A, n + " A");
    Expect_Printed(v[13], r.Iy, n + " I_y");
    Expect_Printed(v[18], r.Iz, n + " I_z");
    Expect_Printed(v[16], r.Wply, n + " W_pl,y");
    Expect_Printed(v[23], r.It, n + " I_t");
    EXPECT_EQ(type[3], 'D') << n;
  }
}

// HD columns and HP piles: dimensions, I_t and I_w from the producers' tables
// following EN 10365; area, second moments and plastic moduli from the
// outline, within the printed digits of the same tables.
TEST_F(ProfilTorsion, ColumnsAndBearingPilesMatchTheTables) {
  struct Row {
    const char *name, *A, *Iy, *Iz, *Wply, *Wplz, *It, *Iw;
  };
  const Row rows[] = {
      {"HD260X54.1", "69.0", "798e1", "279e1", "714", "328", "30.1", "383e3"},
      {"HD320X127", "161", "308e2", "924e1", "215e1", "939", "230", "207e4"},
      {"HD400X1299", "1655", "755e3", "254e3", "332e2", "167e2", "944e2", "1331e5"},
      {"HP220X57", "72.9", "573e1", "208e1", "614", "286", "37.6", "205e3"},
      {"HP360X180", "230", "530e2", "191e2", "331e1", "155e1", "367", "558e4"},
  };
  for (const Row& r : rows) {
    float v[35];
    char type[5];
    ASSERT_GT(Get_Profil_Values(r.name, v, type), 0) << r.name;
    const std::string n = r.name;
    Expect_Printed(v[4], r.A, n + " A");
    Expect_Printed(v[13], r.Iy, n + " I_y");
    Expect_Printed(v[18], r.Iz, n + " I_z");
    Expect_Printed(v[16], r.Wply, n + " W_pl,y");
    Expect_Printed(v[21], r.Wplz, n + " W_pl,z");
    Expect_Printed(v[23], r.It, n + " I_t");
    Expect_Printed(v[24], r.Iw, n + " I_w");
    EXPECT_EQ(type[3], 'D') << n;
  }
}

// Hot finished square hollow sections (EN 10210-2): the printed values of
// the section tables, each within its printed digits.
TEST_F(ProfilTorsion, SquareHollowSectionsMatchTheTables) {
  struct Row {
    const char *name, *A, *I, *Wel, *Wpl, *It, *Ct;
  };
  const Row rows[] = {
      {"MSH40X40X2.9", "4.21", "9.54", "4.77", "5.81", "15.3", "6.93"},
      {"MSH100X100X10.0", "34.9", "462", "92.4", "116", "761", "133"},
      {"MSH200X200X8.0", "60.8", "371e1", "371", "436", "578e1", "545"},
      {"MSH400X400X16.0", "243", "593e2", "297e1", "348e1", "924e2", "436e1"},
  };
  for (const Row& r : rows) {
    float v[35];
    char type[5];
    ASSERT_GT(Get_Profil_Values(r.name, v, type), 0) << r.name;
    const std::string n = r.name;
    Expect_Printed(v[4], r.A, n + " A");
    Expect_Printed(v[13], r.I, n + " I_y");
    Expect_Printed(v[18], r.I, n + " I_z");
    Expect_Printed(v[15], r.Wel, n + " W_el");
    Expect_Printed(v[16], r.Wpl, n + " W_pl,y");
    Expect_Printed(v[21], r.Wpl, n + " W_pl,z");
    Expect_Printed(v[23], r.It, n + " I_t");
    Expect_Printed(v[32], r.Ct, n + " C_t");
    EXPECT_EQ(v[2], v[3]) << n;  // one wall for the line model's sides and flanges
    EXPECT_EQ(type[3], 'R') << n;
    EXPECT_EQ(Get_Profil_Type(r.name), 4) << n;
  }
}

// Hot finished rectangular hollow sections (EN 10210-2) in the table against
// the printed rows of the section tables that follow it (SCI/BCSA, three
// significant figures): A, both second moments, elastic and plastic moduli,
// I_t and C_t, each within its printed digits.
TEST_F(ProfilTorsion, RectangularHollowSectionsMatchTheTables) {
  struct Row {
    const char *name, *A, *Iy, *Iz, *Wely, *Welz, *Wply, *Wplz, *It, *Ct;
  };
  const Row rows[] = {
      {"MSH100X50X5.0", "13.7", "167", "54.3", "33.3", "21.7", "42.6", "25.8", "135", "36.9"},
      {"MSH200X100X8.0", "44.8", "223e1", "739", "223", "148", "282", "172", "180e1", "251"},
      {"MSH250X150X8.0", "60.8", "511e1", "230e1", "409", "306", "501", "350", "502e1", "506"},
      {"MSH300X200X10.0", "94.9", "118e2", "628e1", "788", "628", "956", "721", "129e2", "102e1"},
  };
  for (const Row& r : rows) {
    float v[35];
    char type[5];
    ASSERT_GT(Get_Profil_Values(r.name, v, type), 0) << r.name;
    const std::string n = r.name;
    Expect_Printed(v[4], r.A, n + " A");
    Expect_Printed(v[13], r.Iy, n + " I_y");
    Expect_Printed(v[18], r.Iz, n + " I_z");
    Expect_Printed(v[15], r.Wely, n + " W_el,y");
    Expect_Printed(v[20], r.Welz, n + " W_el,z");
    Expect_Printed(v[16], r.Wply, n + " W_pl,y");
    Expect_Printed(v[21], r.Wplz, n + " W_pl,z");
    Expect_Printed(v[23], r.It, n + " I_t");
    Expect_Printed(v[32], r.Ct, n + " C_t");
    EXPECT_EQ(type[3], 'R') << n;
    EXPECT_EQ(Get_Profil_Type(r.name), 4) << n;
  }
}

// A rectangular hollow section 200 x 100 x 8 with the corner radii of
// EN 10210-2 (outside 1.5 t = 12 mm, inside t = 8 mm) against the annex's
// closed forms, evaluated here by hand:
//   A   = 2 t (b + h - 2t) - (4 - pi)(ro^2 - ri^2)
//   I_y = (b h^3 - bi hi^3)/12 less four outer and plus four inner spandrels
//   I_t = t^3 p/3 + 2 K Ah,  C_t = I_t / (t + K/t), with Rc = (ro + ri)/2,
//         p = 2((b - t) + (h - t)) - 2 Rc (4 - pi), Ah = (b - t)(h - t) - Rc^2 (4 - pi),
//         K = 2 Ah t / p:  p = 55.083, Ah = 175.78, K = 5.106 -> 1804.5 and 251.2.
TEST(ProfilTorsionFormulas, RectangularHollowSectionByTheAnnexFormulas) {
  ProfilDims d;
  d.name = "MSH200X100X8.0";
  d.shape = 'H';
  d.h = 200, d.b = 100, d.tw = 8, d.r1 = 12, d.r2 = 8;
  ProfilGenRecord g;
  ASSERT_TRUE(Profgen_Compute(d, g, nullptr));
  const float* v = g.values;
  const double h = 20, b = 10, t = 0.8, ro = 1.2, ri = 0.8, hi = h - 2 * t, bi = b - 2 * t;
  auto area = [](double r) { return (1 - kPi / 4) * r * r; };
  auto arm = [](double r) { return r * (10 - 3 * kPi) / (12 - 3 * kPi); };  // centroid from the corner edges
  auto own = [](double r) { return (1.0 / 3 - kPi / 16 - 1 / (9 * (4 - kPi))) * r * r * r * r; };
  const double A = 2 * t * (b + h - 2 * t) - (4 - kPi) * (ro * ro - ri * ri);
  const double Iy = (b * h * h * h - bi * hi * hi * hi) / 12 -
                    4 * (own(ro) + area(ro) * std::pow(h / 2 - arm(ro), 2)) +
                    4 * (own(ri) + area(ri) * std::pow(hi / 2 - arm(ri), 2));
  const double Iz = (h * b * b * b - hi * bi * bi * bi) / 12 -
                    4 * (own(ro) + area(ro) * std::pow(b / 2 - arm(ro), 2)) +
                    4 * (own(ri) + area(ri) * std::pow(bi / 2 - arm(ri), 2));
  const double Wply = (b * h * h - bi * hi * hi) / 4 - 4 * area(ro) * (h / 2 - arm(ro)) +
                      4 * area(ri) * (hi / 2 - arm(ri));
  EXPECT_NEAR(v[4], A, 1e-4 * A);
  EXPECT_NEAR(v[4], 44.75, 0.01);
  EXPECT_NEAR(v[13], Iy, 1e-4 * Iy);
  EXPECT_NEAR(v[18], Iz, 1e-4 * Iz);
  EXPECT_NEAR(v[16], Wply, 1e-4 * Wply);
  EXPECT_NEAR(v[23], 1804.5, 0.2);
  EXPECT_NEAR(v[32], 251.2, 0.1);
  EXPECT_NEAR(v[15], Iy / (h / 2), 1e-4 * v[15]);
  EXPECT_NEAR(v[20], Iz / (b / 2), 1e-4 * v[20]);
}

// Cold formed square hollow sections (EN 10219-2) differ only by their
// corner radii (outside 2 t up to t = 6, 2.5 t up to 10, 3 t above; inside
// t, 1.5 t, 2 t): the same formulas give the values of the section tables
// for cold formed sections within their printed digits.
TEST(ProfilTorsionFormulas, ColdFormedSquareHollowSections) {
  struct Row {
    double b, t, ro, ri;
    const char *A, *I, *Wpl, *It, *Ct;
  };
  const Row rows[] = {
      {100, 5, 10, 5, "18.36", "271.1", "64.59", "440.5", "81.72"},
      {200, 8, 20, 12, "59.24", "3566", "420.9", "5815", "543.6"},
      {160, 12.5, 37.5, 25, "67.04", "2275", "355.7", "4114", "454.6"},
  };
  for (const Row& r : rows) {
    ProfilDims d;
    d.name = "QR";
    d.shape = 'H';
    d.h = d.b = r.b, d.tw = r.t, d.r1 = r.ro, d.r2 = r.ri;
    ProfilGenRecord g;
    ASSERT_TRUE(Profgen_Compute(d, g, nullptr));
    const std::string n = "QR" + std::to_string(r.b) + "x" + std::to_string(r.t);
    Expect_Printed(g.values[4], r.A, n + " A");
    Expect_Printed(g.values[13], r.I, n + " I");
    Expect_Printed(g.values[16], r.Wpl, n + " W_pl");
    Expect_Printed(g.values[23], r.It, n + " I_t");
    Expect_Printed(g.values[32], r.Ct, n + " C_t");
  }
}

// The line model of U200 with tapered flange walls: with the table's values
// in use it carries the table's warping constant and shear centre; the walls
// alone, without any table value, give the published I_w within 1 % and the
// shear centre within 4 % (thin-walled, a little further out).
TEST_F(ProfilTorsion, SlopedChannelLineModelAgreesWithTheTable) {
  float t[35];
  const int record = Lookup("U200", t);
  ASSERT_GT(record, 0);
  CalcSection s{};
  s.kind = CALC_SECTION_ROLLED;
  s.profile = record;
  ASSERT_EQ(Get_Profil_Linienmodell(&s, "    U200", nullptr, 1, nullptr, nullptr), 0);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  EXPECT_NEAR(v.C_M, t[24], 1e-3 * t[24]);
  EXPECT_NEAR(v.y_M - v.y_S, t[28], 1e-4);
  EXPECT_NEAR(v.z_M - v.z_S, 0.0, 1e-4);
  EXPECT_NEAR(v.C_M, 9070, 0.01 * 9070);
  EXPECT_NEAR(v.y_M - v.y_S, 3.94, 0.01 * 3.94);
  const Linienmodell* lm = Get_Linienmodell();
  EXPECT_EQ(lm->n_lines, 3);
  EXPECT_NEAR(lm->y_M - lm->y_S, 3.94, 0.01 * 3.94);
  // The flange walls taper from the web (t at the web axis) to the tips.
  const DWQB_Line* flange = DWQB_Get_Section()->first_line;
  ASSERT_NE(flange, nullptr);
  EXPECT_NEAR(flange->t_a, 1.15 + 0.08 * (3.75 - 7.5), 1e-6);
  EXPECT_NEAR(flange->t_e, 1.15 + 0.08 * (3.75 - 0.425), 1e-6);

  Set_Linienmodell_Value_Options(0);
  Reset_Linienmodell_Cache();
  ASSERT_EQ(Get_Profil_Linienmodell(&s, "    U200", nullptr, 1, nullptr, nullptr), 0);
  const DWQB_SectionValues& w = DWQB_Get_Section()->values;
  EXPECT_NEAR(w.C_M, 9070, 0.01 * 9070);
  EXPECT_GT(w.y_M - w.y_S, 3.94);
  EXPECT_LT(w.y_M - w.y_S, 1.04 * 3.94);
  EXPECT_NEAR(w.z_M - w.z_S, 0.0, 1e-6);
}

// The line model of an I with sloped flanges tapers its four flange walls
// from the web to the tips, their mid-lines following the mid-thickness:
// without any table value the walls alone give the warping constant 3 %
// below the published one (whose lever arm is h - t, where the thin walls
// meet the web at h - t_web), where walls of the nominal t gave 16 % above
// it; the shear centre stays at the centroid.  A parallel-flange I carries
// no slope and keeps walls of constant thickness.
TEST_F(ProfilTorsion, SlopedIBeamLineModelGivesThePublishedWarping) {
  struct Row {
    const char* name;
    double Iw;
  };
  const Row rows[] = {{"IPN200", 10.52e3}, {"IPN300", 91.85e3}, {"IPN400", 419.6e3}};
  Set_Linienmodell_Value_Options(0);
  for (const Row& r : rows) {
    float t[35];
    CalcSection s{};
    s.kind = CALC_SECTION_ROLLED;
    s.profile = Lookup(r.name, t);
    ASSERT_GT(s.profile, 0) << r.name;
    EXPECT_GT(t[30], 0.0f) << r.name;
    Reset_Linienmodell_Cache();
    const std::string key = std::string("    ") + r.name;
    ASSERT_EQ(Get_Profil_Linienmodell(&s, key.c_str(), nullptr, 1, nullptr, nullptr), 0) << r.name;
    const DWQB_SectionValues& v = DWQB_Get_Section()->values;
    EXPECT_LT(v.C_M, r.Iw) << r.name;
    EXPECT_GT(v.C_M, 0.965 * r.Iw) << r.name;
    EXPECT_NEAR(v.y_M - v.y_S, 0.0, 1e-6) << r.name;
    EXPECT_NEAR(v.z_M - v.z_S, 0.0, 1e-6) << r.name;
    const DWQB_Line* flange = DWQB_Get_Section()->first_line;
    ASSERT_NE(flange, nullptr);
    EXPECT_LT(flange->t_a, t[3]) << r.name << " thinner than t at the tip";
    EXPECT_GT(flange->t_e, t[3]) << r.name << " thicker than t at the web";
  }
  float t[35];
  CalcSection s{};
  s.kind = CALC_SECTION_ROLLED;
  s.profile = Lookup("IPE200", t);
  ASSERT_GT(s.profile, 0);
  EXPECT_EQ(t[30], 0.0f);
  Reset_Linienmodell_Cache();
  ASSERT_EQ(Get_Profil_Linienmodell(&s, "    IPE200", nullptr, 1, nullptr, nullptr), 0);
  const DWQB_Line* flange = DWQB_Get_Section()->first_line;
  ASSERT_NE(flange, nullptr);
  EXPECT_DOUBLE_EQ(flange->t_a, flange->t_e);
}

// The line models of a parallel-flange channel and of an unequal angle take
// the table's warping constant and shear centre as well.
TEST_F(ProfilTorsion, LineModelsTakeTheTableShearCentre) {
  for (const char* name : {"UPE240", "L150X90X10"}) {
    float t[35];
    CalcSection s{};
    s.kind = CALC_SECTION_ROLLED;
    s.profile = Lookup(name, t);
    ASSERT_GT(s.profile, 0) << name;
    const std::string key = std::string("    ") + name;
    ASSERT_EQ(Get_Profil_Linienmodell(&s, key.c_str(), nullptr, 1, nullptr, nullptr), 0) << name;
    const DWQB_SectionValues& v = DWQB_Get_Section()->values;
    EXPECT_NEAR(v.C_M, t[24], 1e-3 * t[24]) << name;
    EXPECT_NEAR(v.I_T, t[23], 1e-3 * t[23]) << name;
    EXPECT_NEAR(v.y_M - v.y_S, t[28], 1e-4) << name;
    EXPECT_NEAR(v.z_M - v.z_S, t[29], 1e-4) << name;
  }
}

// Values answered by the profile database (result 65536) use the slots
// beyond the named values for their own figures: neither a flange slope nor
// a shear centre is read from them.
TEST_F(ProfilTorsion, DatabaseValuesDoNotCarryTheTableSlots) {
  CalcSection s{};
  s.kind = CALC_SECTION_ROLLED;
  s.profile = PROFIL_DATABASE_RESULT;
  ASSERT_EQ(Get_Profil_Linienmodell(&s, "    U200", nullptr, 1, nullptr, nullptr), 0);
  const DWQB_Line* flange = DWQB_Get_Section()->first_line;
  ASSERT_NE(flange, nullptr);
  EXPECT_DOUBLE_EQ(flange->t_a, flange->t_e);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  EXPECT_NE(v.y_M - v.y_S, 3.94f);
}

// A turned channel: the table's shear centre turns with the section, from
// behind the web (+y) to +z.
TEST_F(ProfilTorsion, TurnedChannelTurnsTheTableShearCentre) {
  float t[35];
  CalcSection s{};
  s.kind = CALC_SECTION_ROLLED;
  s.profile = Lookup("U200", t);
  ASSERT_GT(s.profile, 0);
  ASSERT_EQ(Get_Profil_Linienmodell(&s, "-   U200", nullptr, 1, nullptr, nullptr), 0);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  EXPECT_NEAR(v.y_M - v.y_S, 0.0, 1e-4);
  EXPECT_NEAR(v.z_M - v.z_S, t[28], 1e-4);
  EXPECT_NEAR(v.C_M, t[24], 1e-3 * t[24]);
}

// A parametric channel (no table slope) keeps walls of constant thickness.
TEST_F(ProfilTorsion, ParametricChannelKeepsParallelFlanges) {
  CalcSection s{};
  s.kind = 3;
  s.profile = 0;
  CalcSectionValues vals{};
  vals.dim[0] = 20, vals.dim[1] = 7.5, vals.dim[2] = 0.85, vals.dim[3] = 1.15;
  ASSERT_EQ(Get_Profil_Linienmodell(&s, "    ", &vals, 1, nullptr, nullptr), 0);
  const DWQB_Line* flange = DWQB_Get_Section()->first_line;
  ASSERT_NE(flange, nullptr);
  EXPECT_DOUBLE_EQ(flange->t_a, 1.15f);
  EXPECT_DOUBLE_EQ(flange->t_e, 1.15f);
}

}  // namespace
