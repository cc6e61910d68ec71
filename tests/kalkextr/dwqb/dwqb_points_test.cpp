// Point stress records of the thin-walled section: an IPE 300 with fillets
// under M_y, V_z and a bimoment against the beam formulas, the extremes of
// the normal-stress coefficients, the record's flags and the given warping
// constant.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kalkextr/dwqb/dwqb_points.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb_ipe_fixture.h"

namespace {

class DwqbPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Read_Ipe_Dims("IPE300", &d_));
    ASSERT_EQ(Build_Ipe_With_Fillets(d_), DWQB_STATUS_OK);
  }
  void TearDown() override { DWQB_Reset_Section(); }

  // Record at a point of a line: centroid frame, principal axes, pole at the
  // shear centre.
  static DWQB_PointStressRecord At(int line, double y, double z, int flags = 0) {
    DWQB_PointStressRecord r;
    EXPECT_EQ(DWQB_Calc_Point_Stress_Record(line, y, z, flags, DWQB_FRAME_CENTROID, 0, 0,
                                            DWQB_ANGLE_FROM_PRINCIPAL, 0, DWQB_FRAME_SHEAR_CENTRE,
                                            0, 0, &r),
              1);
    return r;
  }
  IpeDims d_{};
};

TEST_F(DwqbPoints, FlangeTipsCarryMOverWelAndTheWarpingStress) {
  const DWQB_GrossValues& g = DWQB_Get_Section()->gross;
  const double W_el = g.I_eta / (d_.h / 2);
  // The outline is the rolled shape: I_y = 8356 cm4 for IPE 300 from its
  // dimensions, W_el = 557 cm3.
  EXPECT_NEAR(W_el, 557.0, 0.005 * 557.0);
  const double M = 10000;  // kNcm
  const double C_M = d_.t * std::pow(d_.b, 3) * std::pow(d_.h - d_.t, 2) / 24;
  const double C_M_calc = DWQB_Get_Section()->shear_centre.C_M;
  EXPECT_NEAR(C_M_calc, C_M, 0.005 * C_M);
  const double B = 500;  // kNcm2
  struct Tip {
    int line;
    double y, z;
  } tips[] = {{1, -d_.b / 2, -d_.h / 2}, {2, d_.b / 2, -d_.h / 2}, {3, -d_.b / 2, d_.h / 2},
              {4, d_.b / 2, d_.h / 2}};
  for (const Tip& t : tips) {
    SCOPED_TRACE(t.line);
    const DWQB_PointStressRecord r = At(t.line, t.y, t.z);
    double out[3];
    DWQB_SectionForces F{};
    F.M_1 = M;
    ASSERT_EQ(DWQB_Point_Stresses(&r, &F, out), 1);
    EXPECT_NEAR(out[0], std::copysign(M / W_el, t.z), 1e-9 * M / W_el);
    EXPECT_DOUBLE_EQ(out[1], 0.0);
    EXPECT_NEAR(out[2], M / W_el, 1e-9 * M / W_el);
    // Warping: omega about the shear centre is +-(h - t)/2 * b/2 at a tip.
    EXPECT_NEAR(std::fabs(r.omega), (d_.h - d_.t) / 2 * d_.b / 2, 1e-6);
    F = DWQB_SectionForces{};
    F.B = B;
    DWQB_Point_Stresses(&r, &F, out);
    EXPECT_NEAR(out[0], B * r.omega / C_M_calc, 1e-9 * std::fabs(B * r.omega / C_M_calc));
    EXPECT_NEAR(std::fabs(out[0]), B * (d_.h - d_.t) * d_.b / 4 / C_M, 0.006 * std::fabs(out[0]));
  }
  // Diagonally opposite tips warp alike, neighbouring ones opposite.
  EXPECT_NEAR(At(1, -d_.b / 2, -d_.h / 2).c_B, At(4, d_.b / 2, d_.h / 2).c_B, 1e-12);
  EXPECT_NEAR(At(1, -d_.b / 2, -d_.h / 2).c_B, -At(2, d_.b / 2, -d_.h / 2).c_B, 1e-12);
}

TEST_F(DwqbPoints, CoefficientsOfTheDoublySymmetricSection) {
  const DWQB_GrossValues& g = DWQB_Get_Section()->gross;
  double c[3];
  ASSERT_EQ(DWQB_Point_Normal_Coefficients(3.0, -8.0, DWQB_FRAME_CENTROID, 0, 0,
                                           DWQB_ANGLE_FROM_Y, 0, c),
            1);
  EXPECT_NEAR(c[0], 1 / g.A, 1e-15);
  EXPECT_NEAR(c[1], -8.0 / g.I_eta, 1e-15);
  EXPECT_NEAR(c[2], -3.0 / g.I_zeta, 1e-15);
  // Axes turned by 90 degrees: M_1 now bends about the old second axis.
  double r[3];
  DWQB_Point_Normal_Coefficients(3.0, -8.0, DWQB_FRAME_CENTROID, 0, 0, DWQB_ANGLE_FROM_Y,
                                 std::numbers::pi / 2, r);
  EXPECT_NEAR(r[1], c[2], 1e-12);
  EXPECT_NEAR(r[2], -c[1], 1e-12);
  EXPECT_EQ(DWQB_Point_Normal_Coefficients(0, 0, 0, 0, 0, 0, 0, nullptr), 0);
}

