// Extended partial-internal-forces method on thin-walled sections built
// line by line: plastic normal force and moment against the closed forms of
// the strip model, the normal-force/moment interaction within the
// linearisation error, the line table and the partial-section groups, the
// context key and the texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/tsv/tsg.h"
#include "kalkextr/tsv/tsv_ex.h"

namespace {

constexpr double FY = 23.5;
const double MAT[2] = {FY, FY};

// I-section of the IPE 300 plates: flanges 15 x 1.07 at z = -+hm/2 (each in
// two lines), web 0.71 thick between them.
constexpr double B = 15.0, HM = 30.0 - 1.07, TF = 1.07, TW = 0.71;

void build_I() {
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

class TsvEx : public ::testing::Test {
 protected:
  void SetUp() override {
    DWQB_Set_Extended_Method(1);
    Select_TSV_Ex_Method(0, 3);
    build_I();
  }
  void TearDown() override {
    DWQB_Reset_Section();
    DWQB_Set_Calc_Method(nullptr);
    DWQB_Set_Extended_Method(0);
  }
  // Areas and plastic moment of the strip model from the line table.
  void strip_values(double* A, double* Mpl) {
    DWQB_LineTable* t = nullptr;
    ASSERT_EQ(DWQB_Build_Line_Table(&t, 0), 1);
    *A = 0.0;
    *Mpl = 0.0;
    for (int i = 0; i < t->count; ++i) {
      const DWQB_LineTableEntry& e = t->items[i];
      *A += e.A;
      if (e.number == 3) *Mpl += e.A * e.L / 4.0;  // web: in-plane strip
      else *Mpl += e.A * std::fabs(e.z - DWQB_Get_Section()->values.z_S);
    }
    DWQB_Free_Line_Table(t);
  }
  double f_pl(double N, double My, double Mz = 0.0, int kind = 0, int accuracy = 3) {
    Select_TSV_Ex_Method(kind, accuracy);
    const double F[8] = {N, 0, 0, 0, My, Mz, 0, 0};
    TSV_Ex_Result r;
    EXPECT_EQ(TSV_Ex_Check_Point(F, MAT, nullptr, &r, nullptr), 1);
    EXPECT_EQ(r.flags & 0x1000011u, 0x1000011u);
    return r.f_pl;
  }
};

TEST_F(TsvEx, LineTableOfTheISection) {
  DWQB_LineTable* t = nullptr;
  ASSERT_EQ(DWQB_Build_Line_Table(&t, 0), 1);
  ASSERT_EQ(t->count, 5);
  EXPECT_EQ(DWQB_Sort_Line_Table(t), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t->items[i].number, i + 1);
  // Unit shear resultants after the correction.
  EXPECT_NEAR(t->sums[DWQB_SUM_FY_VY], 1.0, 1e-5);
  EXPECT_NEAR(t->sums[DWQB_SUM_FZ_VZ], 1.0, 1e-5);
  EXPECT_NEAR(t->sums[DWQB_SUM_FY_VZ], 0.0, 1e-5);
  // The web takes V_z; torsion shares add up to 1.
  double share = 0.0;
  for (int i = 0; i < 5; ++i) share += t->items[i].torsion_share;
  EXPECT_NEAR(share, 1.0, 1e-6);
  EXPECT_GT(t->items[2].Fz_Vz, 0.9);
  // Plastic torsion term of a strip: 4 / (t^2 (2b - t)).
  const DWQB_LineTableEntry& f = t->items[0];
  const double a = std::min(1.07, f.A / 1.07);
  EXPECT_NEAR(f.plastic_torsion, 4.0 / (a * (2.0 * f.A - a * a)), 1e-12);
  // A holder with room keeps its block.
  DWQB_LineTable* same = t;
  ASSERT_EQ(DWQB_Build_Line_Table(&t, 0), 1);
  EXPECT_EQ(t, same);
  DWQB_Free_Line_Table(t);
  EXPECT_EQ(DWQB_Build_Line_Table(nullptr, 0), 0);
}

TEST_F(TsvEx, PartialSectionGroups) {
  DWQB_LineTable* t = nullptr;
  ASSERT_EQ(DWQB_Build_Line_Table(&t, 0), 1);
  EXPECT_EQ(TSG_Count_Lines(t, 1), 5);
  EXPECT_EQ(TSG_Count_Lines(t, 0), 5);
  EXPECT_EQ(TSG_Count_Lines(nullptr, 1), 0);
  EXPECT_EQ(TSG_Count_Leaves(nullptr), 1);
  int li = 0, si = 0;
  EXPECT_EQ(TSG_Get_Line(t, 2, 1, &li, &si), &t->items[2]);
  EXPECT_EQ(li, 2);
  EXPECT_EQ(si, -1);
  EXPECT_EQ(TSG_Get_Line(t, 7, 1, &li, &si), nullptr);
  EXPECT_EQ(li, 7);
  // A statically correct shear distribution leaves no residuals.
  const double F[8] = {0, 40.0, 120.0, 300.0, 0, 0, 50.0, 0};
  TSG_LineShearSet* set = nullptr;
  ASSERT_EQ(TSG_Calc_Line_Shears(F, t, FY, &set, 0, 1), 1);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->count, 5);
  EXPECT_NEAR(set->R_y, 0.0, 1e-3);
  EXPECT_NEAR(set->R_z, 0.0, 1e-3);
  EXPECT_GT(set->U_tau_max, 0.0);
  // Web shear stress: V / A (no torsion) utilised against f_y / sqrt 3.
  const double G[8] = {0, 0, 120.0, 0, 0, 0, 0, 0};
  ASSERT_EQ(TSG_Calc_Line_Shears(G, t, FY, &set, 0, 1), 1);
  const TSG_LineShear& w = set->items[2];
  EXPECT_NEAR(w.tau, std::hypot(w.V_1, w.V_2) / t->items[2].A, 1e-12);
  EXPECT_NEAR(w.U_tau, w.tau * std::sqrt(3.0) / FY, 1e-12);
  EXPECT_EQ(TSG_Calc_Line_Shears(nullptr, t, FY, &set, 0, 1), 0);
  TSG_Free_Line_Shears(set);
  DWQB_Free_Line_Table(t);
}

TEST_F(TsvEx, PlasticNormalForceAndMomentOfTheStripModel) {
  double A, Mpl;
  strip_values(&A, &Mpl);
  EXPECT_NEAR(A, DWQB_Get_Section()->values.A, 1e-9);
  // N_pl = A f_y and M_pl = W_pl f_y are vertices of every line's yield
  // surface, so every kind and accuracy meets them exactly.
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_NEAR(f_pl(100.0, 0.0, 0.0, kind) * 100.0, A * FY, 1e-6 * A * FY) << kind;
    EXPECT_NEAR(f_pl(-100.0, 0.0, 0.0, kind) * 100.0, A * FY, 1e-6 * A * FY) << kind;
    EXPECT_NEAR(f_pl(0.0, 1000.0, 0.0, kind) * 1000.0, Mpl * FY, 1e-6 * Mpl * FY) << kind;
  }
  // The plastic modulus lies close to the table value of IPE 300 (628.4 cm3,
  // with root radii the strip model lacks).
  EXPECT_NEAR(Mpl, 628.4, 0.05 * 628.4);
}

