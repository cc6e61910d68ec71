// Description texts of the member check in the detail protocol: material
// and standard, a rolled profile (also turned), a parametric shape with its
// geometry, the interaction basis, the elastic check with its relief
// clauses, the fire line and the buckling lengths.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nwdp.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/stabnw/membtext.h"
#include "kalkextr/tsv/plpoint.h"
#include "kalkextr/tsv/tsv.h"
#include "kwxlib/workfile.h"

namespace {

CalcSection g_section;
CalcSectionValues g_values;
char g_name[40];

int Hook(int, void** s, void** v, void** n) {
  *s = &g_section;
  *v = &g_values;
  *n = g_name;
  return 1;
}

class MemberText : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
    ASSERT_NE(mkdtemp(dir_), nullptr);
    Set_Workfile_Prefix((std::string(dir_) + "/C").c_str());
    Set_NWDP_Options(0);
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    Set_Linienmodell_Value_Options(30);
    Reset_Linienmodell_Cache();
    old_options_ = Set_Steel_Check_Options(1);  // as the application sets it
    old_hook_ = Extr_Run_Context()->hooks.point_section_data;
    Extr_Run_Context()->hooks.point_section_data = Hook;
    g_section = CalcSection{};
    g_values = CalcSectionValues{};
    g_section.kind = CALC_SECTION_ROLLED;
    g_section.profile = 139;
    g_section.grade = 5;
    std::snprintf(g_name, sizeof g_name, "    IPE300");
  }
  void TearDown() override {
    Extr_Run_Context()->hooks.point_section_data = old_hook_;
    Set_Steel_Check_Options(old_options_);
    Close_NWDP_File();
    Reset_Linienmodell_Cache();
    DWQB_Reset_Section();
    Clear_Linienmodell();
    std::string cmd = std::string("rm -rf ") + dir_;
    (void)std::system(cmd.c_str());
  }
  std::string Text() {
    FILE* f = Get_NWDP_File();
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
  }
  void Options(int O, int M, int D, int E) {
    const int w[4] = {O, M, D, E};
    for (int i = 0; i < 4; ++i) g_values.check_options[i] = static_cast<float>(w[i] | (w[i] << 16));
  }
  char dir_[64] = "/tmp/brel_membtext_XXXXXX";
  int old_options_ = 0;
  int (*old_hook_)(int, void**, void**, void**) = nullptr;
};

