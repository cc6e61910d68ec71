// The member check with the plastic limit load by strain iteration on the
// line model of an IPE 300 from the profile table.  (Kept apart from the
// other member-check tests: the limit-load header brings the general
// section model, whose names clash with the check run's.)
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/stabnw/membcheck.h"
#include "kalkextr/tsv/plo.h"

namespace {

class MemberCheckPlo : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
    Set_Linienmodell_Value_Options(30);
    Reset_Linienmodell_Cache();
    record_ = Get_Profil_Values("IPE300", t_, type_);
    ASSERT_GT(record_, 0);
    W_pl = t_[16];
    sec_.kind = CALC_SECTION_ROLLED;
    sec_.profile = record_;
    sec_.grade = 5;
  }
  void TearDown() override {
    Reset_Linienmodell_Cache();
    DWQB_Reset_Section();
    Clear_Linienmodell();
  }
  void Options(int O, int M, int D, int E) {
    const int w[4] = {O, M, D, E};
    for (int i = 0; i < 4; ++i) val_.check_options[i] = static_cast<float>(w[i] | (w[i] << 16));
  }
  int Check(int code, const double* f, MemberCheckResults* r, int spatial, MemberCheckDetail* d,
            double* U_b, double gM) {
    const MemberCheckPair pair{code, 0};
    return Calc_Member_Check_Point(&pair, f, &sec_, "    IPE300", &val_, gM, r, gM, U_b, 0,
                                   spatial, nullptr, nullptr, d);
  }
  int record_ = 0;
  float t_[35];
  char type_[8];
  double W_pl = 0;
  CalcSection sec_{};
  CalcSectionValues val_{};
};

TEST_F(MemberCheckPlo, PlasticLimitLoadByStrainIteration) {
  DWQB_Switch_Extended_Geometry_On();
  double params[PLO_POINT_PARAMS];
  PLO_Point_Params(0, 0.001, params);
  ASSERT_EQ(PLO_Prepare_Point(params, &sec_, &val_, &val_), 4);
  Options(4, 0, 0, 0);
  const double f[8] = {0, 0, 0, 0, 100, 0, 0, 0};
  MemberCheckResults r;
  const int flags = Check(1, f, &r, 0, nullptr, nullptr, 1.0);
  EXPECT_EQ(flags & 0x4800, 0x4800);
  EXPECT_EQ(flags & MRES_METHOD_FAILED, 0);
  // The limit moment of the wall model lies within 5 % of W_pl f_y.
  const double M_pl = W_pl * 23.5 / 100;
  EXPECT_NEAR(r.M_gr, M_pl, 0.05 * M_pl);
  EXPECT_NEAR(r.U, 100 / r.M_gr, 0.01 * r.U);
}

}  // namespace
