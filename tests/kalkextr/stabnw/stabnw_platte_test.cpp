// Plate stress state, its utilisation against a steel grade, point records
// of the plastic methods and the shear stress of one wall line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "kalkextr/stabnw/plattensp.h"
#include "kalkextr/tsv/plpoint.h"

namespace {

PlateStressState State(const PlateForces& f, double t) {
  PlateStressState s;
  EXPECT_EQ(Calc_Plate_Stress_State(&f, &s, t), 1);
  return s;
}

TEST(PlateStress, PureBendingAndZeroThickness) {
  PlateStressState s = State(PlateForces{0, 0, 0, 0, 0, 1, 0, 0}, 1.0);
  // sigma = 6 m / t^2 = 6 kNm/m / 1 cm^2 = 60 MN/m2
  EXPECT_NEAR(s.lower.sigma_x, -60, 1e-12);
  EXPECT_NEAR(s.upper.sigma_x, 60, 1e-12);
  EXPECT_NEAR(s.sigma_v_max, 60, 1e-12);
  EXPECT_DOUBLE_EQ(s.zeta_sigma_v_max, 1.0);
  // sigma_x < sigma_y on the lower surface: the principal direction is 90.
  EXPECT_NEAR(s.lower.phi, 90.0, 1e-12);
  EXPECT_DOUBLE_EQ(s.upper.phi, 0.0);
  EXPECT_NEAR(s.sigma_1_max, 60, 1e-12);
  EXPECT_DOUBLE_EQ(s.at_sigma_1_max, 1.0);
  EXPECT_NEAR(s.sigma_2_min, -60, 1e-12);
  EXPECT_DOUBLE_EQ(s.at_sigma_2_min, -1.0);

  // sigma_x > sigma_y and no tau_xy on both surfaces: phi = 0 on both.
  PlateStressState m = State(PlateForces{1000, 0, 0, 0, 0, 1, 0, 0}, 1.0);
  EXPECT_DOUBLE_EQ(m.lower.phi, 0.0);
  EXPECT_DOUBLE_EQ(m.upper.phi, 0.0);

  PlateStressState z = State(PlateForces{10, 20, 30, 40, 50, 60, 70, 80}, 0.0);
  const double* d = reinterpret_cast<const double*>(&z);
  for (int i = 0; i < 21; ++i) EXPECT_DOUBLE_EQ(d[i], 0.0) << i;
}

TEST(PlateStress, TransverseShearGovernsAtMidThickness) {
  PlateStressState s = State(PlateForces{0, 0, 0, 10, 0, 0, 0, 0}, 1.0);
  EXPECT_NEAR(s.tau_xz, 1.5, 1e-12);  // 1.5 q / t
  EXPECT_NEAR(s.tau_max, 1.5, 1e-12);
  EXPECT_DOUBLE_EQ(s.at_tau_max, 0.0);
  EXPECT_NEAR(s.sigma_v_max, 1.5 * std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(s.zeta_sigma_v_max, 0.0, 1e-9);
}

TEST(PlateStress, PrincipalStressesAndInteriorMaximumAgainstSampling) {
  // Membrane, bending and transverse shear together; the largest equivalent
  // stress through the thickness is compared with a fine sampling of zeta.
  const PlateForces f{150, -80, 40, 60, -30, 0.4, -0.2, 0.1};
  const double t = 1.2;
  PlateStressState s = State(f, t);
  const double km = 0.1 / t, kb = 60 / (t * t), kq = 0.15 / t;
  double best = 0, best_z = 0;
  for (int i = 0; i <= 200000; ++i) {
    const double z = -1 + i * 1e-5;
    const double sx = km * f.n_x + z * kb * f.m_x, sy = km * f.n_y + z * kb * f.m_y;
    const double txy = km * f.n_xy + z * kb * f.m_xy;
    const double w = 1 - z * z;
    const double q2 = (kq * f.q_x) * (kq * f.q_x) + (kq * f.q_y) * (kq * f.q_y);
    const double v = std::sqrt(sx * sx + sy * sy - sx * sy + 3 * (txy * txy + w * w * q2));
    if (v > best) {
      best = v;
      best_z = z;
    }
  }
  EXPECT_NEAR(s.sigma_v_max, best, 1e-6 * best);
  EXPECT_NEAR(s.zeta_sigma_v_max, best_z, 1e-3);
  // Principal stresses from Mohr's circle on both surfaces.
  for (const PlateSurfaceStress* p : {&s.lower, &s.upper}) {
    EXPECT_NEAR(p->sigma_1 + p->sigma_2, p->sigma_x + p->sigma_y, 1e-9);
    EXPECT_NEAR(p->sigma_1 * p->sigma_2, p->sigma_x * p->sigma_y - p->tau_xy * p->tau_xy, 1e-6);
  }
}

TEST(PlateStress, UtilisationAgainstGradeS235) {
  // Grade code 0x10005 (EN table S235), t = 1 cm -> 10 mm, gamma_M = 1.1.
  PlateCheckRecord rec{0, 1.0, 0x104 | 0x204 | 0x8 | 0x10, 0x10005, 1.1};
  PlateStressState s;
  PlateUtilisation u;
  EXPECT_EQ(Calc_Plate_Stress_Check(&rec, nullptr, &s, &u), 0);
  const PlateForces f{0, 0, 0, 0, 0, 2, 0, 0};  // +-120 MN/m2
  ASSERT_EQ(Calc_Plate_Stress_Check(&rec, &f, &s, &u), 1);
  const double fd = 235 / 1.1;
  EXPECT_NEAR(u.r_c, 120 / fd, 1e-12);
  EXPECT_NEAR(u.r_t, 120 / fd, 1e-12);
  EXPECT_NEAR(u.r_tau, 60 / (fd / std::sqrt(3.0)), 1e-12);  // Mohr radius 60
  EXPECT_NEAR(u.r_v, 120 / fd, 1e-12);
  EXPECT_NEAR(u.r_max, 120 / fd, 1e-12);
  EXPECT_DOUBLE_EQ(u.marker, -1.0);  // compression on the surface -1 counted first
  EXPECT_DOUBLE_EQ(u.r_ct, u.r_c);
  // Only the shear check selected: the others stay 0.
  rec.flags = 0x8;
  ASSERT_EQ(Calc_Plate_Stress_Check(&rec, &f, &s, &u), 1);
  EXPECT_DOUBLE_EQ(u.r_c + u.r_t + u.r_v, 0.0);
  // A grade index above 43 has no design strengths.
  rec.grade = 0x1002C;
  EXPECT_EQ(Calc_Plate_Stress_Check(&rec, &f, &s, &u), 0);
}

TEST(PointRecords, KindWordAndRecordAreSharedByTheMethods) {
  CalcSection sec{};
  CalcSectionValues v{};
  Set_TSV_Kind_Word(&sec, &v, PLPOINT_PREPARED | 2);
  Get_TSV_Point_Record(&sec, &v)[0] = 1.3f;
  Set_PLO_Kind_Word(&sec, &v, PLPOINT_PREPARED | 0x10);
  Get_PLO_Point_Record(&sec, &v)[0] = 0.5f;
  EXPECT_EQ(Get_TSV_Kind_Word(&sec, &v), PLPOINT_PREPARED | 0x10);
  EXPECT_EQ(Get_TSV_Ex_Kind_Word(&sec, &v), PLPOINT_PREPARED | 0x10);
  EXPECT_FLOAT_EQ(Get_TSV_Ex_Point_Record(&sec, &v)[0], 0.5f);
  EXPECT_EQ(Get_PLO_Kind_Word(&sec, nullptr), 0);
  EXPECT_EQ(Get_PLO_Point_Record(&sec, nullptr), nullptr);

  double f[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(Scale_Schnittgroessen(f, -2.0), f);
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(f[i], -2.0 * (i + 1));
  EXPECT_EQ(Scale_Schnittgroessen(nullptr, 2.0), nullptr);
}

TEST(LineShear, CombinesTheComponentsAndGuardsNulls) {
  // N, V_y, V_z, T_t, M_y, M_z, T_w, B
  const double f[8] = {0, 10, 20, 5, 0, 0, 2, 0};
  LineShearCoefficients c{};
  c.id = 7;
  c.copied[0] = 1.5;
  for (int i = 0; i < 9; ++i) c.c[i] = 0.01 * (i + 1);
  c.f1 = c.f2 = c.f3 = 1.0;
  LineShearResult r;
  ASSERT_EQ(Calc_Line_Shear_Stress(f, &c, 23.5, &r), 1);
  const double t1 = 10 * 0.01 + 20 * 0.02 + 2 * 0.05 + 5 * 0.08;
  const double t2 = 10 * 0.03 + 20 * 0.04 + 2 * 0.06 + 5 * 0.09;
  const double tt = 5 * 0.07;
  EXPECT_EQ(r.id, 7);
  EXPECT_DOUBLE_EQ(r.copied[0], 1.5);
  EXPECT_NEAR(r.tau_1, t1, 1e-12);
  EXPECT_NEAR(r.tau_2, t2, 1e-12);
  EXPECT_NEAR(r.tau_t, tt, 1e-12);
  const double tau = 0.5 * tt + std::sqrt(t1 * t1 + t2 * t2 + 0.25 * tt * tt);
  EXPECT_NEAR(r.tau, tau, 1e-12);
  EXPECT_NEAR(r.utilisation, tau * std::sqrt(3.0) / 23.5, 1e-12);
  ASSERT_EQ(Calc_Line_Shear_Stress(f, &c, 0.0, &r), 1);
  EXPECT_DOUBLE_EQ(r.utilisation, 0.0);
  EXPECT_NEAR(r.tau, tau, 1e-12);

  LineShearResult untouched;
  std::memset(&untouched, 0x5A, sizeof untouched);
  LineShearResult copy = untouched;
  EXPECT_EQ(Calc_Line_Shear_Stress(nullptr, &c, 1.0, &untouched), 0);
  EXPECT_EQ(Calc_Line_Shear_Stress(f, nullptr, 1.0, &untouched), 0);
  EXPECT_EQ(std::memcmp(&copy, &untouched, sizeof copy), 0);
  EXPECT_EQ(Calc_Line_Shear_Stress(f, &c, 1.0, nullptr), 0);
}

}  // namespace

namespace {

TEST(CornerStresses, GeneralSectionAndRoleCodes) {
  CalcSection s{};
  s.role = 2;
  s.kind = -1;
  CalcSectionValues v{};
  v.dim[0] = 0.01f;   // A, m2
  v.dim[2] = 0.002f;  // W_o, m3
  v.dim[3] = 0.001f;  // W_u, m3
  double o[4] = {1, 1, 1, 1};
  ASSERT_EQ(Calc_Corner_Stresses(100, 10, 0, &s, "    ", &v, &o[0], &o[1], &o[2], &o[3], 0,
                                 nullptr, nullptr),
            1);
  EXPECT_NEAR(o[0], 10 + 10, 1e-4);  // 0.001 N/A + 0.001 M/W_u
  EXPECT_NEAR(o[1], o[0], 1e-12);
  EXPECT_NEAR(o[2], 10 - 5, 1e-4);
  EXPECT_NEAR(o[3], o[2], 1e-12);
  s.role = 3;
  EXPECT_EQ(Calc_Corner_Stresses(100, 10, 0, &s, "    ", &v, &o[0], &o[1], &o[2], &o[3], 0,
                                 nullptr, nullptr),
            0);
  for (double x : o) EXPECT_DOUBLE_EQ(x, 0.0);
}

}  // namespace
