// Optimisation problem of the line model and its linear-programming solver,
// checked against small problems solved by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/tsv/tsv_ex_lp.h"
#include "kalkextr/tsv/tsv_ex_opt.h"

namespace {

// A circle U = sqrt(x0^2 + x1^2), two-sided; at accuracy 1 its one facet is
// |x0| + |x1| <= 1.
double circle_value(const double* x, void*) { return x ? std::hypot(x[0], x[1]) : 0.0; }
double circle_reciprocal(const double* x, void*) {
  if (!x) return 1e10;
  double u = circle_value(x, nullptr);
  return 1.0 / (u < 1e-10 ? 1e-10 : u);
}
const uint32_t circle_flags[2] = {0x80000000u | YF_N, 0x80000000u | YF_MZ};
const YieldFunction circle = {1, 99, 2, circle_flags, nullptr, circle_reciprocal, circle_value};
const int rows_NM[2] = {YF_N, YF_MZ};

// Block with unit coefficients: row N takes x0, row M_z takes x1.
int fill_unit(OptBlock* b, int, double, void*) {
  b->var_flags = circle_flags;
  b->coef[0 * 2 + 0] = 1.0;
  b->coef[1 * 2 + 1] = 1.0;
  return 1;
}

struct UnitProblem {
  YieldLinearisation* lin = Yield_Linearise(&circle, 1);
  OptProblem* pr = Opt_New_Problem(lin, 2, rows_NM, 1, fill_unit, 1.0, nullptr);
  LP_Handle* h = LP_Build(pr);
  OptSolution* sol = Opt_New_Solution(pr);
  ~UnitProblem() {
    Opt_Free_Solution(sol);
    LP_Free_Handle(h);
    Opt_Free_Problem(pr);
    Free_Yield_Linearisation(lin);
  }
};

TEST(OptProblem, OffsetsOfTwoSidedAndOneSidedBlocks) {
  UnitProblem u;
  ASSERT_NE(u.pr, nullptr);
  EXPECT_EQ(u.pr->sum_D, 2);
  EXPECT_EQ(u.pr->sum_aux, 2);
  EXPECT_EQ(u.pr->sum_abs, 4);
  EXPECT_EQ(u.pr->sum_facets, 1);
  EXPECT_EQ(u.pr->blocks[0]->col_aux, 2);
  EXPECT_EQ(u.pr->blocks[0]->row_facet, 4);
  EXPECT_EQ(Opt_Block_Row(u.pr->blocks[0], YF_MY), nullptr);  // no such row
  ASSERT_NE(Opt_Block_Row(u.pr->blocks[0], YF_MZ), nullptr);
  EXPECT_EQ(Opt_Block_Row(u.pr->blocks[0], YF_MZ)[1], 1.0);

  // One-sided: no auxiliary columns and no absolute-value rows.
  YieldFunction one = circle;
  one.flags = 0;
  YieldLinearisation* lin = Yield_Linearise(&one, 1);
  ASSERT_NE(lin, nullptr);
  EXPECT_EQ(lin->n_facets, 4);  // every sign pattern
  OptProblem* pr = Opt_New_Problem(lin, 2, rows_NM, 3, fill_unit, 1.0, nullptr);
  ASSERT_NE(pr, nullptr);
  EXPECT_EQ(pr->sum_aux, 0);
  EXPECT_EQ(pr->sum_abs, 0);
  EXPECT_EQ(pr->blocks[2]->col_primary, 4);
  EXPECT_EQ(pr->blocks[2]->row_facet, 8);
  Opt_Free_Problem(pr);
  Free_Yield_Linearisation(lin);
}

TEST(LPSolver, HandSolvedUnitProblem) {
  UnitProblem u;
  ASSERT_NE(u.h, nullptr);
  ASSERT_EQ(u.h->status, LP_STATUS_READY);
  // max lambda with x0 = lambda, x1 = lambda, |x0| + |x1| <= 1: lambda = 0.5;
  // the scale 2 makes f = 1.
  const double F[2] = {1.0, 1.0};
  ASSERT_EQ(LP_Solve(u.h, F, nullptr, 2.0, u.sol), 1);
  EXPECT_NEAR(u.sol->f, 1.0, 1e-9);
  EXPECT_NEAR(u.sol->inv_f, 1.0, 1e-9);
  // Line forces under the forces as given: x * scale / lambda = (1, 1).
  EXPECT_NEAR(u.sol->blocks[0].values[0], 1.0, 1e-9);
  EXPECT_NEAR(u.sol->blocks[0].values[1], 1.0, 1e-9);
  // The block is at (0.5, 0.5) of the true circle: F = f / 0.7071.
  EXPECT_NEAR(u.sol->blocks[0].F, std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(u.sol->G_max, 1.0 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(u.sol->residual_min, 0.0, 1e-9);
  EXPECT_NEAR(u.sol->residual_max, 0.0, 1e-9);

  // Signs: (-3, 1) needs 4 lambda <= 1.
  const double G[2] = {-3.0, 1.0};
  ASSERT_EQ(LP_Solve(u.h, G, nullptr, 1.0, u.sol), 1);
  EXPECT_NEAR(u.sol->f, 0.25, 1e-9);
  EXPECT_NEAR(u.sol->blocks[0].values[0], -3.0, 1e-9);
}

TEST(LPSolver, ZeroForcesAndSwitchedOffRows) {
  UnitProblem u;
  const double zero[2] = {0.0, 0.0};
  ASSERT_EQ(LP_Solve(u.h, zero, nullptr, 1.0, u.sol), 1);
  EXPECT_NEAR(u.sol->f, 1000000.0, 1e-6);
  // With the moment row free only x0 = lambda binds: lambda = 1; the lines
  // carry no moment, so the residual of that row is the whole moment.
  const double F[2] = {1.0, 5.0};
  const int off[2] = {0, 1};
  ASSERT_EQ(LP_Solve(u.h, F, off, 1.0, u.sol), 1);
  EXPECT_NEAR(u.sol->f, 1.0, 1e-9);
  EXPECT_NEAR(u.sol->buffer[1], 5.0 - u.sol->blocks[0].values[1], 1e-9);
  // Back to the equality.
  ASSERT_EQ(LP_Solve(u.h, F, nullptr, 1.0, u.sol), 1);
  EXPECT_NEAR(u.sol->f, 1.0 / 6.0, 1e-9);
}

TEST(LPSolver, ParameterGrowsWithTheLoadFactor) {
  // One strip t = 1 cm, b = 10 cm at the centroid under N = 100 kN with a
  // given shear utilisation Ut = 0.5, f_y = 20 kN/cm2.  At accuracy 1 the
  // facet is n + |m| + Ut <= 1 in normalised forces: 0.5 f + 0.5 f = 1.
  const YieldFunction* yf = Get_Yield_Function(2);
  YieldLinearisation* lin = Yield_Linearise(yf, 1);
  const int rows[4] = {YF_N, YF_MY, YF_MZ, YF_B};
  OptLineSet* set = Opt_New_Line_Set(1, 3, 4, rows, yf->var_flags);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->lines[0].line_index, -1);
  set->lines[0].t = 1.0;
  set->lines[0].b = 10.0;
  ASSERT_EQ(Opt_Calc_Line_Capacities(set), 1);
  EXPECT_DOUBLE_EQ(set->lines[0].W_2, 25.0);
  EXPECT_DOUBLE_EQ(set->lines[0].W_T, 1.0 * 19.0 / 4.0);
  OptProblem* pr = Opt_New_Problem_For_Lines(set, lin, 1.0);
  ASSERT_NE(pr, nullptr);
  EXPECT_EQ(pr->sum_params, 1);
  EXPECT_EQ(pr->sum_aux, 2);
  LP_Handle* h = LP_Build(pr);
  ASSERT_EQ(h->status, LP_STATUS_READY);
  OptSolution* sol = Opt_New_Solution(pr);
  const double F[4] = {100.0, 0.0, 0.0, 0.0};
  sol->blocks[0].values[2] = 0.5;
  ASSERT_EQ(LP_Solve(h, F, nullptr, 20.0, sol), 1);
  EXPECT_NEAR(sol->f, 1.0, 1e-9);
  EXPECT_NEAR(sol->blocks[0].values[0], 100.0, 1e-7);  // N of the line as given
  EXPECT_NEAR(sol->blocks[0].values[2], 0.5, 1e-9);    // Ut back as given
  // Without shear: N_pl = 200 kN, f = 2.
  sol->blocks[0].values[2] = 0.0;
  ASSERT_EQ(LP_Solve(h, F, nullptr, 20.0, sol), 1);
  EXPECT_NEAR(sol->f, 2.0, 1e-9);
  // M_z alone: M_pl = t b^2 / 4 f_y = 500 kNcm.
  const double M[4] = {0.0, 0.0, 250.0, 0.0};
  ASSERT_EQ(LP_Solve(h, M, nullptr, 20.0, sol), 1);
  EXPECT_NEAR(sol->f, 2.0, 1e-9);
  Opt_Free_Solution(sol);
  LP_Free_Handle(h);
  Opt_Free_Problem(pr);
  Opt_Free_Line_Set(set);
  Free_Yield_Linearisation(lin);
}

TEST(OptProblem, WeldLineHasNoNormalCapacity) {
  OptLineRecord r{};
  r.flags = OPT_LINE_NO_NORMAL;
  r.t = 0.5;
  r.b = 4.0;
  ASSERT_EQ(Opt_Calc_Line_Capacity(&r), 1);
  EXPECT_EQ(r.A, 0.0);
  EXPECT_EQ(r.W_1, 0.0);
  EXPECT_EQ(r.W_2, 0.0);
  EXPECT_DOUBLE_EQ(r.A_1, 2.0);
  EXPECT_DOUBLE_EQ(r.W_T, 0.25 * 7.5 / 4.0);
  EXPECT_EQ(Opt_Calc_Line_Capacity(nullptr), 0);
}

TEST(OptProblem, LineCoefficientsOfAnInclinedLine) {
  // Line at 90 degrees (along z), 3 cm right of the centroid and the shear
  // centre: N gives M_z = -e_y N; shear along the line goes into V_z with
  // torsion -e_n = e_y... per unit strength.
  OptLineRecord r{};
  r.t = 1.0;
  r.b = 10.0;
  r.phi = M_PI / 2.0;
  r.e_yS = r.e_yM = 3.0;
  r.omega = 2.0;
  Opt_Calc_Line_Capacity(&r);
  const int rows[8] = {YF_N, YF_VY, YF_VZ, YF_T, YF_MY, YF_MZ, YF_B, YF_TP};
  const uint32_t vars[6] = {YF_N, YF_MY, YF_MZ, YF_VY, YF_VZ, YF_T};
  double coef[48], scales[6];
  Opt_Line_Coefficients(&r, 8, rows, 6, vars, 1.0, coef, scales);
  const double tau = 0.5773502691896258;
  EXPECT_DOUBLE_EQ(scales[0], 10.0);
  EXPECT_DOUBLE_EQ(coef[0 * 6 + 0], 10.0);         // N row
  EXPECT_DOUBLE_EQ(coef[5 * 6 + 0], -30.0);        // M_z row
  EXPECT_DOUBLE_EQ(coef[6 * 6 + 0], 20.0);         // B row
  EXPECT_NEAR(coef[2 * 6 + 3], 10.0 * tau, 1e-12); // V along -> V_z
  EXPECT_NEAR(coef[1 * 6 + 3], 0.0, 1e-12);
  // e_n = c e_zM - n e_yM = -3: torsion of the shear along the line = 3 * scale.
  EXPECT_NEAR(coef[3 * 6 + 3], 30.0 * tau, 1e-12);
  EXPECT_NEAR(coef[7 * 6 + 5], r.W_T * tau, 1e-12);  // T -> Tp
  EXPECT_NEAR(coef[4 * 6 + 2], -25.0, 1e-12);        // in-plane M -> M_y
}

}  // namespace
