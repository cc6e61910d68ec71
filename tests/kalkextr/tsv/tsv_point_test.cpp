// The plastic methods at a result point: applicability, the partial-section
// model of rolled profiles and parametric shapes with its shape factors,
// and the preparation and check of a point by the extended method, on the
// rolled IPE 300 of the profile table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/tsv/plpoint.h"
#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_ex.h"

namespace {

class TsvPoint : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string data = std::string(BREL_SOURCE_DIR) + "/data/data";
    setenv("DATA", data.c_str(), 1);
    Reset_Linienmodell_Cache();
  }
  void TearDown() override {
    DWQB_Reset_Section();
    DWQB_Set_Calc_Method(nullptr);
    DWQB_Set_Extended_Method(0);
    Reset_Linienmodell_Cache();
  }
  static CalcSection rolled(const char* name, int* record) {
    float t[40];
    char type[8];
    *record = Get_Profil_Values(name, t, type);
    CalcSection s{};
    s.kind = CALC_SECTION_ROLLED;
    s.profile = *record;
    s.grade = 0;  // S235
    return s;
  }
};

TEST_F(TsvPoint, Applicability) {
  CalcSectionValues v{};
  int rec = 0;
  CalcSection ipe = rolled("IPE300", &rec);
  ASSERT_GT(rec, 0);
  EXPECT_EQ(TSV_Is_Applicable(&ipe, &v, "    IPE300"), 1);
  EXPECT_EQ(TSV_Is_Applicable(nullptr, &v, "    IPE300"), 0);
  CalcSection imp{};
  imp.kind = CALC_SECTION_IMPORTED;
  EXPECT_EQ(TSV_Is_Applicable(&imp, &v, "    #Q000001"), 0);
  EXPECT_EQ(TSV_Is_Applicable_With_Options(&imp, &v, "    #Q000001", 0), 0);
  struct Case { int kind, plain, without_M, with_M; } cases[] = {
      {1, 1, 1, 1}, {2, 1, 1, 0}, {4, 0, 0, 1}, {5, 1, 1, 0}, {8, 0, 0, 1},
      {11, 1, 1, 1}, {13, 1, 1, 1}, {14, 0, 0, 1}, {-1, 0, 0, 0}};
  for (const auto& c : cases) {
    CalcSection s{};
    s.kind = c.kind;
    EXPECT_EQ(TSV_Is_Applicable(&s, &v, "    "), c.plain) << c.kind;
    EXPECT_EQ(TSV_Is_Applicable_With_Options(&s, &v, "    ", 0), c.without_M) << c.kind;
    EXPECT_EQ(TSV_Is_Applicable_With_Options(&s, &v, "    ", 1), c.with_M) << c.kind;
  }
  // The extended method: only while it is switched on; imported sections
  // apply, flats and round bars do not.
  EXPECT_EQ(TSV_Ex_Is_Applicable(&imp, &v, "    #Q000001"), 0);
  DWQB_Set_Extended_Method(1);
  EXPECT_EQ(TSV_Ex_Is_Applicable(&imp, &v, "    #Q000001"), 1);
  EXPECT_EQ(TSV_Ex_Is_Applicable(&ipe, &v, "    IPE300"), 1);
  CalcSection flat{};
  flat.kind = 11;
  EXPECT_EQ(TSV_Ex_Is_Applicable(&flat, &v, "    "), 0);
}

TEST_F(TsvPoint, RolledIProfileModelAndShapeFactors) {
  int rec = 0;
  CalcSection s = rolled("IPE300", &rec);
  CalcSectionValues v{};
  ASSERT_EQ(TSV_Calc_Point(0x12345, &s, &v, "    IPE300", 0), 3);
  EXPECT_EQ(v.kind_word, TSV_I | (0x12345 << 4) | 0x1000000);
  const auto* ps = reinterpret_cast<const TSV_PartialSections*>(v.method);
  EXPECT_FLOAT_EQ(ps->z_o, -(30.0f - 1.07f) / 2.0f);
  EXPECT_FLOAT_EQ(ps->b_u, 15.0f);
  EXPECT_FLOAT_EQ(ps->h_s, 30.0f - 1.07f);
  EXPECT_FLOAT_EQ(ps->t_s, 0.71f);
  EXPECT_FLOAT_EQ(ps->y_R, ps->y_s);
  // Shape factor about y: plastic moment of the three plates over the
  // elastic modulus of the table (557 cm3).
  const double Mpl = 15.0 * 1.07 * 28.93 + 0.71 * 28.93 * 28.93 / 4.0;
  const double Wel = std::fabs(DWQB_Get_Section()->values.W_eta_max);
  EXPECT_NEAR(Wel, 557.1, 1.0);
  EXPECT_NEAR(ps->alpha_pl_y, Mpl / Wel, 0.003 * Mpl / Wel);
  EXPECT_GT(ps->alpha_pl_z, 1.4);  // flanges about their strong axis: about 1.5

  // A check at the point: pure N up to A f_y of the plates.
  const double A = 2 * 15.0 * 1.07 + 28.93 * 0.71;
  const double F[8] = {-0.5 * A * 23.5, 0, 0, 0, 0, 0, 0, 0};
  const double mat[2] = {23.5, 23.5};
  TSV_Result r;
  ASSERT_EQ(TSV_Check_Point(F, mat, &s, &v, "    IPE300", &r), 1);
  EXPECT_GE(r.U, 0.5 - 1e-9);
  EXPECT_LE(r.U, 0.5025);

  // A record number that is not the profile's: the method does not apply.
  s.profile = rec + 1;
  EXPECT_EQ(TSV_Calc_Point(0, &s, &v, "    IPE300", 0), 2);
  EXPECT_EQ(TSV_Calc_Point(0, nullptr, &v, "    IPE300", 0), 2);
}

