// Tests of the line-model builder: a rolled profile from the table with its
// table values, the cache (axis type only, failed builds, references), the
// turned profile, a flat bar as a values-only model and a parametric shape.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/profile_table_fixture.h"

namespace {

class LmBuild : public ProfileTableTest {
 protected:
  static CalcSection Rolled(int record) {
    CalcSection s{};
    s.kind = CALC_SECTION_ROLLED;
    s.profile = record;
    return s;
  }
};

TEST_F(LmBuild, RolledProfileTakesTheTableValues) {
  float t[35];
  char type[8];
  ASSERT_GT(Get_Profil_Values("IPE300", t, type), 0);
  const CalcSection s = Rolled(139);
  ASSERT_EQ(Build_Profil_Linienmodell(nullptr, &s, "    IPE300", nullptr, 1, nullptr, nullptr), 0);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  EXPECT_NEAR(v.A, t[4], 1e-4);
  EXPECT_NEAR(v.I_eta, t[13], 1e-2);
  EXPECT_NEAR(v.I_zeta, t[18], 1e-2);
  EXPECT_NEAR(v.I_T, t[23], 1e-4);
  EXPECT_NEAR(v.W_pl_y, t[16], 1e-3);
  EXPECT_NEAR(v.W_pl_z, t[21], 1e-3);
  // Centred on the middle of its extents: the symmetric section's centroid.
  EXPECT_NEAR(v.y_S, 0.0, 1e-6);
  EXPECT_NEAR(v.z_S, 0.0, 1e-6);
  const Linienmodell* lm = Get_Linienmodell();
  EXPECT_EQ(lm->axis_type, 1);
  EXPECT_EQ(lm->n_lines, 5);
  EXPECT_EQ(lm->n_points, 165);
  const int parts[5] = {0, 0, 2, 0, 0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(lm->plate[k].code, parts[k]) << k;
    EXPECT_EQ(lm->plate[k].start_point, 33 * k);
    EXPECT_EQ(lm->plate[k].end_point, 33 * k + 30);
  }
  EXPECT_NEAR(lm->plate[2].c_t, (t[0] - 2 * t[3] - 2 * t[25]) / t[2], 1e-4);
  // Unit normal stress per N is 1/A at every point.
  EXPECT_NEAR(lm->point[0].c_N, 1.0 / t[4], 1e-6);
}

TEST_F(LmBuild, WithoutOptionsTheLineModelValuesStay) {
  Set_Linienmodell_Value_Options(0);
  float t[35];
  char type[8];
  ASSERT_GT(Get_Profil_Values("IPE300", t, type), 0);
  const CalcSection s = Rolled(139);
  ASSERT_EQ(Get_Profil_Linienmodell(&s, "    IPE300", nullptr, 1, nullptr, nullptr), 0);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  const double h = t[0], b = t[1], sw = t[2], tf = t[3];
  EXPECT_NEAR(v.A, 2 * b * tf + (h - 2 * tf) * sw, 1e-3);
  EXPECT_NEAR(v.A, t[4], 0.05 * t[4]);
  EXPECT_NEAR(v.I_eta, t[13], 0.05 * t[13]);
  EXPECT_NEAR(v.I_zeta, t[18], 0.01 * t[18]);
  EXPECT_LT(v.I_T, t[23]);
  EXPECT_GT(v.I_T, 0.7 * t[23]);
}

TEST_F(LmBuild, CacheChangesOnlyTheAxisType) {
  const CalcSection s = Rolled(139);
  ASSERT_EQ(Build_Profil_Linienmodell(nullptr, &s, "    IPE300", nullptr, 1, nullptr, nullptr), 0);
  // Mark the store: a rebuild would clear it.
  Get_Linienmodell()->point[0].omega = 12345.0;
  const double zero[3] = {0, 0, 0};
  EXPECT_EQ(Build_Profil_Linienmodell(zero, &s, "    IPE300", nullptr, 3, nullptr, nullptr), 0);
  EXPECT_EQ(Get_Linienmodell()->axis_type, 3);
  EXPECT_EQ(Get_Linienmodell()->point[0].omega, 12345.0);
  // Another reference is another section.
  const double ref[3] = {5, 0, 0};
  EXPECT_EQ(Build_Profil_Linienmodell(ref, &s, "    IPE300", nullptr, 3, nullptr, nullptr), 0);
  EXPECT_NE(Get_Linienmodell()->point[0].omega, 12345.0);
  EXPECT_NEAR(DWQB_Get_Section()->values.y_S, 5.0, 1e-6);
  Get_Linienmodell()->point[0].omega = 12345.0;
  Reset_Linienmodell_Cache();
  EXPECT_EQ(Build_Profil_Linienmodell(ref, &s, "    IPE300", nullptr, 3, nullptr, nullptr), 0);
  EXPECT_NE(Get_Linienmodell()->point[0].omega, 12345.0);
}

// A sequence of requests: each either finds the model of the one before
// (the marked store stays) or builds anew, as its key says; a request equal
// to the one before in everything but what its key ignores is a hit, with
// the axis type of its own request.
TEST_F(LmBuild, RequestsOfTheSameKeyAreHitsAndAnyOtherBuilds) {
  const CalcSection ipe = Rolled(139);
  CalcSection bar{};
  bar.kind = 11;
  CalcSectionValues v10{}, v12{};
  v10.dim[0] = 10.0f, v10.dim[1] = 2.0f;
  v12.dim[0] = 12.0f, v12.dim[1] = 2.0f;
  const double ref[3] = {5, 0, 0}, ref2[3] = {5, 0, 0.5}, zero[3] = {0, 0, 0};
  const struct Step {
    const CalcSection* s;
    const char* name;
    const CalcSectionValues* values;
    const double* ref;
    int axis;
    bool rebuilt;
    int axis_after;
  } steps[] = {
      {&ipe, "    IPE300", nullptr, nullptr, 1, true, 1},
      {&ipe, "    IPE300", nullptr, nullptr, 1, false, 1},
      {&ipe, "    IPE300", &v10, zero, 3, false, 3},     // values and a zero reference do not count
      {&ipe, "    IPE300  ", nullptr, nullptr, 2, false, 2},  // nor trailing blanks
      {&ipe, "-   IPE300", nullptr, nullptr, 2, true, 2},
      {&ipe, "-   IPE300", nullptr, ref, 2, true, 2},
      {&ipe, "-   IPE300", nullptr, ref2, 2, true, 2},
      {&ipe, "-   IPE300", nullptr, ref2, 1, false, 1},
      {&bar, "", &v10, nullptr, 1, true, 5},
      {&bar, "", &v10, nullptr, 1, false, 5},
      {&bar, "", &v10, nullptr, 2, false, 6},
      {&bar, "", &v12, nullptr, 2, true, 6},
      {&bar, nullptr, &v12, nullptr, 2, false, 6},
      {&ipe, "    IPE300", &v12, nullptr, 1, true, 1},
  };
  Reset_Linienmodell_Cache();
  int at = 0;
  for (const Step& st : steps) {
    Linienmodell* lm = Get_Linienmodell();
    lm->point[0].omega = 12345.0;
    ASSERT_EQ(Build_Profil_Linienmodell(st.ref, st.s, st.name, st.values, st.axis, nullptr, nullptr), 0) << at;
    EXPECT_EQ(lm->point[0].omega != 12345.0, st.rebuilt) << at;
    EXPECT_EQ(lm->axis_type, st.axis_after) << at;
    ++at;
  }
  // A reset between two equal requests builds again; a failed build stays
  // failed for the equal request after it.
  Get_Linienmodell()->point[0].omega = 12345.0;
  Reset_Linienmodell_Cache();
  ASSERT_EQ(Build_Profil_Linienmodell(nullptr, &ipe, "    IPE300", nullptr, 1, nullptr, nullptr), 0);
  EXPECT_NE(Get_Linienmodell()->point[0].omega, 12345.0);
  CalcSection none{};
  none.kind = 0;
  CalcSectionValues dims{};
  EXPECT_GT(Build_Profil_Linienmodell(nullptr, &none, "    XYZ", &dims, 1, nullptr, nullptr), 0);
  EXPECT_EQ(Build_Profil_Linienmodell(nullptr, &none, "    XYZ", &dims, 1, nullptr, nullptr), 1);
  EXPECT_EQ(Get_Linienmodell()->axis_type, 0);
}

TEST_F(LmBuild, UnknownProfileFailsAndIsNotRetriedUntilReset) {
  char dir[] = "/tmp/brel_lmbuild_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/msg.txt";
  FILE* msg = std::fopen(path.c_str(), "w+");
  ASSERT_NE(msg, nullptr);
  const CalcSection s = Rolled(1);
  EXPECT_GT(Build_Profil_Linienmodell(nullptr, &s, "    NOSUCH1", nullptr, 1, nullptr, msg), 0);
  EXPECT_EQ(Get_Linienmodell()->axis_type, 0);
  // Asked again: the cached failure, without reading the table again.
  EXPECT_EQ(Build_Profil_Linienmodell(nullptr, &s, "    NOSUCH1", nullptr, 1, nullptr, msg), 1);
  std::fflush(msg);
  std::rewind(msg);
  char buf[200] = {};
  const size_t n = std::fread(buf, 1, sizeof buf - 1, msg);
  std::fclose(msg);
  EXPECT_EQ(std::string(buf, n), " Profil nicht bekannt.\n");
  std::remove(path.c_str());
  rmdir(dir);
}

TEST_F(LmBuild, TurnedProfileExchangesItsAxes) {
  float t[35];
  char type[8];
  ASSERT_GT(Get_Profil_Values("IPE300", t, type), 0);
  Set_Linienmodell_Value_Options(0);
  const CalcSection s = Rolled(139);
  ASSERT_EQ(Build_Profil_Linienmodell(nullptr, &s, "-   IPE300", nullptr, 1, nullptr, nullptr), 0);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  // The web now lies along y: the strong axis is the z axis.
  EXPECT_GT(v.y_max - v.y_min, 29.0);
  EXPECT_NEAR(v.z_max - v.z_min, t[1], 1e-3);
  Set_Linienmodell_Value_Options(30);
  Reset_Linienmodell_Cache();
  ASSERT_EQ(Build_Profil_Linienmodell(nullptr, &s, "-   IPE300", nullptr, 1, nullptr, nullptr), 0);
  EXPECT_NEAR(v.I_eta, t[18], 1e-2);
  EXPECT_NEAR(v.I_zeta, t[13], 1e-2);
  EXPECT_NEAR(v.W_pl_y, t[21], 1e-3);
  EXPECT_NEAR(v.W_pl_z, t[16], 1e-3);
}

TEST_F(LmBuild, FlatBarIsAValuesOnlyModel) {
  CalcSection s{};
  s.kind = 11;
  CalcSectionValues val{};
  val.dim[0] = 10.0f;  // height
  val.dim[1] = 2.0f;   // width
  ASSERT_EQ(Build_Profil_Linienmodell(nullptr, &s, "", &val, 1, nullptr, nullptr), 0);
  const Linienmodell* lm = Get_Linienmodell();
  EXPECT_EQ(lm->axis_type, 5);  // axis type 1 of a bar
  EXPECT_EQ(lm->n_points, 4);
  EXPECT_EQ(lm->n_stations, 1);
  EXPECT_EQ(lm->n_lines, 0);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  EXPECT_NEAR(v.A, 20.0, 1e-4);
  EXPECT_NEAR(v.t_max, 2.0, 1e-4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(lm->point[i].c_N, 1.0 / 20.0, 1e-7);
    EXPECT_NEAR(lm->point[i].c_V_zeta, 1.5 / 20.0, 1e-7);
  }
  EXPECT_EQ(DWQB_Get_Section()->first_node, nullptr);
}

TEST_F(LmBuild, ParametricShapeBuildsFromItsName) {
  CalcSection s{};
  s.kind = 1;
  CalcSectionValues val{};
  const float dims[4] = {30, 15, 0.7f, 1.0f};
  std::memcpy(val.dim, dims, sizeof dims);
  ASSERT_EQ(Build_Profil_Linienmodell(nullptr, &s, "", &val, 1, nullptr, nullptr), 0);
  EXPECT_STREQ(DWQB_Get_Section()->name, "I-Querschnitt  ");
  EXPECT_EQ(Get_Linienmodell()->n_lines, 5);
  EXPECT_NEAR(DWQB_Get_Section()->values.A, 2 * 15 * 1.0 + 28 * 0.7, 1e-4);
  // A kind without a shape rule defines nothing and fails.
  s.kind = 0;
  s.profile = 0;
  Reset_Linienmodell_Cache();
  EXPECT_GT(Build_Profil_Linienmodell(nullptr, &s, "    XYZ", &val, 1, nullptr, nullptr), 0);
  EXPECT_EQ(Get_Linienmodell()->axis_type, 0);
}

}  // namespace