TEST_F(TsvEx, InteractionWithinTheLinearisationError) {
  // While the web carries N the moment capacity of the strip model is
  // M_pl - M_pl,web (N / N_web)^2.  The linear program gives a lower bound
  // that approaches it as the accuracy rises.
  double A, Mpl;
  strip_values(&A, &Mpl);
  DWQB_LineTable* t = nullptr;
  DWQB_Build_Line_Table(&t, 0);
  const double A_w = t->items[2].A, L_w = t->items[2].L;
  DWQB_Free_Line_Table(t);
  const double Mpl_w = A_w * L_w / 4.0 * FY, N_w = A_w * FY;
  for (double n : {0.3, 0.6}) {
    // Forces in the ratio of a point on the exact curve: the exact factor is 1.
    const double N = n * N_w, M = Mpl * FY - Mpl_w * n * n;
    double f3 = f_pl(N, M, 0.0, 0, 3);
    double f8 = f_pl(N, M, 0.0, 0, 8);
    EXPECT_LE(f3, 1.0 + 1e-7) << n;
    EXPECT_LE(f8, 1.0 + 1e-7) << n;
    EXPECT_GE(f3, 0.97) << n;
    EXPECT_GE(f8, f3 - 1e-9) << n;
    EXPECT_GE(f8, 0.995) << n;
  }
}