// The point check keeps the model of the last point; a record changed in
// place, another record and turned axes give what a fresh model gives.
TEST_F(TsvPoint, KeptModelFollowsTheRecordAndTheAxes) {
  int rec = 0;
  CalcSection s = rolled("IPE300", &rec);
  CalcSectionValues v{}, w{};
  ASSERT_EQ(TSV_Calc_Point(0, &s, &v, "    IPE300", 0), 3);
  w = v;
  reinterpret_cast<TSV_PartialSections*>(w.method)->t_s *= 1.5f;
  const double F[8] = {-300, 5, 120, 8, 9000, 400, 6, 2000};
  const double mat[2] = {23.5, 21.36};
  auto same = [](const TSV_Result& a, const TSV_Result& b) {
    return a.flags == b.flags && std::memcmp(&a.V_o, &b.V_o, sizeof a - offsetof(TSV_Result, V_o)) == 0;
  };
  struct Step {
    CalcSectionValues* values;
    float t_s;      // the web thickness written into the record first (0: as it is)
    double alpha;   // the section's principal-axis angle
  } steps[] = {{&v, 0, 0.0}, {&v, 0, 0.0}, {&w, 0, 0.0}, {&v, 0, 0.0},
               {&v, 0.9f, 0.0}, {&v, 0.9f, 0.3}, {&v, 0.71f, 0.3}, {&v, 0.71f, 0.0}};
  DWQB_SectionValues& sv = DWQB_Get_Section()->values;
  for (const Step& st : steps) {
    if (st.t_s > 0) reinterpret_cast<TSV_PartialSections*>(st.values->method)->t_s = st.t_s;
    sv.alpha = st.alpha;
    TSV_Result kept, fresh;
    const int old = Check_Run_Shortcuts();
    Set_Check_Run_Shortcuts(1);
    ASSERT_EQ(TSV_Check_Point(F, mat, &s, st.values, "    IPE300", &kept), 1);
    Set_Check_Run_Shortcuts(0);
    ASSERT_EQ(TSV_Check_Point(F, mat, &s, st.values, "    IPE300", &fresh), 1);
    Set_Check_Run_Shortcuts(old);
    EXPECT_TRUE(same(kept, fresh)) << "t_s " << st.t_s << " alpha " << st.alpha;
    EXPECT_TRUE(fresh.flags & TSV_U_DONE);
  }
}

TEST_F(TsvPoint, ParametricShapes) {
  struct Case {
    int kind;
    float d[8];
    int model;
  } cases[] = {
      {1, {30, 15, 0.71f, 1.07f}, TSV_I},
      {2, {20, 15, 1, 1.5f}, TSV_T},
      {7, {20, 0, 1}, TSV_TUBE},
      {11, {10, 2}, TSV_RECT},
      {12, {8, 0, 0}, TSV_ROUND},
  };
  for (const auto& c : cases) {
    CalcSection s{};
    s.kind = c.kind;
    CalcSectionValues v{};
    for (int i = 0; i < 8; ++i) v.dim[i] = c.d[i];
    ASSERT_EQ(TSV_Calc_Point(0, &s, &v, "    ", 0), 3) << c.kind;
    EXPECT_EQ(v.kind_word & 0xF, c.model) << c.kind;
  }
  CalcSection s{};
  s.kind = 4;
  CalcSectionValues v{};
  EXPECT_EQ(TSV_Calc_Point(0, &s, &v, "    ", 0), 2);  // a box needs option M
  EXPECT_EQ(TSV_Calc_Point(0, &s, &v, "    ", 1), 3);
}

TEST_F(TsvPoint, ExtendedMethodOnTheRolledProfile) {
  int rec = 0;
  CalcSection s = rolled("IPE300", &rec);
  CalcSectionValues v{};
  EXPECT_EQ(TSV_Ex_Prepare_Point(nullptr, &s, &v, "    IPE300"), 2);  // method off
  DWQB_Set_Extended_Method(1);
  Select_TSV_Ex_Method(0, 3);
  const int opt = 0x7654321;
  ASSERT_EQ(TSV_Ex_Prepare_Point(&opt, &s, &v, "    IPE300"), 5);
  EXPECT_EQ(v.kind_word, (opt & 0xFFFFF) | 0x1000000);
  EXPECT_EQ(v.method[0], 1.0f);
  EXPECT_EQ(v.method[1], 1.0f);
  ASSERT_EQ(Build_Profil_Linienmodell(nullptr, &s, "    IPE300", &v, 1, nullptr, nullptr), 0);
  // M_y alone: the plastic moment of the line model, close to W_pl f_y of
  // the table (628.4 cm3; the line model has no root radii).
  const double M = 100.0 * 23.5;
  const double F[8] = {0, 0, 0, 0, M, 0, 0, 0};
  const double mat[2] = {23.5, 23.5};
  TSV_Ex_Result r;
  ASSERT_EQ(TSV_Ex_Check_Point_Values(F, mat, &s, &v, nullptr, &r, nullptr), 1);
  EXPECT_NEAR(r.f_pl * 100.0, 628.4, 0.05 * 628.4);
  EXPECT_NEAR(r.U_pl, 1.0 / r.f_pl, 1e-9);
  // Pure N: A f_y of the line model.
  const double G[8] = {1000.0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(TSV_Ex_Check_Point_Values(G, mat, &s, &v, nullptr, &r, nullptr), 1);
  EXPECT_NEAR(r.f_pl * 1000.0, DWQB_Get_Section()->values.A * 23.5, 0.05 * 53.8 * 23.5);
}

}  // namespace
