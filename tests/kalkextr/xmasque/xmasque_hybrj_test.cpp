// Tests of the hybrid-method driver: input checks and defaults, termination
// codes, the iteration count and limit, the step-control call, and that a
// callback's own convergence test returns the point where it was met.
#include "kalkextr/xmasque/hybrj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Test system: f0 = x0^2 + x1^2 - 4, f1 = x0 - x1 (root at (sqrt2, sqrt2)).
struct Probe {
  int residual_calls = 0;
  int jacobian_calls = 0;
  int step_calls = 0;
  double stop_below = -1.0;  // set iflag -1 when |f| falls below this
  bool stop_at_first = false;
  double step_scale = 1.0;   // factor applied to the step at iflag 3
  std::vector<double> last_x;
  std::vector<double> last_f;
};
Probe g_probe;

void Circle_Line(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  Probe& p = g_probe;
  if (*iflag == 1) {
    ++p.residual_calls;
    fvec[0] = x[0] * x[0] + x[1] * x[1] - 4.0;
    fvec[1] = x[0] - x[1];
    p.last_x.assign(x, x + *n);
    p.last_f.assign(fvec, fvec + *n);
    double norm = std::hypot(fvec[0], fvec[1]);
    if (p.stop_at_first || (p.stop_below > 0 && norm < p.stop_below)) *iflag = -1;
  } else if (*iflag == 2) {
    ++p.jacobian_calls;
    int ld = *ldfjac;
    fjac[0 + 0 * ld] = 2 * x[0];
    fjac[0 + 1 * ld] = 2 * x[1];
    fjac[1 + 0 * ld] = 1.0;
    fjac[1 + 1 * ld] = -1.0;
  } else if (*iflag == 3) {
    ++p.step_calls;
    for (int i = 0; i < *n; ++i) fvec[i] *= p.step_scale;
  }
}

// A system without a root: f0 = x0^2 + 1, f1 = x1^2 + 1.
void No_Root(int*, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  if (*iflag == 1) {
    fvec[0] = x[0] * x[0] + 1.0;
    fvec[1] = x[1] * x[1] + 1.0;
  } else if (*iflag == 2) {
    int ld = *ldfjac;
    fjac[0] = 2 * x[0];
    fjac[1] = 0.0;
    fjac[0 + ld] = 0.0;
    fjac[1 + ld] = 2 * x[1];
  }
}

// Slowly converging scalar-like system: f = (x - 1)^9 per component; each
// accepted step only reduces the error by a factor, so the limit bites.
int g_slow_residuals = 0;
void Slow(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  if (*iflag == 1) {
    ++g_slow_residuals;
    for (int i = 0; i < *n; ++i) fvec[i] = std::pow(x[i] - 1.0, 9);
  } else if (*iflag == 2) {
    for (int j = 0; j < *n; ++j)
      for (int i = 0; i < *n; ++i)
        fjac[i + j * *ldfjac] = i == j ? 9.0 * std::pow(x[i] - 1.0, 8) : 0.0;
  }
}

struct SolveRun {
  int info = -99, iter = -99, maxit = 0;
  double x[2] = {1.0, 0.5};
  double f[2] = {0, 0};
};

SolveRun Solve_Circle(int maxit, double tol = 1e-10) {
  SolveRun r;
  r.maxit = maxit;
  int n = 2, ld = 2, lwa = Hybrj_Work_Size(2);
  double fjac[4], wa[15];
  Hybrj_Solve(Circle_Line, &n, r.x, r.f, fjac, &ld, &tol, &r.maxit, &r.info, wa, &lwa, &r.iter);
  return r;
}

TEST(HybrjDriver, WorkArraySizeRule) {
  EXPECT_EQ(Hybrj_Work_Size(2), 15);
  EXPECT_EQ(Hybrj_Work_Size(3), 24);
  EXPECT_EQ(Hybrj_Work_Size(4), 34);
  EXPECT_EQ(Hybrd_Work_Size(2), 19);
}

TEST(HybrjDriver, ImproperInputLeavesEverythingUntouched) {
  struct Case {
    int n, ldfjac, lwa;
    double tol;
  };
  const Case cases[] = {
      {2, 2, 14, 1e-8},   // lwa one short (15 needed)
      {3, 3, 23, 1e-8},   // 24 needed
      {4, 4, 33, 1e-8},   // 34 needed
      {0, 2, 15, 1e-8},   // no unknowns
      {2, 1, 15, 1e-8},   // ldfjac < n
      {2, 2, 15, -1e-3},  // negative tolerance
  };
  for (const Case& c : cases) {
    g_probe = Probe{};
    int n = c.n, ld = c.ldfjac, lwa = c.lwa, maxit = 0, info = -7, iter = -7;
    double tol = c.tol;
    double x[4] = {1.0, 0.5, 0.25, 0.125}, f[4] = {9, 9, 9, 9};
    std::vector<double> fjac(16), wa(40);
    Hybrj_Solve(Circle_Line, &n, x, f, fjac.data(), &ld, &tol, &maxit, &info, wa.data(), &lwa,
                &iter);
    SCOPED_TRACE(testing::Message() << "n " << c.n << " ld " << c.ldfjac << " lwa " << c.lwa);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(iter, 0);
    EXPECT_EQ(maxit, 0) << "maxit is left as given on improper input";
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(x[1], 0.5);
    EXPECT_EQ(f[0], 9.0);
    EXPECT_EQ(g_probe.residual_calls, 0);
  }
}

