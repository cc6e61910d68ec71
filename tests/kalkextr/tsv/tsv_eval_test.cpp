// Partial-internal-forces method: evaluation on the plate, tube and
// rectangle models against closed-form plastic capacities, the load-factor
// search (silent also far beyond the capacity) and the result text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "kalkextr/tsv/tsv.h"

namespace {

constexpr double FY = 23.5;  // S235, kN/cm2
const double MAT[2] = {FY, FY};

// IPE 300 as the three-plate model: h = 30, b = 15, s = 0.71, t = 1.07 cm;
// flanges at z = -+(h - t)/2, web of height h - t.
TSV_Model ipe300() {
  TSV_Model m{};
  m.kind = TSV_I;
  const double h = 30.0, b = 15.0, s = 0.71, t = 1.07;
  m.y_o = 0.0; m.z_o = -(h - t) / 2.0; m.b_o = b; m.t_o = t;
  m.y_u = 0.0; m.z_u = (h - t) / 2.0; m.b_u = b; m.t_u = t;
  m.y_s = 0.0; m.z_s = 0.0; m.h_s = h - t; m.t_s = s;
  return m;
}
constexpr double A_F = 15.0 * 1.07;
constexpr double A_W = (30.0 - 1.07) * 0.71;
constexpr double N_PL = (2.0 * A_F + A_W) * FY;
constexpr double M_PL = (A_F * (30.0 - 1.07) + 0.71 * (30.0 - 1.07) * (30.0 - 1.07) / 4.0) * FY;

double U_of(const TSV_Model& m, double N, double My, double Mz = 0.0, double Vy = 0.0,
            double Vz = 0.0, double Mxp = 0.0) {
  const double f[8] = {N, Vy, Vz, Mxp, My, Mz, 0.0, 0.0};
  TSV_Result r;
  EXPECT_EQ(TSV_Evaluate(f, MAT, &m, &r, nullptr), 1);
  return TSV_Governing_U(&r);
}

TEST(TsvEvaluate, IModelPlasticNormalForceAndMoment) {
  TSV_Model m = ipe300();
  const double f[8] = {-N_PL, 0, 0, 0, 0, 0, 0, 0};
  TSV_Result r;
  ASSERT_EQ(TSV_Evaluate(f, MAT, &m, &r, nullptr), 1);
  EXPECT_EQ(r.flags, 0x100001Fu | TSV_HAS_TOP | TSV_HAS_BOTTOM | TSV_HAS_WEB);
  EXPECT_DOUBLE_EQ(r.rho_o, 1.0);  // no shear: no reduction
  EXPECT_DOUBLE_EQ(r.rho_s, 1.0);
  EXPECT_NEAR(r.N_min, r.N_o_min + r.N_u_min - A_W * FY, 1e-9);
  EXPECT_NEAR(r.N_min, -N_PL, 1e-9);
  EXPECT_NEAR(r.U_N, 1.0, 1e-12);
  // Pure bending: symmetric range, U is the ratio to the plastic moment of
  // the three rectangles.
  const double g[8] = {0, 0, 0, 0, 0.6 * M_PL, 0, 0, 0};
  ASSERT_EQ(TSV_Evaluate(g, MAT, &m, &r, nullptr), 1);
  EXPECT_NEAR(r.M_min_s, -r.M_max_s, 1e-9);
  EXPECT_NEAR(r.M_max_s, M_PL, 1e-9);
  EXPECT_NEAR(r.U_My, 0.6, 1e-12);
  EXPECT_NEAR(U_of(m, 0.0, -M_PL), 1.0, 1e-12);
}

TEST(TsvEvaluate, IModelNormalForceMomentInteraction) {
  // While the web carries N, the plastic moment falls by N^2 / (4 s f_y);
  // beyond that the flanges yield: M = (N_pl - |N|) (h - t) / 2.
  TSV_Model m = ipe300();
  struct Case { double n; } cases[] = {{0.1}, {0.3}, {0.7}, {0.9}};
  for (const auto& c : cases) {
    double N = c.n * A_W * FY;
    double M_N = M_PL - N * N / (4.0 * 0.71 * FY);
    EXPECT_NEAR(U_of(m, N, M_N), 1.0, 1e-9) << c.n;
    EXPECT_NEAR(U_of(m, -N, -M_N), 1.0, 1e-9) << c.n;
  }
  double N = A_W * FY + 0.5 * A_F * FY;
  double M_N = (N_PL - N) * (30.0 - 1.07) / 2.0;
  EXPECT_NEAR(U_of(m, N, M_N), 1.0, 1e-9);
}

TEST(TsvEvaluate, ShearReducesThePlatesAndStopsAboveOne) {
  TSV_Model m = ipe300();
  // Web shear at 60 % of its plastic shear: rho = 0.8.
  const double Vpl = A_W * FY / std::sqrt(3.0);
  const double f[8] = {0, 0, 0.6 * Vpl, 0, 0, 0, 0, 0};
  TSV_Result r;
  TSV_Evaluate(f, MAT, &m, &r, nullptr);
  EXPECT_NEAR(r.U_tau_s, 0.6, 1e-12);
  EXPECT_NEAR(r.rho_s, 0.8, 1e-12);
  EXPECT_NEAR(r.N_s_max, 0.8 * A_W * FY, 1e-9);
  const double g[8] = {0, 0, 1.01 * Vpl, 0, 0, 0, 0, 0};
  TSV_Evaluate(g, MAT, &m, &r, nullptr);
  EXPECT_EQ(r.flags, TSV_PARTIAL_FORCES | TSV_HAS_TOP | TSV_HAS_BOTTOM | TSV_HAS_WEB);
  EXPECT_FALSE(TSV_Result_Complete(&r));
  EXPECT_NEAR(TSV_Governing_U(&r), 1.01, 1e-12);
}

TEST(TsvEvaluate, ModelWithoutWebKeepsOnlyPresenceBits) {
  TSV_Model m = ipe300();
  m.h_s = 0.0;
  const double f[8] = {10, 0, 0, 0, 0, 0, 0, 0};
  TSV_Result r;
  TSV_Evaluate(f, MAT, &m, &r, nullptr);
  EXPECT_EQ(r.flags, TSV_HAS_TOP | TSV_HAS_BOTTOM);
  EXPECT_EQ(r.U_N, -1.0);  // the template value
}

TEST(TsvEvaluate, TubeClosedForms) {
  TSV_Model m{};
  m.kind = TSV_TUBE;
  m.h_s = 20.0;  // D
  m.t_s = 1.0;
  const double R = 10.0, r = 9.0;
  const double Mpl = 4.0 / 3.0 * FY * (R * R * R - r * r * r);
  const double Npl = M_PI * FY * (R * R - r * r);
  EXPECT_NEAR(U_of(m, 0.0, Mpl), 1.0, 1e-12);
  EXPECT_NEAR(U_of(m, 0.0, 0.6 * Mpl, 0.8 * Mpl), 1.0, 1e-12);  // resultant moment
  const double f[8] = {0.5 * Npl, 0, 0, 0, 0, 0, 0, 0};
  TSV_Result res;
  TSV_Evaluate(f, MAT, &m, &res, nullptr);
  EXPECT_NEAR(res.U_N, 0.5, 1e-12);
  EXPECT_NEAR(res.M_max_R, std::sin(M_PI / 4.0) * Mpl, 1e-9);
  EXPECT_EQ(res.flags, 0x1C0001Fu);
}

TEST(TsvEvaluate, FlatBarClosedForms) {
  TSV_Model m{};
  m.kind = TSV_RECT;
  m.t_s = 2.0;   // across
  m.h_s = 10.0;  // along
  const double Npl = FY * 20.0;
  int needs = -1;
  const double f[8] = {0.5 * Npl, 0, 0, 0, 0, 0, 0, 0};
  TSV_Result r;
  TSV_Evaluate(f, MAT, &m, &r, &needs);
  EXPECT_EQ(needs, 0);
  EXPECT_NEAR(r.U, 0.5, 1e-12);
  // M_y about the strong axis: M_pl = f_y t h^2 / 4.
  EXPECT_NEAR(U_of(m, 0.0, FY * 2.0 * 100.0 / 4.0), 1.0, 1e-12);
  // M_z about the weak axis: M_pl = f_y h t^2 / 4.
  EXPECT_NEAR(U_of(m, 0.0, 0.0, FY * 10.0 * 4.0 / 4.0), 1.0, 1e-12);
  // N with M: n^2 + m = 1 at n = 0.6, m = 0.64.
  EXPECT_NEAR(U_of(m, 0.6 * Npl, 0.64 * FY * 2.0 * 100.0 / 4.0), 1.0, 1e-12);
  // Shear only joins as the root of the squares.
  const double Vpl = 20.0 * FY / std::sqrt(3.0);
  EXPECT_NEAR(U_of(m, 0.6 * Npl, 0.0, 0.0, 0.0, 0.8 * Vpl), 1.0, 1e-12);
}

TEST(TsvLoadFactor, SearchTable) {
  TSV_Model I = ipe300();
  TSV_Model tube{};
  tube.kind = TSV_TUBE;
  tube.h_s = 20.0;
  tube.t_s = 1.0;
  const double Npl_tube = M_PI * FY * (100.0 - 81.0);
  TSV_Model rect{};
  rect.kind = TSV_RECT;
  rect.t_s = 2.0;
  rect.h_s = 10.0;
  struct Case {
    const char* what;
    const TSV_Model* m;
    double f[8];
    double lo, hi;
  } cases[] = {
      {"zero forces", &I, {0, 0, 0, 0, 0, 0, 0, 0}, 0.0, 0.0},
      {"tube half N", &tube, {0.5 * Npl_tube, 0, 0, 0, 0, 0, 0, 0}, 0.5, 0.5025},
      {"I half M", &I, {0, 0, 0, 0, 0.5 * M_PL, 0, 0, 0}, 0.5, 0.5025},
      {"I in band", &I, {0, 0, 0, 0, 0.997 * M_PL, 0, 0, 0}, 0.997, 0.997},
      {"I twice M", &I, {0, 0, 0, 0, 2.0 * M_PL, 0, 0, 0}, 2.0, 2.01},
      {"I N and M", &I, {0.3 * N_PL, 0, 0, 0, 0.3 * M_PL, 0, 0, 0}, 0.3, 0.9},
      {"rect not searched", &rect, {0.3 * 20.0 * FY, 0, 0, 0, 0, 0, 0, 0}, 0.3, 0.3},
  };
  for (const auto& c : cases) {
    TSV_Result r;
    ASSERT_EQ(TSV_Evaluate_Load_Factor(c.f, MAT, c.m, &r), 1) << c.what;
    EXPECT_GE(r.U, c.lo - 1e-9) << c.what;
    EXPECT_LE(r.U, c.hi + 1e-9) << c.what;
    // The result describes the forces as given.
    TSV_Result direct;
    TSV_Evaluate(c.f, MAT, c.m, &direct, nullptr);
    EXPECT_DOUBLE_EQ(r.U_My, direct.U_My) << c.what;
  }
  // N and M together: the factor found puts the scaled forces on the
  // interaction curve.
  const double f[8] = {0.3 * N_PL, 0, 0, 0, 0.3 * M_PL, 0, 0, 0};
  TSV_Result r;
  TSV_Evaluate_Load_Factor(f, MAT, &I, &r);
  double scaled[8];
  for (int i = 0; i < 8; ++i) scaled[i] = f[i] / r.U;
  TSV_Result at;
  TSV_Evaluate(scaled, MAT, &I, &at, nullptr);
  EXPECT_NEAR(TSV_Governing_U(&at), 1.0, 0.006);
}

// Forces millions of times the capacity: the search answers their
// utilisation and writes nothing to the standard output, which belongs to
// the program's caller.
TEST(TsvLoadFactor, FarBeyondTheCapacityWritesNothingToTheStandardOutput) {
  TSV_Model I = ipe300();
  const double f[8] = {0, 0, 0, 0, 2.0e6 * M_PL, 0, 0, 0};
  TSV_Result r;
  testing::internal::CaptureStdout();
  const int rc = TSV_Evaluate_Load_Factor(f, MAT, &I, &r);
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(rc, 1);
  EXPECT_GT(r.U, 990000.0);
  EXPECT_NEAR(r.U, 2.0e6, 0.01 * 2.0e6);
  EXPECT_EQ(out, "");
}

std::string print(const TSV_Result& r, const char* prefix = "   ") {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  TSV_Print_Result(f, 0, prefix, &r);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

TEST(TsvText, PlateAndRectangleTexts) {
  TSV_Model m = ipe300();
  const double f[8] = {0, 0, 0, 0, 0.5 * M_PL, 0, 0, 0};
  TSV_Result r;
  TSV_Evaluate_Load_Factor(f, MAT, &m, &r);
  std::string s = print(r);
  EXPECT_NE(s.find("   Teilschnittgr\x94\xE1" "en Gurt oben:  V\xCE\\o\xCEr = 0.00 kN"), std::string::npos);
  EXPECT_NE(s.find("Ausnutzung aus Schub:  U\xCE\\\xD6,o\xCEr = 0.000,  U\xCE\\\xD6,u"), std::string::npos);
  EXPECT_NE(s.find("Grenznormalkr\x84" "fte Steg:"), std::string::npos);
  EXPECT_NE(s.find("Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1" "en:  U\xCE\\\xCC,pl\xCEr = 0.50"),
            std::string::npos);
  EXPECT_EQ(TSV_Print_Result(nullptr, 0, "", &r), 0);

  // Without partial forces only the last line, and only with U determined.
  TSV_Result empty;
  TSV_Init_Result(&empty);
  EXPECT_EQ(print(empty), "");
  empty.flags = TSV_U_DONE;
  empty.U = 1.25;
  EXPECT_EQ(print(empty, nullptr),
            "Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1" "en:  U\xCE\\\xCC,pl\xCEr = 1.250\n");

  TSV_Model rect{};
  rect.kind = TSV_RECT;
  rect.t_s = 2.0;
  rect.h_s = 10.0;
  TSV_Evaluate(f, MAT, &rect, &r, nullptr);
  s = print(r);
  EXPECT_NE(s.find("Ausnutzung aus y/z-Biegung:"), std::string::npos);
  EXPECT_EQ(s.find("Laststeigerung"), std::string::npos);  // not for the rectangle
}

}  // namespace