TEST_F(DwqbPoints, ExtremesLieAtTheOuterFibres) {
  const DWQB_GrossValues& g = DWQB_Get_Section()->gross;
  double mn[3], mx[3];
  ASSERT_EQ(DWQB_Extreme_Normal_Coefficients(DWQB_FRAME_CENTROID, 0, 0, DWQB_ANGLE_FROM_PRINCIPAL,
                                             0, mn, mx),
            1);
  EXPECT_NEAR(mn[0], 1 / g.A, 1e-15);
  EXPECT_NEAR(mx[0], 1 / g.A, 1e-15);
  EXPECT_NEAR(mx[1], d_.h / 2 / g.I_eta, 1e-12);
  EXPECT_NEAR(mn[1], -d_.h / 2 / g.I_eta, 1e-12);
  EXPECT_NEAR(mx[2], d_.b / 2 / g.I_zeta, 1e-12);
  EXPECT_NEAR(mn[2], -d_.b / 2 / g.I_zeta, 1e-12);
  // Warping: the extremes of omega are the flange tips.
  double wn[5], wx[5];
  DWQB_Sample_Warping_Extremes(DWQB_FRAME_SHEAR_CENTRE, 0, 0, 0, wn, wx);
  EXPECT_NEAR(wx[0], (d_.h - d_.t) * d_.b / 4, 1e-6);
  EXPECT_NEAR(wn[0], -(d_.h - d_.t) * d_.b / 4, 1e-6);
  // Shear stress per unit V_z is largest in the web: S / (I s) at the
  // centroid of the thin-walled section.
  double sn[5], sx[5];
  DWQB_Sample_Shear_Extremes_Mode1(DWQB_ANGLE_FROM_PRINCIPAL, 0, 21, sn, sx);
  const double zf = (d_.h - d_.t) / 2;
  const double S = d_.b * d_.t * zf + d_.s * zf * zf / 2;
  const double tau = std::fmax(std::fabs(sn[1]), std::fabs(sx[1]));
  EXPECT_NEAR(tau, S / (g.I_eta * d_.s), 0.03 * tau);
  const DWQB_PointStressRecord web = At(5, 0, 0);
  EXPECT_NEAR(std::fabs(web.c_V2), tau, 1e-6 * tau);
}

TEST_F(DwqbPoints, FlagsMissingLinesAndGivenWarpingConstant) {
  // Header only.
  DWQB_PointStressRecord r;
  ASSERT_EQ(DWQB_Calc_Point_Stress_Record(99, 1, 2, 7, 1, 3, 4, 1, 0.5, 2, 5, 6, &r), 1);
  EXPECT_EQ(r.line, 99);
  EXPECT_EQ(r.ref_y, 3);
  EXPECT_EQ(r.pole_z, 6);
  EXPECT_EQ(r.c_N, 0);
  EXPECT_EQ(r.c_V1, 0);
  EXPECT_EQ(r.c_B, 0);
  // Coefficients asked for on a line the section lacks.
  EXPECT_EQ(DWQB_Calc_Point_Stress_Record(99, 1, 2, 0, 1, 0, 0, 1, 0, 2, 0, 0, &r), 0);
  EXPECT_EQ(DWQB_Calc_Point_Stress_Record(1, 1, 2, 0, 1, 0, 0, 1, 0, 2, 0, 0, nullptr), 0);
  // Equivalent stress of pure shear.
  r = At(5, 0, 0);
  r.c_V1 = 1;
  r.c_V2 = 0;
  DWQB_SectionForces F{};
  F.V_1 = 1;
  double out[3];
  DWQB_Point_Stresses(&r, &F, out);
  EXPECT_DOUBLE_EQ(out[2], std::sqrt(3.0));
  EXPECT_EQ(DWQB_Point_Stresses(&r, nullptr, out), 0);
  EXPECT_EQ(out[0], 0);
  // A point off the wall is clamped to its face.
  EXPECT_DOUBLE_EQ(std::fabs(At(5, 20, 0).c), 1.0);
  // Given warping constant twice the computed one halves the B coefficient.
  const double cB = At(1, -d_.b / 2, -d_.h / 2).c_B;
  DWQB_Section* sec = DWQB_Get_Section();
  sec->options |= 0x8;
  sec->values.C_M = 2 * sec->shear_centre.C_M;
  EXPECT_NEAR(At(1, -d_.b / 2, -d_.h / 2).c_B, cB / 2, 1e-12 * std::fabs(cB));
  DWQB_ValueSummary vs;
  EXPECT_EQ(DWQB_Get_Value_Summary(&vs), 1);
  EXPECT_NEAR(vs.A, sec->gross.A, 1e-12);
  DWQB_Reset_Section();
  EXPECT_EQ(DWQB_Get_Value_Summary(&vs), 0);
}

}  // namespace