TEST(HybrjDriver, SolvesTwoByTwoSystemWithUserJacobian) {
  g_probe = Probe{};
  SolveRun r = Solve_Circle(50);
  EXPECT_EQ(r.info, HYBRJ_XTOL);
  EXPECT_NEAR(r.x[0], std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(r.x[1], std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(r.f[0], 0.0, 1e-9);
  EXPECT_NEAR(r.f[1], 0.0, 1e-9);
  EXPECT_GT(r.iter, 1);
  EXPECT_LE(r.iter, 50);
  EXPECT_GE(g_probe.jacobian_calls, 1);
  // The step-control call comes once per dogleg step, i.e. once per trial point.
  EXPECT_EQ(g_probe.step_calls, g_probe.residual_calls - 1);
}

TEST(HybrjDriver, MaxitBelowOneBecomes200) {
  for (int given : {0, -3}) {
    g_probe = Probe{};
    SolveRun r = Solve_Circle(given);
    EXPECT_EQ(r.maxit, HYBRJ_DEFAULT_MAXIT);
    EXPECT_EQ(r.info, HYBRJ_XTOL);
  }
}

TEST(HybrjDriver, IterationLimitCountsIterationsNotEvaluations) {
  g_slow_residuals = 0;
  int n = 2, ld = 2, lwa = 15, maxit = 5, info = -9, iter = -9;
  double tol = 0.0, x[2] = {3.0, -2.0}, f[2], fjac[4], wa[15];
  Hybrj_Solve(Slow, &n, x, f, fjac, &ld, &tol, &maxit, &info, wa, &lwa, &iter);
  EXPECT_EQ(info, HYBRJ_MAXIT);
  EXPECT_EQ(iter, 5);
  EXPECT_EQ(maxit, 5);
  EXPECT_GE(g_slow_residuals, 5);
}

TEST(HybrjDriver, CallbackStopOnFirstEvaluation) {
  g_probe = Probe{};
  g_probe.stop_at_first = true;
  SolveRun r = Solve_Circle(20);
  EXPECT_EQ(r.info, -1);
  EXPECT_EQ(r.iter, 0);
  EXPECT_EQ(g_probe.residual_calls, 1);
  EXPECT_EQ(g_probe.jacobian_calls, 0);
}

TEST(HybrjDriver, CallbackConvergenceReturnsTheTrialPointItAccepted) {
  g_probe = Probe{};
  g_probe.stop_below = 1e-6;
  SolveRun r = Solve_Circle(50, 0.0);
  ASSERT_EQ(r.info, -1);
  // The returned point is the one whose residuals met the callback's test.
  ASSERT_EQ(g_probe.last_x.size(), 2u);
  EXPECT_EQ(r.x[0], g_probe.last_x[0]);
  EXPECT_EQ(r.x[1], g_probe.last_x[1]);
  EXPECT_EQ(r.f[0], g_probe.last_f[0]);
  EXPECT_EQ(r.f[1], g_probe.last_f[1]);
  EXPECT_LT(std::hypot(r.f[0], r.f[1]), 1e-6);
  double f0 = r.x[0] * r.x[0] + r.x[1] * r.x[1] - 4.0, f1 = r.x[0] - r.x[1];
  EXPECT_LT(std::hypot(f0, f1), 1e-6) << "residuals recomputed at the returned x";
}

TEST(HybrjDriver, StepControlCanShrinkTheStep) {
  g_probe = Probe{};
  g_probe.step_scale = 0.5;
  SolveRun r = Solve_Circle(200);
  EXPECT_EQ(r.info, HYBRJ_XTOL);
  EXPECT_NEAR(r.x[0], std::sqrt(2.0), 1e-6);
  EXPECT_GT(g_probe.step_calls, 0);
  // Halved steps need more iterations than full ones.
  g_probe = Probe{};
  SolveRun full = Solve_Circle(200);
  EXPECT_GT(r.iter, full.iter);
}

TEST(HybrjDriver, NoRootEndsWithoutProgressCode) {
  int n = 2, ld = 2, lwa = 15, maxit = 200, info = -9, iter = 0;
  double tol = 1e-12, x[2] = {1.0, -1.0}, f[2], fjac[4], wa[15];
  Hybrj_Solve(No_Root, &n, x, f, fjac, &ld, &tol, &maxit, &info, wa, &lwa, &iter);
  EXPECT_EQ(info, HYBRJ_NO_PROGRESS);
  EXPECT_GE(f[0], 1.0);
}

void Circle_Line_D(int* n, double* x, double* fvec, int* iflag) {
  (void)n;
  fvec[0] = x[0] * x[0] + x[1] * x[1] - 4.0;
  fvec[1] = x[0] - x[1];
  (void)iflag;
}

TEST(HybrdDriver, SolvesWithDifferenceJacobianAndClampsEpsfcn) {
  int n = 2, lwa = Hybrd_Work_Size(2), maxit = 0, info = -9, iter = 0;
  double tol = 1e-10, eps = -1.0, x[2] = {1.0, 0.5}, f[2], wa[19];
  Hybrd_Solve(Circle_Line_D, &n, x, f, &tol, &maxit, &eps, &info, wa, &lwa, &iter);
  EXPECT_EQ(info, HYBRJ_XTOL);
  EXPECT_EQ(maxit, 200);
  EXPECT_EQ(eps, 0.0);
  EXPECT_NEAR(x[0], std::sqrt(2.0), 1e-8);
  EXPECT_GT(iter, 1);
  lwa = 18;
  x[0] = 7.0;
  Hybrd_Solve(Circle_Line_D, &n, x, f, &tol, &maxit, &eps, &info, wa, &lwa, &iter);
  EXPECT_EQ(info, 0);
  EXPECT_EQ(x[0], 7.0);
}

}  // namespace