TEST_F(MemberText, MaterialAndRolledProfile) {
  const MemberCheckPair en{1, 0};
  Print_Section_Material_Text(&en, 0, 0);
  const std::string t = Text();
  EXPECT_NE(t.find("   Material (EN 1993):  Stahl S235,  t\xCE\\max\xCEr = 11 mm,  "
                   "f\xCE\\y,k\xCEr = 235 MN/m\xCE/2\xCEr\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("   Profil IPE300, Biegung um die y-Achse\n"), std::string::npos) << t;
  // A named profile carries no geometry or section values of its own.
  EXPECT_EQ(t.find("Querschnittswerte"), std::string::npos);
}

TEST_F(MemberText, TurnedProfileAndParametricShape) {
  const MemberCheckPair din{0, 0};
  g_name[0] = '-';
  Print_Section_Geometry_Text(&din, 0, &g_section, &g_values, g_name, 0);
  EXPECT_NE(Text().find("   Profil IPE300, Biegung um die z-Achse\n"), std::string::npos);

  CalcSection flat{};
  flat.kind = 11;
  CalcSectionValues v{};
  v.dim[0] = 10.0f;
  v.dim[1] = 2.0f;
  Print_Section_Geometry_Text(&din, 0, &flat, &v, "    ", 0);
  const std::string t = Text();
  EXPECT_NE(t.find("   Querschnitts-Typ 9:  Flacheisen\n   Querschnittsgeometrie:  h = 10.0 cm,  "
                   "b = 2.0 cm\n   Querschnittswerte:  A = 20.0 cm\xCE/2\xCEr"),
            std::string::npos)
      << t;
}

TEST_F(MemberText, CheckBasisInteractionElasticFireAndBuckling) {
  int ints[3] = {0, 0, 0};
  double reals[3] = {1.1, 1.0, 1.0};
  Nachweisdaten d{};
  d.typ = 12;  // DIN 18800
  d.n_real = 3;
  d.reals = reals;
  d.n_int = 3;
  d.ints = ints;
  g_section.shape_type = 1;
  g_values.interaction[4] = 240000.0f;
  Options(1, 0, 0, 0);
  Print_Member_Check_Detail(0, &d, nullptr, 0, 0, 1);
  // Spatial case: the interaction gives way to the elastic set.
  Options(2, 1, 0, 3);
  Print_Member_Check_Detail(0, &d, nullptr, 0, 0, 0);
  std::string t = Text();
  EXPECT_NE(t.find("   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus "
                   "\xCC, \xD6, \xCC\xCE\\v\xCEr\n   \x99rtlich begrenzte Plastizierung nach El. 747, "
                   "El. 749\n   Grenzwerte grenz (c/t)\n"),
            std::string::npos)
      << t;
  Options(2, 0, 0, 0);
  Print_Member_Check_Detail(0, &d, nullptr, 0, 0, 0);
  EXPECT_NE(Text().find("   keine Grenzwerte grenz (c/t)\n"), std::string::npos);

  // Fire check type 214: gamma_M from the third real, the fire line.
  d.typ = 214;
  reals[2] = 1.0;
  g_values.k_y_theta = 0.5f;
  g_values.T_fi = 550.0f;
  g_values.beta_1 = 1.0f;
  g_values.L_1 = 4.0f;
  Options(2, 0, 4, 0x2100);
  Print_Member_Check_Detail(0, &d, nullptr, 0, 0, 0);
  t = Text();
  EXPECT_NE(t.find("   Brandfall:  T\xCE\\fi\xCEr = 550.00 \xF8" "C,  f\xCE\\y,k,fi\xCEr = f\xCE\\y,k\xCEr "
                   "* k\xCE\\y,fi\xCEr = 235 * 0.5000 MN/m\xCE/2\xCEr = 117.50 MN/m\xCE/2\xCEr\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.00"),
            std::string::npos);
  // Check type 214 always sets the "no first buckling check" flag.
  EXPECT_EQ(t.find("Knicken in der Ebene"), std::string::npos);
  d.typ = 211;
  Print_Member_Check_Detail(0, &d, nullptr, 0, 0, 0);
  EXPECT_NE(Text().find("   Knicken in der Ebene:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 400 cm = 400 cm\n"),
            std::string::npos);
}

TEST_F(MemberText, PartialSectionPlatesAndTheirCapacities) {
  // An I of three plates (the IPE 300 proportions), prepared for the
  // partial-internal-forces method with redistribution.
  TSV_PartialSections ps{};
  ps.b_o = ps.b_u = 15.0f;
  ps.t_o = ps.t_u = 1.07f;
  ps.h_s = 28.93f;
  ps.t_s = 0.71f;
  ps.z_o = -14.465f;
  ps.z_u = 14.465f;
  ps.alpha_pl_y = 1.3f;
  ps.alpha_pl_z = 1.2f;
  static_assert(sizeof ps == sizeof g_values.method);
  std::memcpy(g_values.method, &ps, sizeof ps);
  g_values.kind_word = PLPOINT_PREPARED | (1 << 4) | TSV_I;
  Options(3, 0, 0, 0);
  const MemberCheckPair din{0, 0};
  Print_Section_Material_Text(&din, 0, 0);
  int ints[3] = {0, 0, 0};
  double reals[1] = {1.1};
  Nachweisdaten d{};
  d.typ = 12;
  d.n_real = 1;
  d.reals = reals;
  d.n_int = 3;
  d.ints = ints;
  Print_Member_Check_Detail(0, &d, nullptr, 0, 0, 0);
  const std::string t = Text();
  EXPECT_NE(t.find("   3-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg"), std::string::npos) << t;
  EXPECT_NE(t.find("   b\xCE\\o\xCEr = 15.00 cm,  t\xCE\\o\xCEr = 1.07 cm,  y\xCE\\o\xCEr = 0.00 cm,  "
                   "z\xCE\\o\xCEr = -14.47 cm\n"),
            std::string::npos);
  EXPECT_NE(t.find("   Plastischer Formbeiwert:  \xBA\xCE\\pl\xCEr = 1.300\n"), std::string::npos);
  EXPECT_NE(t.find("Teilschnittgr\x94\xE1" "enverfahren mit Umlagerung:\n"), std::string::npos) << t;
  // El. 755: 0.8 x 1.3 = 1.04 for the y moment, 1.0 for alpha_pl,z = 1.2.
  EXPECT_NE(t.find("\xC0\xCE\\M\xC1\xCEr = 1.040,  \xC0\xCE\\M\xD3\xCEr = 1.000\n"), std::string::npos);
  // N_pl,o = b t f_y,d = 0.15 m x 0.0107 m x 218182 kN/m2 = 350.2 kN.
  EXPECT_NE(t.find("V\xCE\\pl,o\xCEr = 202.2,"), std::string::npos) << t;
  EXPECT_NE(t.find("N\xCE\\pl,o\xCEr = 350.2,"), std::string::npos) << t;
}

}  // namespace
