// Plastic limit load by strain iteration on a thin-walled I-section built
// line by line: plastic normal force and moment against the section's own
// plastic values, the shear-only and zero-force cases, shear with normal
// force, and the preparation of a point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/tsv/plo.h"
#include "kalkextr/tsv/plo_nodes.h"
#include "kalkextr/xmasque/querschnitt_zustand.h"
#include "kalkextr/xmasque/resultante.h"

namespace {

constexpr double FY = 23.5;
// reference, f_y, E, limit strain, hardening, option value, start value
const double MAT[7] = {FY, FY, 21000.0, 150.0, 0.0, 0.0, 1.0};
constexpr double B = 15.0, HM = 28.93, TF = 1.07, TW = 0.71;

class Plo : public ::testing::Test {
 protected:
  void SetUp() override {
    DWQB_Switch_Extended_Geometry_On();
    DWQB_Reset_Section();
    DWQB_Define_Node(1, -B / 2, -HM / 2);
    DWQB_Define_Node(2, 0, -HM / 2);
    DWQB_Define_Node(3, B / 2, -HM / 2);
    DWQB_Define_Node(4, -B / 2, HM / 2);
    DWQB_Define_Node(5, 0, HM / 2);
    DWQB_Define_Node(6, B / 2, HM / 2);
    DWQB_Define_Straight_Line(1, 1, 2, TF);
    DWQB_Define_Straight_Line(2, 2, 3, TF);
    DWQB_Define_Straight_Line(3, 2, 5, TW);
    DWQB_Define_Straight_Line(4, 4, 5, TF);
    DWQB_Define_Straight_Line(5, 5, 6, TF);
    ASSERT_EQ(DWQB_Calc_And_Update(), 0);
  }
  void TearDown() override { DWQB_Reset_Section(); }
  PLOResult run(double N, double Vz, double My, const PLOOptions* o = nullptr) {
    const double F[8] = {N, 0.0, Vz, 0.0, My, 0.0, 0.0, 0.0};
    PLOResult r;
    EXPECT_EQ(Calc_DWQB_PLO_Result(F, MAT, o, &r, nullptr), 1);
    return r;
  }
};

TEST_F(Plo, PlasticNormalForceAndMoment) {
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  PLOResult r = run(-100.0, 0.0, 0.0);
  EXPECT_EQ(r.flags & (PLO_RESULT | PLO_NO_SHEAR), PLO_RESULT | PLO_NO_SHEAR);
  EXPECT_NEAR(r.f_sigma * 100.0, v.A * FY, 0.005 * v.A * FY);
  EXPECT_NEAR(r.U, 1.0 / r.f_sigma, 1e-12);
  EXPECT_NEAR(r.N_lim, -100.0 * r.f_sigma, 0.01 * 100.0 * r.f_sigma);
  // The model takes the walls as their contours: flanges at -+HM/2, the web
  // between the flange faces.
  const double Wpl = B * TF * HM + TW * (HM - TF) * (HM - TF) / 4.0;
  r = run(0.0, 0.0, 1000.0);
  EXPECT_NEAR(r.f_sigma * 1000.0, Wpl * FY, 0.002 * Wpl * FY);
  EXPECT_NEAR(r.My_lim, 1000.0 * r.f_sigma, 0.01 * 1000.0 * r.f_sigma);
}

TEST_F(Plo, InteractionOfNormalForceAndMomentAndBorrowedState) {
  // While the web carries N: M = M_pl - N^2 / (4 t_w f_y); forces in the
  // ratio of that point have the factor 1.
  const double Wpl = B * TF * HM + TW * (HM - TF) * (HM - TF) / 4.0;
  const double N_web = TW * (HM - TF) * FY;
  const uint32_t global = Get_Querschnitt_Global_Flags();
  for (double n : {0.3, 0.7}) {
    const double N = n * N_web, M = Wpl * FY - N * N / (4.0 * TW * FY);
    const PLOResult r = run(N, 0.0, M);
    EXPECT_NEAR(r.f_min, 1.0, 0.005) << n;
  }
  // The global word and the resultant factors are as before.
  EXPECT_EQ(Get_Querschnitt_Global_Flags(), global);
  double f[4];
  EXPECT_EQ(Get_Resultanten_Faktoren(f), nullptr);
  PLOOptions o{};
  o.flags = PLO_NO_WARPING;
  o.tolerance = 0.0;  // behaves as 1e-6
  o.L = 100.0;
  const PLOResult r = run(500.0, 0.0, 0.0, &o);
  EXPECT_EQ(r.flags & PLO_WARPING_OFF, PLO_WARPING_OFF);
  EXPECT_EQ(Get_Resultanten_Faktoren(f), nullptr);
  EXPECT_EQ(Get_Querschnitt_Global_Flags(), global);
}

TEST_F(Plo, ZeroForcesAndShearOnly) {
  PLOResult r = run(0.0, 0.0, 0.0);
  EXPECT_EQ(r.flags & 0x3000, 0x3000);
  EXPECT_DOUBLE_EQ(r.f_tau, 100.0 / 0.001);
  EXPECT_DOUBLE_EQ(r.f_sigma, 1e6);
  r = run(0.0, 100.0, 0.0);
  EXPECT_EQ(r.flags & 0x3000, 0x1000);
  PLOLineResults* lines = nullptr;
  const double F[8] = {0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  PLOResult r2;
  ASSERT_EQ(Calc_DWQB_PLO_Result(F, MAT, nullptr, &r2, &lines), 1);
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->count, 5);
  double u_max = 0.0;
  for (int i = 0; i < lines->count; ++i) u_max = std::fmax(u_max, lines->items[i].shear.U_tau);
  EXPECT_NEAR(r2.f_tau, 1.0 / u_max, 1e-9);
  EXPECT_NEAR(r2.Vz_f, 100.0 * r2.f_tau, 1e-9);
  PLO_Free_Line_Results(lines);
}

TEST_F(Plo, ShearLowersTheNormalForceCapacity) {
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  const PLOResult plain = run(500.0, 0.0, 0.0);
  const PLOResult sheared = run(500.0, 150.0, 0.0);
  EXPECT_LT(sheared.f_min, plain.f_min);
  // At the factor found, shear factor and capacity factor agree.
  EXPECT_NEAR(sheared.f_tau, sheared.f_sigma, 0.01 * sheared.f_tau);
  EXPECT_LT(sheared.f_tau * 500.0, v.A * FY);
  // The quick form without iteration gives a utilisation from the
  // interaction formula.
  PLOOptions o{};
  o.flags = PLO_NO_ITERATION_FIRST;
  o.tolerance = 0.001;
  o.L = 100.0;
  const PLOResult quick = run(500.0, 150.0, 0.0, &o);
  EXPECT_EQ(quick.flags & PLO_NOT_ITERATED, PLO_NOT_ITERATED);
  EXPECT_GT(quick.U, 0.0);
  EXPECT_GE(quick.U, 1.0 / sheared.f_min - 1e-3);  // the formula is on the safe side
}

std::string text(const double* F, const PLOResult& r) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  Print_DWQB_PLO_Result(f, 0, "   ", F, &r, nullptr);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

TEST_F(Plo, ResultTexts) {
  const double zero[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  PLOResult r;
  ASSERT_EQ(Calc_DWQB_PLO_Result(zero, MAT, nullptr, &r, nullptr), 1);
  std::string s = text(zero, r);
  EXPECT_NE(s.find("   Keine Schubspannungen vorhanden.\n   Keine Normalspannungen vorhanden.\n"),
            std::string::npos);
  const double shear[8] = {0, 0, 100.0, 0, 0, 0, 0, 0};
  ASSERT_EQ(Calc_DWQB_PLO_Result(shear, MAT, nullptr, &r, nullptr), 1);
  s = text(shear, r);
  EXPECT_NE(s.find("   max. Lastfaktor der Schubspannungen (plast.): f\xCE\\\xD6,pl\xCEr = "),
            std::string::npos);
  const double both[8] = {300.0, 0, 100.0, 0, 2000.0, 0, 0, 0};
  PLOOptions o{};
  o.flags = PLO_NO_WARPING;
  o.tolerance = 0.001;
  o.L = 100.0;
  ASSERT_EQ(Calc_DWQB_PLO_Result(both, MAT, &o, &r, nullptr), 1);
  s = text(both, r);
  EXPECT_NE(s.find("   Nulllinie der Grenzdehnungen (plast.):  y\xCE\\0\xCEr = "), std::string::npos);
  EXPECT_EQ(s.find("Verdrillungsableitung"), std::string::npos);  // warping off
  EXPECT_NE(s.find("   Lastfaktor der Schubspannungen (plast.)"), std::string::npos);
  EXPECT_NE(s.find("   Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\\xCC,pl\xCEr = "),
            std::string::npos);
  EXPECT_EQ(Print_DWQB_PLO_Result(nullptr, 0, "", both, &r, nullptr), 0);
  PLOLineResults list{};
  EXPECT_EQ(PLO_Find_Line_Result(&list, 3), nullptr);
}

TEST_F(Plo, PreparePoint) {
  CalcSection s{};
  s.kind = 1;
  CalcSectionValues v{};
  // The block as the member-check run builds it: the record holds the
  // tolerance, then limit strain, hardening ratio and start value.
  double params[PLO_POINT_PARAMS];
  PLO_Point_Params(0x123456, 0.0025, params);
  ASSERT_EQ(PLO_Prepare_Point(params, &s, &v, &v), 4);
  EXPECT_EQ(v.kind_word, (0x123456 & 0xFFFFF) | 0x1000000);
  const float expected[6] = {1.0f, 1.0f, 0.0025f, 150.0f, 0.001f, 1.0f};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(v.method[i], expected[i]) << i;
  s.kind = 11;
  EXPECT_EQ(PLO_Prepare_Point(params, &s, &v, &v), 2);
  EXPECT_FLOAT_EQ(v.method[0], 0.0f);
  EXPECT_EQ(PLO_Is_Applicable(&s, nullptr, &v), 0);
}

// The node block of the result text: the limit stresses at the outline
// nodes reach f_y in both flanges under a plastic moment, every line gets
// its row, and the section's and the lines' extremes agree.
TEST_F(Plo, ResultTextListsTheNodeStresses) {
  const double F[8] = {0, 0, 50.0, 0, 5000.0, 0, 0, 0};
  PLOResult r;
  PLOLineResults* lines = nullptr;
  ASSERT_EQ(Calc_DWQB_PLO_Result(F, MAT, nullptr, &r, &lines), 1);
  ASSERT_NE(lines, nullptr);
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  testing::internal::CaptureStdout();
  Print_DWQB_PLO_Result(f, 0, "   ", F, &r, lines);
  const std::string diag = testing::internal::GetCapturedStdout();
  std::fclose(f);
  const std::string s(buf, len);
  std::free(buf);
  EXPECT_EQ(diag.find("Fehler"), std::string::npos) << diag;
  const std::string sig = "   Grenznormalspannungen des Querschnitts (plast.):  \xCC\xCE\\min\xCEr = ";
  const size_t at = s.find(sig);
  ASSERT_NE(at, std::string::npos) << s;
  double lo = 0, hi = 0;
  ASSERT_EQ(std::sscanf(s.c_str() + at + sig.size(), "%lf MN/m\xCE/2\xCEr, \xCC\xCE\\max\xCEr = %lf", &lo, &hi), 2);
  EXPECT_NEAR(lo, -FY * 10, 0.01 * FY * 10);
  EXPECT_NEAR(hi, FY * 10, 0.01 * FY * 10);
  EXPECT_NE(s.find("   Grenzdehnungen des Querschnitts (plast.):  \xBE\xCE\\min\xCEr = "), std::string::npos);
  EXPECT_NE(s.find("   Grenzschubspannungen des Querschnitts (plast.):"), std::string::npos);
  EXPECT_NE(s.find("   Grenzvergleichsspannungen des Querschnitts (plast.):"), std::string::npos);
  EXPECT_NE(s.find("   Grenzspannungen der Linien des Querschnitts (plast.) in MN/m\xCE/2\xCEr:\n"),
            std::string::npos);
  for (int k = 1; k <= 5; ++k) {
    char row[40];
    std::snprintf(row, sizeof row, "\n   %3d:  \xCC\xCE\\min\xCEr = ", k);
    EXPECT_NE(s.find(row), std::string::npos) << k;
  }
  // Node values straight: tau is the line's limit shear stress times f_tau.
  DWQB_Triangulation* t = DWQB_Triangulate_Outline(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
  ASSERT_NE(t, nullptr);
  const DWQB_TriangulationNode& n = t->nodes[0];
  double e, v[3];
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&n, &r, lines, &e, v), 1);
  EXPECT_DOUBLE_EQ(v[1], r.f_tau * PLO_Find_Line_Result(lines, n.line)->shear.tau);
  EXPECT_DOUBLE_EQ(v[2], std::sqrt(v[0] * v[0] + 3 * v[1] * v[1]));
  // A line missing from the list carries no shear.
  PLOLineResults none{};
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&n, &r, &none, &e, v), 1);
  EXPECT_EQ(v[1], 0.0);
  EXPECT_DOUBLE_EQ(v[2], std::fabs(v[0]));
  EXPECT_EQ(Calc_DWQB_PLO_Node_Values(&n, nullptr, nullptr, &r, lines, &e, v), 0);
  EXPECT_EQ(v[0], 0.0);
  DWQB_Free_Triangulation(t);
  PLO_Free_Line_Results(lines);
}

}  // namespace
