// Yield functions of a wall line and their facet linearisation.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "kalkextr/tsv/tsv_ex_fct.h"

namespace {

// Utilisation by the facets: the largest facet value at |x| (two-sided).
double facet_utilisation(const YieldLinearisation* lin, const double* x) {
  double best = 0.0;
  for (int j = 0; j < lin->n_facets; ++j) {
    double rhs = 0.0;
    const double* c = Yield_Facet(lin, j, &rhs);
    double s = 0.0;
    for (int k = 0; k < lin->D; ++k) s += c[k] * std::fabs(x[k]);
    if (rhs > 0.0) best = std::max(best, s / rhs);
  }
  return best;
}

TEST(YieldFunction, DescriptorsAndAxisPoints) {
  EXPECT_EQ(Get_Yield_Function(0), nullptr);
  EXPECT_EQ(Get_Yield_Function(5), nullptr);
  const int dims[4] = {4, 3, 4, 6};
  for (int id = 1; id <= 4; ++id) {
    const YieldFunction* f = Get_Yield_Function(id);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->D, dims[id - 1]);
    EXPECT_EQ(f->flags & 1u, 1u);
    // Every variable alone at +-1 is just on the surface.
    for (int k = 0; k < f->D; ++k)
      for (double s : {1.0, -1.0}) {
        double x[6] = {0, 0, 0, 0, 0, 0};
        x[k] = s;
        EXPECT_NEAR(f->value(x, nullptr), 1.0, 1e-12) << "id " << id << " var " << k;
      }
    EXPECT_EQ(f->value(nullptr, nullptr), 0.0);
    EXPECT_EQ(f->reciprocal(nullptr, nullptr), 1e10);
    double zero[6] = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(f->reciprocal(zero, nullptr), 1e10);
  }
  // The parameter Ut of id 2 and id 3.
  EXPECT_EQ(Get_Yield_Function(2)->var_flags[2], 0x70000008u);
  EXPECT_EQ(Get_Yield_Function(3)->var_flags[3], 0x70000008u);
  EXPECT_EQ(Get_Yield_Function(4)->var_flags[5], 0x80000000u + YF_T);
}

TEST(YieldFunction, StripInteractionIsLoadMultiplier) {
  // id 2 without shear: U solves (n/U)^2 + |m|/U = 1 for the strip.
  const YieldFunction* f = Get_Yield_Function(2);
  double x[3] = {0.6, 0.64, 0.0};  // n^2 + m = 0.36 + 0.64 = 1
  EXPECT_NEAR(f->value(x, nullptr), 1.0, 1e-12);
  double y[3] = {1.2, 1.28, 0.0};  // twice the forces
  EXPECT_NEAR(f->value(y, nullptr), 2.0, 1e-12);
}

TEST(YieldLinearisation, AccuracyOneIsThePlaneThroughTheUnitPoints) {
  YieldLinearisation* lin = Yield_Linearise(Get_Yield_Function(2), 1);
  ASSERT_NE(lin, nullptr);
  ASSERT_EQ(lin->n_facets, 1);
  double rhs = 0.0;
  const double* c = Yield_Facet(lin, 0, &rhs);
  EXPECT_DOUBLE_EQ(rhs, 1.0);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(c[k], 1.0, 1e-12);
  EXPECT_EQ(Yield_Facet(lin, 1, nullptr), nullptr);
  Free_Yield_Linearisation(lin);
  // Accuracy 0 counts as 1.
  lin = Yield_Linearise(Get_Yield_Function(2), 0);
  ASSERT_NE(lin, nullptr);
  EXPECT_EQ(lin->n_facets, 1);
  Free_Yield_Linearisation(lin);
}

