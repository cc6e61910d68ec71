// c/t limits of one plate part after DIN 18800, EN 1993-1-1 Table 5.2 and
// EN 1999-1-1 Table 6.2, and the classification of a line model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/stabnw/ctlimits.h"

namespace {

CTPartInput Part(int code, int type, double f, double s1, double s2, double E = 0.0) {
  CTPartInput in{};
  in.code = code;
  in.type = type;
  in.f = f;
  in.E = E;
  in.sigma_1 = s1;
  in.sigma_2 = s2;
  in.factor = 1.0;
  return in;
}

TEST(CTLimits, OutstandFlangeInCompressionEN1993) {
  // Table 5.2 sheet 2, outstand flange in uniform compression: 9 eps,
  // 10 eps, 14 eps (21 eps sqrt(k) with k = 0.43).
  struct { double f, eps; } grades[] = {{235, 1.0}, {275, 0.924}, {355, 0.814}, {460, 0.715}};
  for (auto g : grades) {
    CTPartResult r;
    CTPartInput in = Part(1, CT_PART_OUTSTAND_FREE, g.f, -100, -100, 210000);
    ASSERT_EQ(Calc_CT_Limits(&in, &r), 1);
    EXPECT_NEAR(r.eps, std::sqrt(235.0 / g.f), 1e-12);
    EXPECT_NEAR(r.eps, g.eps, 1e-3);
    EXPECT_DOUBLE_EQ(r.psi, 1.0);
    EXPECT_DOUBLE_EQ(r.alpha, 1.0);
    EXPECT_NEAR(r.k, 0.43, 1e-12);
    EXPECT_NEAR(r.limit[0], 9 * r.eps, 1e-12);
    EXPECT_NEAR(r.limit[1], 10 * r.eps, 1e-12);
    // 21 sqrt(0.43) = 13.77, the table's 14 eps rounded
    EXPECT_NEAR(r.limit[2], 14 * r.eps, 0.25 * r.eps);
  }
}

TEST(CTLimits, InternalPartInUniformCompression) {
  CTPartResult r;
  CTPartInput en = Part(1, CT_PART_INTERNAL, 235, -100, -100, 210000);
  Calc_CT_Limits(&en, &r);
  EXPECT_DOUBLE_EQ(r.eps, 1.0);
  EXPECT_DOUBLE_EQ(r.psi, 1.0);
  EXPECT_DOUBLE_EQ(r.alpha, 1.0);
  EXPECT_NEAR(r.k, 4.0, 1e-12);
  EXPECT_NEAR(r.limit[0], 33, 1e-12);
  EXPECT_NEAR(r.limit[1], 38, 1e-12);
  EXPECT_NEAR(r.limit[2], 42, 1e-12);

  CTPartInput din = Part(0, CT_PART_INTERNAL, 240, -100, -100, 210000);
  Calc_CT_Limits(&din, &r);
  EXPECT_DOUBLE_EQ(r.eps, 1.0);
  EXPECT_NEAR(r.limit[0], 32, 1e-12);
  EXPECT_NEAR(r.limit[1], 37, 1e-12);
  EXPECT_NEAR(r.limit[2], (1 - 0.278 - 0.025) * 27.1367 * std::sqrt(8.2 / 2.05), 1e-9);
  EXPECT_NEAR(r.limit[2], 37.83, 0.01);
  // The increased factor for a compression below the design strength.
  din.f_d = 218;
  din.sigma_1 = din.sigma_2 = -109;
  Calc_CT_Limits(&din, &r);
  EXPECT_NEAR(r.eps_prime, std::sqrt(2.0), 1e-12);
  EXPECT_DOUBLE_EQ(r.eps, 1.0);
}

TEST(CTLimits, WebInBendingEN1993) {
  // psi = -1: alpha = 0.5, limits 72 eps, 83 eps, 124 eps (Table 5.2 sheet 1).
  CTPartResult r;
  CTPartInput in = Part(1, CT_PART_INTERNAL, 235, -100, 100);
  Calc_CT_Limits(&in, &r);
  EXPECT_DOUBLE_EQ(r.psi, -1.0);
  EXPECT_DOUBLE_EQ(r.alpha, 0.5);
  EXPECT_NEAR(r.limit[0], 72, 1e-12);
  EXPECT_NEAR(r.limit[1], 83, 1e-12);
  EXPECT_NEAR(r.limit[2], 42 / (0.67 - 0.33), 1e-9);
  EXPECT_NEAR(r.limit[2], 124, 0.5);
  EXPECT_NEAR(r.k, 23.88, 0.01);
}

TEST(CTLimits, PartsWithoutCompressionAndSwappedOutstand) {
  CTPartResult r;
  CTPartInput in = Part(1, CT_PART_INTERNAL, 235, 50, 80);
  Calc_CT_Limits(&in, &r);
  EXPECT_DOUBLE_EQ(r.psi, -1000.0);
  EXPECT_DOUBLE_EQ(r.alpha, 0.0);
  EXPECT_DOUBLE_EQ(r.limit[0] + r.limit[1] + r.limit[2], 0.0);

  // Free edge in tension, root in compression: the part is read from the
  // compressed edge, i.e. as an outstand whose supported edge carries it.
  CTPartInput out = Part(1, CT_PART_OUTSTAND_FREE, 235, 50, -100);
  Calc_CT_Limits(&out, &r);
  EXPECT_DOUBLE_EQ(r.psi, -0.5);
  EXPECT_NEAR(r.k, 1.7 + 2.5 + 17.1 * 0.25, 1e-12);
  const double a = 1.0 / 1.5;
  EXPECT_NEAR(r.limit[0], 9 / (a * std::sqrt(a)), 1e-12);

  CTPartInput none = Part(1, CT_PART_NONE, 235, -100, -100);
  Calc_CT_Limits(&none, &r);
  EXPECT_DOUBLE_EQ(r.k, 1.0);
  EXPECT_DOUBLE_EQ(r.limit[2], 0.0);
  EXPECT_EQ(Calc_CT_Limits(nullptr, &r), 0);
}

TEST(CTLimits, TubesFireFactorAndAluminium) {
  CTPartResult r;
  CTPartInput tube = Part(1, CT_PART_TUBE, 355, -100, -100);
  Calc_CT_Limits(&tube, &r);
  EXPECT_NEAR(r.eps * r.eps, 235.0 / 355.0, 1e-12);
  EXPECT_NEAR(r.limit[0], 33.1, 0.05);
  EXPECT_NEAR(r.limit[1], 46.3, 0.05);
  EXPECT_NEAR(r.limit[2], 59.6, 0.05);

  CTPartInput fire = Part(1, CT_PART_INTERNAL, 235, -100, -100);
  fire.options = CT_OPT_FACTOR;
  fire.factor = 0.85;
  Calc_CT_Limits(&fire, &r);
  EXPECT_NEAR(r.eps, 0.85, 1e-12);

  CTPartInput alu = Part(2, CT_PART_INTERNAL, 250, -100, -100, 70000);
  alu.options = CT_OPT_ALU_CLASS_B | CT_OPT_WELDED;
  Calc_CT_Limits(&alu, &r);
  EXPECT_NEAR(r.limit[0], 10, 1e-12);
  EXPECT_NEAR(r.limit[1], 13.5, 1e-12);
  EXPECT_NEAR(r.limit[2], 15, 1e-12);
  alu.options = 0;
  alu.type = CT_PART_OUTSTAND_FREE;
  Calc_CT_Limits(&alu, &r);
  EXPECT_NEAR(r.limit[0], 3, 1e-12);
  EXPECT_NEAR(r.limit[1], 4.5, 1e-12);
  EXPECT_NEAR(r.limit[2], 6, 1e-12);
}

// A small line model of two parts with stresses set by hand.
class CTClassification : public ::testing::Test {
 protected:
  void SetUp() override { Clear_Linienmodell(); }
  void TearDown() override { Clear_Linienmodell(); }
  static void Part(Linienmodell* lm, int k, int code, double ct, double s_a, double s_b) {
    lm->plate[k].code = code;
    lm->plate[k].c_t = ct;
    lm->plate[k].start_point = 2 * k;
    lm->plate[k].end_point = 2 * k + 1;
    lm->sigma[2 * k] = s_a / 10;  // the model keeps kN/cm2
    lm->sigma[2 * k + 1] = s_b / 10;
  }
};

TEST_F(CTClassification, KeepsTheLargestRatioPerGroupAndClass) {
  Linienmodell* lm = Get_Linienmodell();
  lm->n_lines = 3;
  lm->n_points = 6;
  Part(lm, 0, CT_PART_OUTSTAND_FREE, 8.1, -200, -200);  // 8.1 / 9
  Part(lm, 1, CT_PART_INTERNAL, 30, -200, -200);        // 30 / 33
  Part(lm, 2, CT_PART_INTERNAL, 50, 100, 100);          // tension only
  CTClassInput in{1, 0, 235, 210000, 235, 1.0, nullptr};
  CTClassResult r;
  ASSERT_EQ(Calc_Linienmodell_Classification(&in, &r), 1);
  EXPECT_NEAR(r.outstand[0], 0.9, 1e-9);
  EXPECT_NEAR(r.outstand[1], 0.81, 1e-9);
  EXPECT_NEAR(r.internal[0], 30.0 / 33, 1e-9);
  EXPECT_NEAR(r.internal[2], 30.0 / 42, 1e-9);
  EXPECT_NEAR(r.overall[0], 30.0 / 33, 1e-9);
  EXPECT_NEAR(r.eps_of[0], 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(r.unused[0] + r.unused[1] + r.class3_square, 0.0);

  lm->n_lines = 0;
  ASSERT_EQ(Calc_Linienmodell_Classification(&in, &r), 1);
  for (int i = 0; i < 15; ++i) EXPECT_DOUBLE_EQ(reinterpret_cast<double*>(&r)[i], 0.0);
  EXPECT_EQ(Calc_Linienmodell_Classification(nullptr, &r), 0);
}

}  // namespace

namespace {

uint64_t Bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// The member check's one-class classification against the full one, to the
// bit, over random plate tables, stresses and materials; call after call the
// table, the material or only the stresses change, so that the kept parts
// are used, and dropped when they no longer fit.
TEST_F(CTClassification, OneClassIsTheFullClassificationToTheBit) {
  std::mt19937_64 rng(20261228);
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); };
  const int codes[] = {-2, -1, 0, 1, 2, 3};
  const int options[] = {0,
                         CT_OPT_EPS_PRIME,
                         CT_OPT_ALPHA_ONE,
                         CT_OPT_FACTOR | CT_OPT_EPS_PRIME,
                         CT_OPT_ALU_CLASS_B,
                         CT_OPT_WELDED | CT_OPT_EPS_PRIME,
                         CT_OPT_ALU_CLASS_B | CT_OPT_WELDED | CT_OPT_ALPHA_ONE,
                         5};
  Linienmodell* lm = Get_Linienmodell();
  CTClassInput in{1, 1, 235, 210000, 213.6, 1.0, nullptr};
  auto new_plate = [&](int k) {
    LinienmodellPlatte& p = lm->plate[k];
    p.code = codes[pick(6)];
    p.c_t = pick(8) == 0 ? uni(-2, 1.5) : uni(1, 60);
    p.start_point = pick(20) == 0 ? -1 : pick(40);
    p.end_point = pick(20) == 0 ? LINIENMODELL_POINTS : pick(40);
    const bool cut = pick(3) == 0;
    p.cut_a = cut ? uni(0, 0.5) : 0.0;
    p.cut_e = cut && pick(2) ? uni(0, 0.5) : 0.0;
  };
  auto new_material = [&]() {
    in.code = pick(3) | (pick(2) ? 0x10000 : 0);
    in.options = options[pick(8)];
    in.f = pick(10) == 0 ? 0.0 : uni(150, 500);
    in.E = pick(10) == 0 ? 0.0 : (pick(2) ? 210000.0 : 70000.0);
    in.f_d = pick(6) == 0 ? 0.0 : in.f / uni(1.0, 1.2);
    in.factor = pick(2) ? 1.0 : 0.85;
  };
  auto new_stresses = [&]() {
    const double scale = uni(1, 40);
    for (int i = 0; i < 40; ++i) {
      const int kind = pick(8);
      lm->sigma[i] = kind == 0 ? 0.0 : kind == 1 ? -scale : uni(-scale, scale);
    }
    if (pick(4) == 0) lm->sigma[pick(40)] = lm->sigma[pick(40)];
  };
  lm->n_lines = 6;
  for (int k = 0; k < LINIENMODELL_MAX_LINES; ++k) new_plate(k);
  int hits = 0;
  for (int round = 0; round < 20000; ++round) {
    const int change = pick(10);
    if (change == 0) new_material();
    else if (change == 1) new_plate(pick(lm->n_lines));
    else if (change == 2) lm->n_lines = 1 + pick(8);
    else ++hits;
    new_stresses();
    CTClassResult full;
    ASSERT_EQ(Calc_Linienmodell_Classification(&in, &full), 1);
    // Both encodings (the AVX one where the processor has AVX2).
    for (int wide = 0; wide < 2; ++wide) {
      const int old = CT_Set_Wide(wide);
      for (int c = 0; c < 3; ++c) {
        CTClassOne one;
        ASSERT_EQ(Calc_Linienmodell_Class(&in, c, &one), 1);
        ASSERT_EQ(Bits(one.internal), Bits(full.internal[c])) << round << " class " << c;
        ASSERT_EQ(Bits(one.outstand), Bits(full.outstand[c])) << round << " class " << c;
        ASSERT_EQ(Bits(one.eps), Bits(full.eps_of[c])) << round << " class " << c;
      }
      CT_Set_Wide(old);
    }
  }
  EXPECT_GT(hits, 10000);

  CTClassOne one{1, 1, 1};
  EXPECT_EQ(Calc_Linienmodell_Class(&in, 3, &one), 0);
  EXPECT_EQ(Bits(one.internal) | Bits(one.outstand) | Bits(one.eps), 0u);
  EXPECT_EQ(Calc_Linienmodell_Class(nullptr, 0, &one), 0);
}

}  // namespace