TEST_F(TsvEx, ShearAsGivenUtilisationOrAsLineVariables) {
  double A, Mpl;
  strip_values(&A, &Mpl);
  // Kind 0: the elastic shear utilisation of every line is a given share
  // that grows with the load, so shear lowers the moment capacity.
  Select_TSV_Ex_Method(0, 3);
  const double M[8] = {0, 0, 0, 0, 1000.0, 0, 0, 0};
  const double MV[8] = {0, 0, 150.0, 0, 1000.0, 0, 0, 0};
  TSV_Ex_Result a, b;
  ASSERT_EQ(TSV_Ex_Check_Point(M, MAT, nullptr, &a, nullptr), 1);
  ASSERT_EQ(TSV_Ex_Check_Point(MV, MAT, nullptr, &b, nullptr), 1);
  EXPECT_LT(b.f_pl, a.f_pl);
  // Kind 3: shear forces are line variables.  V_z alone is carried by the
  // web along its length and by the flanges across their thickness, each
  // strip up to b t f_y / sqrt 3.
  Select_TSV_Ex_Method(3, 3);
  const double V[8] = {0, 0, 100.0, 0, 0, 0, 0, 0};
  TSV_Ex_Result v;
  TSV_Ex_LineArray* lines = nullptr;
  ASSERT_EQ(TSV_Ex_Check_Point(V, MAT, nullptr, &v, &lines), 1);
  DWQB_LineTable* t = nullptr;
  DWQB_Build_Line_Table(&t, 0);
  const double Vw = t->items[2].A * FY / std::sqrt(3.0);
  DWQB_Free_Line_Table(t);
  EXPECT_GE(v.f_pl * 100.0, Vw * (1.0 - 1e-6));
  EXPECT_LE(v.f_pl * 100.0, A * FY / std::sqrt(3.0) * (1.0 + 1e-6));
  ASSERT_NE(lines, nullptr);
  double Vz = 0.0;
  for (int i = 0; i < lines->count; ++i) Vz += lines->items[i].V_z;
  EXPECT_NEAR(Vz, 100.0, 1e-6);  // the line shear forces carry V_z as given
  EXPECT_GT(lines->items[2].U_tau, 0.0);
  EXPECT_NEAR(lines->items[2].tau_f, FY * lines->items[2].U_tau, 1e-12);
  TSV_Ex_Line_Array_Free(lines);
}

TEST_F(TsvEx, WarpingTestContextKeyAndFailures) {
  const double F[8] = {100.0, 0, 0, 0, 0, 0, 0, 0};
  TSV_Ex_Result r;
  ASSERT_EQ(TSV_Ex_Check_Point(F, MAT, nullptr, &r, nullptr), 1);
  // An I-section warps: C_M is far above I_T / 240.
  EXPECT_EQ(r.flags & TSV_EX_WARPING_NEGLECTED, 0u);
  EXPECT_NEAR(r.U_pl * r.f_pl, 1.0, 1e-9);
  EXPECT_NEAR(r.forces[0], 100.0 * r.f_pl, 1e-9);
  void* ctx = DWQB_Get_Calc_Method_Object_Cached();
  ASSERT_NE(ctx, nullptr);
  // Same strength: same context; another strength: a new one.
  ASSERT_EQ(TSV_Ex_Check_Point(F, MAT, nullptr, &r, nullptr), 1);
  EXPECT_EQ(DWQB_Get_Calc_Method_Object_Cached(), ctx);
  const double mat2[2] = {35.5, 35.5};
  ASSERT_EQ(TSV_Ex_Check_Point(F, mat2, nullptr, &r, nullptr), 1);
  EXPECT_NEAR(r.f_pl * 100.0, DWQB_Get_Section()->values.A * 35.5, 1e-6);
  // Forced warping neglect: the B row is free.
  TSV_Ex_Options o{};
  o.flags = TSV_EX_NO_WARPING;
  o.c = 100.0;
  ASSERT_EQ(TSV_Ex_Check_Point(F, MAT, &o, &r, nullptr), 1);
  EXPECT_EQ(r.flags, 0x1010011u);
  // Method off or missing arguments.
  DWQB_Set_Extended_Method(0);
  EXPECT_EQ(TSV_Ex_Check_Point(F, MAT, nullptr, &r, nullptr), 0);
  EXPECT_EQ(r.U_pl, -1.0);
  DWQB_Set_Extended_Method(1);
  EXPECT_EQ(TSV_Ex_Check_Point(nullptr, MAT, nullptr, &r, nullptr), 0);
  EXPECT_EQ(TSV_Ex_Check_Point(F, MAT, nullptr, nullptr, nullptr), 0);
  // Changing the kind drops the old context (it refers to the old facets).
  Select_TSV_Ex_Method(3, 2);
  EXPECT_EQ(DWQB_Get_Calc_Method_Object_Cached(), nullptr);
  ASSERT_EQ(TSV_Ex_Check_Point(F, MAT, nullptr, &r, nullptr), 1);
  EXPECT_NEAR(r.f_pl * 100.0, DWQB_Get_Section()->values.A * FY, 1e-6);
}