TEST(YieldLinearisation, FacetCountsAndCentreRatios) {
  struct Case { int id, n, facets; } cases[] = {
      {1, 3, 27}, {2, 3, 9}, {3, 3, 27}, {4, 3, 243}, {2, 10, 100}, {4, 2, 32}};
  for (const auto& c : cases) {
    YieldLinearisation* lin = Yield_Linearise(Get_Yield_Function(c.id), c.n);
    ASSERT_NE(lin, nullptr);
    EXPECT_EQ(lin->n_facets, c.facets) << c.id;
    EXPECT_GE(lin->centre_min, 1.0 - 1e-12) << c.id;  // facets inside the surface
    EXPECT_GE(lin->centre_max, lin->centre_min);
    for (int j = 0; j < lin->n_facets; ++j) EXPECT_DOUBLE_EQ(lin->rhs[j], 1.0);
    Free_Yield_Linearisation(lin);
  }
}

TEST(YieldLinearisation, FacetsAreSafeAndTheErrorShrinksWithAccuracy) {
  // Points on U = 1: the facets never give less than U (they cut inside the
  // surface), and their overestimate falls as the accuracy rises.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int id : {1, 2, 3}) {
    const YieldFunction* f = Get_Yield_Function(id);
    double worst[2] = {0.0, 0.0};
    int k = 0;
    for (int n : {2, 6}) {
      YieldLinearisation* lin = Yield_Linearise(f, n);
      ASSERT_NE(lin, nullptr);
      std::mt19937 r2(11);
      for (int s = 0; s < 300; ++s) {
        double x[4];
        for (int i = 0; i < f->D; ++i) x[i] = u(r2);
        double scale = f->reciprocal(x, nullptr);
        for (int i = 0; i < f->D; ++i) x[i] *= scale;
        double L = facet_utilisation(lin, x);
        EXPECT_GE(L, 1.0 - 1e-9) << "id " << id << " n " << n;
        worst[k] = std::max(worst[k], L - 1.0);
      }
      Free_Yield_Linearisation(lin);
      ++k;
    }
    EXPECT_LT(worst[1], worst[0]) << id;
    EXPECT_LT(worst[1], 0.05) << id;
  }
  (void)rng;
}

TEST(YieldLinearisation, DeterminantsAndPlanes) {
  const double m3[9] = {2, 0, 1, 1, 3, 0, 0, 1, 4};  // 2*12 - 0 + 1*1 = 25
  EXPECT_DOUBLE_EQ(Yield_Determinant(m3, 3, 3), 25.0);
  EXPECT_DOUBLE_EQ(Yield_Cofactor(m3, 3, 3, 0, 0), 12.0);
  const double pts[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
  double normal[3], offset;
  ASSERT_EQ(Yield_Plane(pts, 3, 3, normal, &offset, 1), 1);
  EXPECT_DOUBLE_EQ(offset, 1.0);
  for (double v : normal) EXPECT_NEAR(v, 0.5, 1e-12);
  ASSERT_EQ(Yield_Plane(pts, 3, 3, normal, &offset, 0), 1);
  EXPECT_NEAR(offset, 2.0 / std::sqrt(3.0), 1e-12);
  EXPECT_EQ(Grid_Size(5, 3), 243);
}

TEST(YieldLinearisation, NamesAndCache) {
  EXPECT_STREQ(Yield_Component_Name(5), "Mz");
  EXPECT_STREQ(Yield_Component_Name(0x80000004), "My");
  EXPECT_STREQ(Yield_Component_Name_Principal(2), "Vzeta");
  EXPECT_STREQ(Yield_Component_Name(10), "????");
  YieldLinearisation* a = Yield_Linearise_Cached(Get_Yield_Function(1), 3);
  YieldLinearisation* b = Yield_Linearise_Cached(Get_Yield_Function(1), 3);
  YieldLinearisation* c = Yield_Linearise_Cached(Get_Yield_Function(1), 4);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  Free_Yield_Linearisation_Cache();
  EXPECT_EQ(Yield_Linearise(nullptr, 3), nullptr);
  EXPECT_EQ(Yield_Reciprocal_Value(nullptr, nullptr), 0.0);
}

}  // namespace
