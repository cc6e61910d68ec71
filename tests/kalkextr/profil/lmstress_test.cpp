// Line-model stresses: an IPE 300 from the profile table under N and M_y
// against N/A and M/W_el, the axis-type reductions and the end stresses of
// plate parts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/lmstress.h"
#include "kalkextr/profil/lmstress_sweep.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/profile_table_fixture.h"

namespace {

class LmStress : public ProfileTableTest {};

TEST_F(LmStress, Ipe300UnderNormalForceAndBending) {
  float t[35];
  char type[8];
  ASSERT_GT(Get_Profil_Values("IPE300", t, type), 0);
  CalcSection s{};
  s.kind = CALC_SECTION_ROLLED;
  s.profile = 139;
  ASSERT_EQ(Get_Profil_Linienmodell(&s, "    IPE300", nullptr, 1, nullptr, nullptr), 0);
  const Linienmodell* lm = Get_Linienmodell();
  const double A = t[4];
  // N = -100 kN alone: sigma = N/A everywhere.
  Calc_Linienmodell_Spannungen(-100, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_NEAR(lm->extreme[LM_SIGMA_MIN], -100 / A, 1e-6);
  EXPECT_NEAR(lm->extreme[LM_SIGMA_MAX], -100 / A, 1e-6);
  EXPECT_NEAR(lm->extreme[LM_SIGMA_V_MAX], 100 / A, 1e-6);
  // M_y = 100 kNm = 10000 kNcm: the outer fibres carry M/W_el of the
  // section calculation (within the thin-walled idealisation of the table
  // value, 2 %).
  Calc_Linienmodell_Spannungen(0, 0, 0, 0, 10000, 0, 0, 0);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  const double W = std::fmin(std::fabs(v.W_eta_max), std::fabs(v.W_eta_min));
  EXPECT_NEAR(lm->extreme[LM_SIGMA_ABS], 10000 / W, 1e-3 * 10000 / W);
  EXPECT_NEAR(lm->extreme[LM_SIGMA_MAX], -lm->extreme[LM_SIGMA_MIN], 1e-6);
  EXPECT_NEAR(W, t[14], 0.02 * t[14]);
  // Web part (type 2) in bending: end stresses of opposite sign, N/mm2.
  double ct = 0, s1 = 0, s2 = 0;
  EXPECT_EQ(Get_Linienmodell_Line_Stresses(2, &ct, &s1, &s2), 2);
  EXPECT_NEAR(s1, -s2, 1e-6);
  EXPECT_GT(std::fabs(s1), 0.0);
  EXPECT_GE(ct, 1.0);
  EXPECT_EQ(Get_Linienmodell_Line_Stresses(-1, &ct, &s1, &s2), -2);
  EXPECT_EQ(Get_Linienmodell_Line_Stresses(99, &ct, &s1, &s2), -2);
  EXPECT_DOUBLE_EQ(ct + s1 + s2, 0.0);
}

TEST_F(LmStress, AxisTypeReductions) {
  double f5[8] = {1, 3, 4, -2, 3, -4, 5, 6};
  Transform_Schnittgroessen_To_Linienmodell(&f5[0], &f5[1], &f5[2], &f5[3], &f5[4], &f5[5],
                                            &f5[6], &f5[7], 0.3, 5);
  EXPECT_DOUBLE_EQ(f5[1], 0.0);
  EXPECT_DOUBLE_EQ(f5[2], 5.0);
  EXPECT_DOUBLE_EQ(f5[3], 2.0);
  EXPECT_DOUBLE_EQ(f5[4], 3.0);
  double f7[8] = {1, 3, 4, -2, 3, -4, 5, 6};
  Transform_Schnittgroessen_To_Linienmodell(&f7[0], &f7[1], &f7[2], &f7[3], &f7[4], &f7[5],
                                            &f7[6], &f7[7], 0.3, 7);
  EXPECT_DOUBLE_EQ(f7[4], 5.0);
  EXPECT_DOUBLE_EQ(f7[5], 0.0);
  double f2[8] = {0, 1, 0, 0, 1, 0, 0, 0};
  const double a = 0.5;
  Transform_Schnittgroessen_To_Linienmodell(&f2[0], &f2[1], &f2[2], &f2[3], &f2[4], &f2[5],
                                            &f2[6], &f2[7], a, 2);
  EXPECT_NEAR(f2[1], std::cos(a), 1e-15);
  EXPECT_NEAR(f2[2], -std::sin(a), 1e-15);
  EXPECT_NEAR(f2[5], -std::sin(a), 1e-15);
  double f4[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  Transform_Schnittgroessen_To_Linienmodell(&f4[0], &f4[1], &f4[2], &f4[3], &f4[4], &f4[5],
                                            &f4[6], &f4[7], 0.5, 4);
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(f4[i], i + 1.0);
  double f0[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  Transform_Schnittgroessen_To_Linienmodell(&f0[0], &f0[1], &f0[2], &f0[3], &f0[4], &f0[5],
                                            &f0[6], &f0[7], 0.5, 0);
  for (double x : f0) EXPECT_DOUBLE_EQ(x, 0.0);
}

TEST(LmStressTransform, GivenCosineAndSineMoveAndTurnAsTheAngleDoes) {
  struct Case {
    double y0, z0, w0, alpha, y_S, z_S, y_M, z_M;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
      {0.012, -0.034, 0.0, 0.0, 0.051, 0.0075, -0.021, 0.093},
      {0.012, -0.034, 0.0, 0.3827, 0.051, 0.0075, -0.021, 0.093},
      {-0.15, 0.2, 0.01, -1.1, 0.03, -0.07, 0.11, -0.005},
  };
  // Signed zeros and a load along each force, so that no term can drop out.
  const double loads[][8] = {{12.5, -3.25, 7.0, 0.5, -18.0, 4.75, 0.125, -2.0},
                             {-0.0, 0.0, -0.0, 0.0, -0.0, 0.0, -0.0, -0.0},
                             {1e-300, 3e5, -2e-7, 1.0, 6.5e3, -1e-12, 9.0, 0.0}};
  for (const Case& c : cases)
    for (const auto& load : loads) {
      double a[8], b[8];
      std::copy(load, load + 8, a);
      std::copy(load, load + 8, b);
      Transform_Schnittgroessen(0.0, c.y0, c.z0, c.w0, c.alpha, c.y_S, c.z_S, c.y_M, c.z_M, &a[0], &a[1], &a[2],
                                &a[3], &a[4], &a[5], &a[6], &a[7]);
      Transform_Schnittgroessen_Turned(c.y0, c.z0, c.w0, c.alpha, std::cos(c.alpha), std::sin(c.alpha), c.y_S,
                                       c.z_S, c.y_M, c.z_M, b);
      for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(std::signbit(a[i]), std::signbit(b[i])) << c.alpha << " " << i;
        EXPECT_EQ(a[i], b[i]) << c.alpha << " " << i;
      }
      // The moment of N about the centroid, then the turn into the principal axes.
      if (load[0] != 12.5) continue;
      const double m_y = load[4] - load[0] * (c.z_S - c.z0), m_z = load[5] + (c.y_S - c.y0) * load[0];
      EXPECT_NEAR(a[4], m_y * std::cos(c.alpha) + m_z * std::sin(c.alpha), 1e-12);
      Transform_Schnittgroessen_Back(0.0, c.y0, c.z0, c.w0, c.alpha, c.y_S, c.z_S, c.y_M, c.z_M, &a[0], &a[1],
                                     &a[2], &a[3], &a[4], &a[5], &a[6], &a[7]);
      for (int i = 0; i < 8; ++i) EXPECT_NEAR(a[i], load[i], 1e-12) << i;
    }
}

TEST_F(LmStress, ExtremesKeepTheEarlierPointAndAxisTypeZero) {
  Linienmodell* lm = Get_Linienmodell();
  lm->axis_type = 1;
  lm->n_points = 3;
  lm->point[0].c_N = 1.0;
  lm->point[1].c_N = 2.0;
  lm->point[2].c_N = 2.0;
  Calc_Linienmodell_Spannungen(1, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(lm->extreme_index[LM_SIGMA_MAX], 1);
  EXPECT_EQ(lm->extreme_index[LM_SIGMA_MIN], 0);
  lm->point[0].c_N = -2.0;
  Calc_Linienmodell_Spannungen(1, 0, 0, 0, 0, 0, 0, 0);
  // |min| equal to |max|: the absolute extreme is the maximum's point.
  EXPECT_EQ(lm->extreme_index[LM_SIGMA_ABS], 1);
  lm->axis_type = 0;
  Calc_Linienmodell_Spannungen(1, 0, 0, 0, 0, 0, 0, 0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_DOUBLE_EQ(lm->extreme[i], 0.0);
    EXPECT_EQ(lm->extreme_index[i], 0);
  }
  // A part with stored c/t below 1 reports 1.
  lm->n_lines = 1;
  lm->plate[0].code = 2;
  lm->plate[0].c_t = 0.4;
  double ct = 0;
  EXPECT_EQ(Get_Linienmodell_Line_Stresses(0, &ct, nullptr, nullptr), 2);
  EXPECT_DOUBLE_EQ(ct, 1.0);
}

// The stresses of every point and the extremes on table profiles under
// random forces, bit for bit as the definition gives them: sigma and tau as
// the weighted sums, sigma_v as the root of sigma^2 + 3 tau^2, the extremes
// at the first point of the smallest and largest value.
TEST_F(LmStress, EveryPointAndTheExtremesAsTheirDefinition) {
  const struct {
    int profile;
    const char* name;
  } profiles[] = {{139, "    IPE300"}, {139, "-   IPE300"}};
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> force(-500.0, 500.0);
  for (const auto& pr : profiles) {
    CalcSection s{};
    s.kind = CALC_SECTION_ROLLED;
    s.profile = pr.profile;
    for (int axis : {1, 2, 4, 5, 6, 7}) {
      Reset_Linienmodell_Cache();
      ASSERT_EQ(Get_Profil_Linienmodell(&s, pr.name, nullptr, axis, nullptr, nullptr), 0) << pr.name;
      const Linienmodell* lm = Get_Linienmodell();
      ASSERT_GT(lm->n_points, 2);
      for (int round = 0; round < 40; ++round) {
        double f[8];
        for (double& x : f) x = force(rng);
        if (round % 5 == 0) f[1] = f[2] = f[3] = f[6] = 0.0;  // no shear: equal sigma_v at many points
        Calc_Linienmodell_Spannungen(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
        double g[8] = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
        if (axis != 4)
          Transform_Schnittgroessen_To_Linienmodell(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7],
                                                    std::atan2(lm->sin_alpha, lm->cos_alpha), axis);
        std::vector<double> table[3];
        for (int i = 0; i < lm->n_points; ++i) {
          const LinienmodellPunkt& p = lm->point[i];
          const double sg = g[0] * p.c_N + g[4] * p.c_M_eta + g[5] * p.c_M_zeta + g[7] * p.c_B;
          const double t = g[1] * p.c_V_eta + g[2] * p.c_V_zeta + g[3] * p.c_T + g[6] * p.c_T_omega;
          table[0].push_back(sg);
          table[1].push_back(t);
          table[2].push_back(std::sqrt(sg * sg + 3.0 * t * t));
          if (axis == 4) continue;  // the plane reduction of turned axes is not the general one
          ASSERT_EQ(lm->sigma[i], sg) << i;
          ASSERT_EQ(lm->tau[i], t) << i;
          ASSERT_EQ(lm->sigma_v[i], table[2].back()) << i;
        }
        for (int a = 0; a < 3; ++a) {
          const double* v = a == 0 ? lm->sigma : a == 1 ? lm->tau : lm->sigma_v;
          int lo = 0, hi = 0;
          for (int i = 1; i < lm->n_points; ++i)
            if (v[i] < v[lo]) lo = i;
            else if (v[i] > v[hi]) hi = i;
          ASSERT_EQ(lm->extreme_index[3 * a], lo);
          ASSERT_EQ(lm->extreme_index[3 * a + 1], hi);
          ASSERT_EQ(lm->extreme[3 * a], v[lo]);
          ASSERT_EQ(lm->extreme[3 * a + 1], v[hi]);
          const bool low = std::fabs(v[lo]) > std::fabs(v[hi]);
          ASSERT_EQ(lm->extreme_index[3 * a + 2], low ? lo : hi);
          ASSERT_EQ(lm->extreme[3 * a + 2], std::fabs(low ? v[lo] : v[hi]));
        }
      }
    }
  }
}

// Hand-made tables: ties keep their first point, a NaN is passed over, and
// the smallest and largest value may lie anywhere.
TEST_F(LmStress, ExtremesOfTiesAndUncomparableValues) {
  Linienmodell* lm = Get_Linienmodell();
  const double nan = std::nan("");
  struct Case {
    std::vector<double> c_N;
    int lo, hi;
  };
  const Case cases[] = {
      {{2, 1, 1, 3, 3, 0, 0, 3, 1}, 5, 3},
      {{1, 1, 1, 1, 1, 1, 1}, 0, 0},
      {{3, nan, -1, 4, nan, -1, 4, 2}, 2, 3},
      {{nan, 1, 2, 3, 4, 5}, 0, 0},
      {{5, 4, 3, 2, 1, 0, -1, -2, -3, -4}, 9, 0},
      {{-4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6}, 0, 10},
  };
  for (const Case& c : cases) {
    Clear_Linienmodell();
    lm->axis_type = 1;
    lm->n_points = int(c.c_N.size());
    for (size_t i = 0; i < c.c_N.size(); ++i) lm->point[i].c_N = c.c_N[i];
    Calc_Linienmodell_Spannungen(1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(lm->extreme_index[LM_SIGMA_MIN], c.lo) << c.c_N.size();
    EXPECT_EQ(lm->extreme_index[LM_SIGMA_MAX], c.hi) << c.c_N.size();
    // sigma_v = |sigma| here; its extremes follow the same rule.
    int vlo = 0, vhi = 0;
    for (int i = 1; i < lm->n_points; ++i)
      if (lm->sigma_v[i] < lm->sigma_v[vlo]) vlo = i;
      else if (lm->sigma_v[i] > lm->sigma_v[vhi]) vhi = i;
    EXPECT_EQ(lm->extreme_index[LM_SIGMA_V_MIN], vlo);
    EXPECT_EQ(lm->extreme_index[LM_SIGMA_V_MAX], vhi);
  }
}

// Small tables of few distinct values (ties everywhere, zeros of both
// signs) with a NaN now in sigma, now in tau only, now nowhere: each of the
// three tables keeps the values and first points of the scan from the first
// point, whatever the other tables hold.
TEST_F(LmStress, ExtremesOfEachTableAsTheScanFindsThem) {
  Linienmodell* lm = Get_Linienmodell();
  const double nan = std::nan("");
  const double values[] = {-2.0, -0.0, 0.0, 1.0, 3.0};
  std::mt19937 rng(7);
  for (int n = 1; n <= 13; ++n)
    for (int round = 0; round < 60; ++round) {
      Clear_Linienmodell();
      lm->axis_type = 1;
      lm->n_points = n;
      for (int i = 0; i < n; ++i) {
        lm->point[i].c_N = values[rng() % 5];
        lm->point[i].c_V_zeta = values[rng() % 5];
      }
      const int where = int(rng() % unsigned(n));
      if (round % 3 == 1) lm->point[where].c_N = nan;
      if (round % 3 == 2) lm->point[where].c_V_zeta = nan;
      Calc_Linienmodell_Spannungen(1, 0, 1, 0, 0, 0, 0, 0);
      for (int a = 0; a < 3; ++a) {
        const double* v = a == 0 ? lm->sigma : a == 1 ? lm->tau : lm->sigma_v;
        int lo = 0, hi = 0;
        for (int i = 1; i < n; ++i)
          if (v[i] < v[lo]) lo = i;
          else if (!(v[i] < v[lo]) && v[i] > v[hi]) hi = i;
        const std::string at = std::to_string(n) + "/" + std::to_string(round) + "/" + std::to_string(a);
        ASSERT_EQ(lm->extreme_index[3 * a], lo) << at;
        ASSERT_EQ(lm->extreme_index[3 * a + 1], hi) << at;
        ASSERT_EQ(std::signbit(lm->extreme[3 * a]), std::signbit(v[lo])) << at;
        ASSERT_EQ(std::signbit(lm->extreme[3 * a + 1]), std::signbit(v[hi])) << at;
        if (v[lo] == v[lo]) { ASSERT_EQ(lm->extreme[3 * a], v[lo]) << at; }
        if (v[hi] == v[hi]) { ASSERT_EQ(lm->extreme[3 * a + 1], v[hi]) << at; }
      }
    }
}

// The sweeps of two and four points at a time against the one of a point
// at a time (the definition) on random models and forces, bit for bit in
// every table and extreme: counts below and between the step widths, values
// drawn from few (ties, zeros of both signs, infinities) or from many, a NaN
// now and then in one coefficient, and a block boundary between ties.
TEST(LmStressSweep, WideSweepsGiveThePointByPointResultsBitForBit) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const double few[] = {-2.0, -0.0, 0.0, 1.0, 3.0, -inf, inf};
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> any(-5.0, 5.0);
  const int counts[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 16, 17, 31, 33, 34, 63, 99, 165, 203, 3300};
  const int old = Set_Linienmodell_Sweep_Width(1);
  Linienmodell* lm = Get_Linienmodell();
  auto result = [&](int width, double* f) {
    Set_Linienmodell_Sweep_Width(width);
    Calc_Linienmodell_Spannungen(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
    std::vector<unsigned char> out;
    const int n = lm->n_points;
    auto add = [&](const void* p, size_t bytes) {
      const unsigned char* b = static_cast<const unsigned char*>(p);
      out.insert(out.end(), b, b + bytes);
    };
    add(lm->sigma, n * sizeof(double));
    add(lm->tau, n * sizeof(double));
    add(lm->sigma_v, n * sizeof(double));
    add(lm->extreme, sizeof lm->extreme);
    add(lm->extreme_index, sizeof lm->extreme_index);
    return out;
  };
  int checked = 0;
  for (int n : counts)
    for (int round = 0; round < (n > 300 ? 20 : 150); ++round) {
      Clear_Linienmodell();
      lm->axis_type = 1;
      lm->n_points = n;
      const int kind = round % 4;  // 0, 1 few values; 2 many; 3 few with a NaN
      for (int i = 0; i < n; ++i) {
        double* c = &lm->point[i].c_N;
        for (int j = 0; j < 8; ++j) c[j] = kind == 2 ? any(rng) : (rng() % 3 ? few[rng() % 5] : 0.0);
      }
      if (kind == 1 && n > 2) lm->point[rng() % n].c_N = few[rng() % 7];  // an infinity or a zero
      if (kind == 3) (&lm->point[rng() % n].c_N)[rng() % 8] = nan;
      double f[8];
      for (double& x : f) x = kind == 2 ? any(rng) : double(int(rng() % 3) - 1);
      const std::vector<unsigned char> want = result(1, f);
      for (int width : {2, 4}) {
        ASSERT_EQ(result(width, f), want) << "n " << n << " round " << round << " width " << width;
        ++checked;
      }
    }
  Set_Linienmodell_Sweep_Width(old);
  EXPECT_GT(checked, 5000);
  // Ties across blocks: the first of equal extremes lies in an earlier block
  // and another lane than the last one (blocks of the two-point sweep in a
  // model of 64 points, of the four-point sweep in one of 200).
  struct Ties {
    int n, neg_zero[2], zero[2], big[2];
  };
  for (const Ties& c : {Ties{64, {5, 50}, {7, 40}, {9, 62}}, Ties{200, {66, 190}, {131, 180}, {69, 196}}}) {
    Clear_Linienmodell();
    lm->axis_type = 1;
    lm->n_points = c.n;
    for (int i = 0; i < c.n; ++i) lm->point[i].c_N = 1.0;
    for (int k = 0; k < 2; ++k) {
      lm->point[c.neg_zero[k]].c_N = -0.0;
      lm->point[c.zero[k]].c_N = 0.0;
      lm->point[c.big[k]].c_N = 4.0;
    }
    for (int width : {1, 2, 4}) {
      Set_Linienmodell_Sweep_Width(width);
      // Negative zero moments: sigma keeps the sign of a zero c_N.
      Calc_Linienmodell_Spannungen(1, 0, 0, 0, -0.0, -0.0, 0, -0.0);
      ASSERT_TRUE(std::signbit(lm->sigma[c.neg_zero[1]]) && !std::signbit(lm->sigma[c.zero[0]]));
      EXPECT_EQ(lm->extreme_index[LM_SIGMA_MIN], c.neg_zero[0]) << width;
      EXPECT_TRUE(std::signbit(lm->extreme[LM_SIGMA_MIN])) << width;
      EXPECT_EQ(lm->extreme_index[LM_SIGMA_MAX], c.big[0]) << width;
      EXPECT_EQ(lm->extreme_index[LM_SIGMA_V_MIN], c.neg_zero[0]) << width;
    }
  }
  Set_Linienmodell_Sweep_Width(old);
}

// Internal forces about a reference point moved to the centroid and the
// shear centre: a normal force at a centroid 0.1 m below the reference point
// and 0.05 m beside it gives the two moments N * e; a shear force beside the
// shear centre adds its torsion; the inverse gives back every value.
TEST(TransformSchnittgroessen, MovesToCentroidAndShearCentreAndBack) {
  double f[8] = {10.0, 2.0, 3.0, 0.5, 4.0, -6.0, 0.25, 1.5};
  const double start[8] = {10.0, 2.0, 3.0, 0.5, 4.0, -6.0, 0.25, 1.5};
  // No offsets, no angle: nothing changes.
  EXPECT_EQ(Transform_Schnittgroessen(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, &f[0], &f[1], &f[2], &f[3],
                                      &f[4], &f[5], &f[6], &f[7]),
            0);
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(f[i], start[i]) << i;

  Transform_Schnittgroessen(0.0, 0.0, 0.0, 0.0, 0.0, 0.05, 0.1, 0.05, 0.1, &f[0], &f[1], &f[2], &f[3], &f[4],
                            &f[5], &f[6], &f[7]);
  EXPECT_DOUBLE_EQ(f[0], 10.0);                       // N stays
  EXPECT_DOUBLE_EQ(f[3], 0.5);                        // so does the primary torsion
  EXPECT_DOUBLE_EQ(f[5], -6.0 + 0.05 * 10.0);         // M_z + (y_S - y_0) N
  EXPECT_DOUBLE_EQ(f[4], 4.0 - 10.0 * 0.1);           // M_y - N (z_S - z_0)
  EXPECT_DOUBLE_EQ(f[6], 0.25 - 3.0 * 0.05 + 2.0 * 0.1);  // M_xs - V_z dy_M + V_y dz_M
  EXPECT_DOUBLE_EQ(f[7], 1.5 - 4.0 * 0.05 - (-6.0) * 0.1);

  struct Case {
    double y0, z0, w0, alpha, yS, zS, yM, zM;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0, 0.3, 0.0, 0.0, 0.0, 0.0},
      {0.02, -0.1, 0.004, 0.0, 0.05, 0.1, -0.03, 0.2},
      {0.02, -0.1, 0.004, -1.1, 0.05, 0.1, -0.03, 0.2},
  };
  for (const Case& c : cases) {
    double g[8];
    for (int i = 0; i < 8; ++i) g[i] = start[i];
    Transform_Schnittgroessen(0.0, c.y0, c.z0, c.w0, c.alpha, c.yS, c.zS, c.yM, c.zM, &g[0], &g[1], &g[2], &g[3],
                              &g[4], &g[5], &g[6], &g[7]);
    EXPECT_EQ(Transform_Schnittgroessen_Back(0.0, c.y0, c.z0, c.w0, c.alpha, c.yS, c.zS, c.yM, c.zM, &g[0], &g[1],
                                             &g[2], &g[3], &g[4], &g[5], &g[6], &g[7]),
              0);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(g[i], start[i], 1e-12) << i << " alpha " << c.alpha;
  }
  // A turn by 90 degrees swaps the axes.
  double h[8] = {0.0, 1.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0};
  Transform_Schnittgroessen(0.0, 0.0, 0.0, 0.0, M_PI / 2, 0.0, 0.0, 0.0, 0.0, &h[0], &h[1], &h[2], &h[3], &h[4],
                            &h[5], &h[6], &h[7]);
  EXPECT_NEAR(h[1], 0.0, 1e-12);
  EXPECT_NEAR(h[2], -1.0, 1e-12);
  EXPECT_NEAR(h[5], -2.0, 1e-12);
}

}  // namespace