std::string capture(int (*fn)(FILE*)) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  fn(f);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

TEST_F(TsvEx, LineResultsAndTexts) {
  const double F[8] = {200.0, 0, 30.0, 0, 5000.0, 0, 0, 0};
  TSV_Ex_Result r;
  TSV_Ex_LineArray* lines = nullptr;
  ASSERT_EQ(TSV_Ex_Check_Point(F, MAT, nullptr, &r, &lines), 1);
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->count, 5);
  double N = 0.0;
  for (int i = 0; i < lines->count; ++i) {
    EXPECT_EQ(lines->items[i].one, 1);
    EXPECT_EQ(lines->items[i].sub_index, -1);
    N += lines->items[i].N;
    EXPECT_LE(lines->items[i].U, r.U_pl + 1e-12);
  }
  EXPECT_NEAR(N, 200.0, 1e-6);  // the line forces carry the forces as given
  int pos = -1;
  EXPECT_NE(TSV_Ex_Line_Array_Find(lines, 3, &pos), nullptr);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(TSV_Ex_Line_Array_Find(lines, 9, &pos), nullptr);

  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  TSV_Ex_Print_Result(f, 0, "   ", F, &r, lines);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  EXPECT_NE(s.find("   Teilschnittgr\x94\xE1" "en der Linien des Querschnitts in kN, m:\n"), std::string::npos);
  EXPECT_NE(s.find("     3:   N = "), std::string::npos);
  EXPECT_NE(s.find("max. Lastfaktor (plast.): f\xCE\\pl\xCEr = "), std::string::npos);
  EXPECT_NE(s.find("   Ausnutzung:  U\xCE\\pl\xCEr = "), std::string::npos);
  TSV_Ex_Line_Array_Free(lines);

  // Without the factor bit the text ends after the line blocks.
  TSV_Ex_Result bare{};
  bare.flags = TSV_EX_EVALUATED;
  f = open_memstream(&buf, &len);
  TSV_Ex_LineArray none{};
  TSV_Ex_Print_Result(f, 0, "", F, &bare, &none);
  std::fclose(f);
  s.assign(buf, len);
  std::free(buf);
  EXPECT_EQ(s.substr(s.size() - 41), "Ausnutzungen der Linien des Querschnitts\n");
  EXPECT_EQ(TSV_Ex_Print_Result(nullptr, 0, "", F, &r, nullptr), 0);

  s = capture([](FILE* out) { return TSV_Ex_Print_Lines(out, 0, "x"); });
  EXPECT_EQ(s.rfind(" xLinien des Querschnitts:\n", 0), 0u);
  EXPECT_NE(s.find(" x  1:   y\xCE\\s\xCEr = -3."), std::string::npos);
  EXPECT_NE(s.find("b = 7.50 cm,  \xBA = 0.00 \xF8\n"), std::string::npos);
  EXPECT_NE(s.find(" x  3:   y\xCE\\s\xCEr = 0.00 cm"), std::string::npos);
  EXPECT_NE(s.find("b = 28.93 cm,  \xBA = 90.00 \xF8\n"), std::string::npos);
}

}  // namespace
