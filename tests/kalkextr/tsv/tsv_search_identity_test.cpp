// Partial-internal-forces method: the evaluation and the load-factor search
// give bit for bit what the former routines (tsv_search_reference.cpp) gave,
// on random plate, tee and tube models with random forces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_search_reference.h"

namespace {

// Works on the bit pattern because == on doubles takes 0.0 and -0.0 as equal and a NaN as unequal
// to itself; both would blur a bit-for-bit comparison.
uint64_t bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// The flags and every double of the result (the padding after the flags
// left out).
bool same(const TSV_Result& a, const TSV_Result& b) {
  // V_o has to stay the first double after the flags, since a double declared before it would go
  // uncompared.
  constexpr size_t from = offsetof(TSV_Result, V_o);
  return a.flags == b.flags &&
         std::memcmp(reinterpret_cast<const char*>(&a) + from,
                     reinterpret_cast<const char*>(&b) + from, sizeof(TSV_Result) - from) == 0;
}

// The lean record is held against the full one in the flags and the five utilisations only, not in
// the plate forces.
bool same(const TSV_Utilisation& a, const TSV_Result& b) {
  return a.flags == b.flags && bits(a.U_tau) == bits(b.U_tau) && bits(a.U_MS) == bits(b.U_MS) &&
         bits(a.U_N) == bits(b.U_N) && bits(a.U_My) == bits(b.U_My) && bits(a.U) == bits(b.U);
}

// One random input. The forces stand in the order in which the evaluation reads them: N, Vy, Vz,
// Mxp, My, Mz, Mxs, Mw. For plate models the reference takes the strength from material[1] alone.
struct Case {
  TSV_Model model{};
  double material[2] = {0.0, 0.0};
  double forces[8] = {};
};

// A fixed seed gives a repeatable run of cases with one standard library. How many numbers a case
// draws depends on its earlier draws, so adding, removing or moving a draw changes the cases after
// it.
class Generator {
 public:
  explicit Generator(uint32_t seed) : rng_(seed) {}

  Case next() {
    Case c;
    TSV_Model& m = c.model;
    const double kind = u(0, 1);
    // h is the overall height, b and t are the flange width and thickness, s is the web thickness.
    // Tubes and round bars need them too, because they set the scale of the forces below.
    const double h = u(10, 60), b = u(5, 30), t = u(0.5, 3.0), s = u(0.4, 2.0);
    // Now and then single precision, as the point records hold the plates.
    const bool single = u(0, 1) < 0.3;
    auto v = [&](double x) { return single ? static_cast<double>(static_cast<float>(x)) : x; };
    if (kind < 0.12) {
      m.kind = u(0, 1) < 0.5 ? TSV_TUBE : TSV_ROUND;
      m.h_s = v(h);
      // The wall of a round bar is half of h, so it reaches the centre.
      m.t_s = v(m.kind == TSV_ROUND ? h / 2 : t);
    } else {
      m.kind = kind < 0.35 ? TSV_T : TSV_I;
      const bool top = m.kind == TSV_I || u(0, 1) < 0.5;
      // A tee gets exactly one flange, at the top or at the bottom; the other keeps zero width and
      // thickness, which Prepare reads as absent.
      const bool bottom = m.kind == TSV_I || !top;
      if (top) {
        m.y_o = v(pick(0.3) ? u(-b / 3, b / 3) : 0.0);
        // Heights run from the middle of the section to the centre line of the flange, negative
        // towards the top: h = 30 and t = 1 give -14.5.
        m.z_o = v(-(h - t) / 2);
        m.b_o = v(b);
        m.t_o = v(t);
      }
      if (bottom) {
        const double bu = pick(0.3) ? u(5, 30) : b, tu = pick(0.3) ? u(0.5, 3.0) : t;
        m.y_u = v(pick(0.3) ? u(-bu / 3, bu / 3) : 0.0);
        m.z_u = v((h - tu) / 2);
        m.b_u = v(bu);
        m.t_u = v(tu);
      }
      m.y_s = v(pick(0.2) ? u(-b / 3, b / 3) : 0.0);
      m.z_s = v(pick(0.2) ? u(-h / 8, h / 8) : 0.0);
      // The web loses t at both ends even where the bottom flange has its own tu. With h = 40, t =
      // 1, tu = 3 and an unshifted web, the bottom flange lies at 18.5 while the web reaches 19,
      // so the flange centre is inside the web and the evaluation has to try its extra moment
      // candidates.
      m.h_s = v(h - 2 * t);
      m.t_s = v(s);
      if (pick(0.03)) m.h_s = 0.0;                 // no web
      if (pick(0.03)) m.z_u = m.z_o;               // flanges at one height
      if (pick(0.03)) m.h_s = 2.0 * std::fabs(m.z_o);  // flanges at the web ends
    }
    // R is put on the web centre because the evaluation gives the web no lever arm about R.
    m.y_R = m.y_s;
    m.z_R = m.z_s;
    m.y_S = pick(0.5) ? u(-1, 1) : 0.0;
    m.z_S = pick(0.5) ? u(-h / 6, h / 6) : 0.0;
    m.y_M = pick(0.5) ? u(-2, 2) : 0.0;
    m.z_M = pick(0.5) ? u(-h / 4, h / 4) : 0.0;
    m.alpha = pick(0.2) ? u(-0.6, 0.6) : 0.0;
    const double fy = pick(0.5) ? 23.5 : 35.5;
    c.material[0] = fy;
    // Zero strength in a few cases leaves the plates without any resistance, so the normal force
    // stage answers 1000 and no load factor can bring it down.
    c.material[1] = pick(0.02) ? 0.0 : fy / (pick(0.5) ? 1.1 : 1.0);

    // Forces about the plastic capacities, at a level from 0.01 to 5.
    const double A = b * t * 2 + h * s, Npl = A * fy, Mpl = b * t * h * fy, Vpl = h * s * fy / 1.7;
    // The level is uniform in its logarithm, so small loads are as well covered as large ones:
    // about three quarters of the cases lie below 1, where the search has to grow the forces, and
    // the rest above.
    const double level = std::exp(u(std::log(0.01), std::log(5.0)));
    const double scale[8] = {Npl, 0.3 * Vpl, Vpl, 0.02 * Mpl, Mpl, 0.3 * Mpl, 0.05 * Mpl, 2 * h * Mpl};
    // N may use its whole scale, the other seven forces a third of theirs, so that combined cases
    // are not nearly all far beyond capacity. Three in ten components are zero, which reaches the
    // branches for missing forces.
    for (int i = 0; i < 8; ++i)
      c.forces[i] = pick(0.3) ? 0.0 : level * scale[i] * u(-1, 1) / (i == 0 ? 1.0 : 3.0);
    if (pick(0.01))
      for (double& f : c.forces) f = 0.0;
    return c;
  }

 private:
  // Each call takes fresh numbers from rng_, so the order of the calls is part of the test data.
  double u(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool pick(double p) { return u(0, 1) < p; }
  std::mt19937 rng_;
};

// Both encodings of the evaluations and the search (the AVX one runs only
// where the processor has AVX2).
class TsvSearchIdentityBoth : public ::testing::TestWithParam<int> {
 protected:
  // The setter returns the setting it replaces; TearDown puts that back so that the choice does
  // not leak into other tests.
  void SetUp() override { old_ = TSV_Set_Wide(GetParam()); }
  void TearDown() override { TSV_Set_Wide(old_); }
  int old_ = 1;
};

INSTANTIATE_TEST_SUITE_P(Encodings, TsvSearchIdentityBoth, ::testing::Values(0, 1));

TEST_P(TsvSearchIdentityBoth, LoadFactorSearchAsBeforeOnRandomModels) {
  Generator gen(20261228);
  int searched = 0, differ = 0;
  for (int i = 0; i < 60000; ++i) {
    const Case c = gen.next();
    // The same model once more now and then with other forces: the terms
    // kept from the last search.
    for (int again = 0; again < (i % 7 == 0 ? 2 : 1); ++again) {
      double f[8];
      // The second pass turns the signs and halves the level, so the same model is asked for the
      // other side of its ranges and often takes another road through the search.
      for (int k = 0; k < 8; ++k) f[k] = again ? -0.5 * c.forces[k] : c.forces[k];
      TSV_Result now, before, given;
      // The record for the prepared search is not initialised here, so that call has to fill
      // everything that same() reads.
      TSV_Init_Result(&now);
      TSV_Init_Result(&before);
      const int rc_now = TSV_Evaluate_Load_Factor(f, c.material, &c.model, &now);
      const int rc_before = tsv_reference::Evaluate_Load_Factor(f, c.material, &c.model, &before);
      // The search with the terms given, as the point check keeps them.
      TSV_PlateTerms terms;
      TSV_Prepare(&c.model, &terms);
      const int rc_given = TSV_Evaluate_Load_Factor_Prepared(f, c.material, &c.model, &terms, &given);
      searched += (now.flags & TSV_U_DONE) ? 1 : 0;
      if (rc_now != rc_before || !same(now, before) || rc_given != rc_before ||
          !same(given, before)) {
        // Only the first five differences are printed, but all are counted for the check at the
        // end.
        if (++differ <= 5)
          ADD_FAILURE() << "case " << i << ": U " << now.U << " / " << before.U << ", flags "
                        << now.flags << " / " << before.flags;
      }
    }
  }
  EXPECT_EQ(differ, 0);
  // Without this lower bound the test could pass on a generator whose cases hardly ever reach the
  // search.
  EXPECT_GT(searched, 20000);  // most cases reach a utilisation
}

TEST_P(TsvSearchIdentityBoth, EvaluationsAsBeforeOnRandomModels) {
  Generator gen(7);
  int differ = 0, paths[3] = {0, 0, 0};
  for (int i = 0; i < 30000; ++i) {
    const Case c = gen.next();
    TSV_PlateTerms now_terms, before_terms;
    TSV_Prepare(&c.model, &now_terms);
    tsv_reference::Prepare(&c.model, &before_terms);
    // The factors stand for loads as given, reduced, increased and almost nil; the same terms must
    // serve them all, as they depend on the model only.
    for (double lam : {1.0, 0.37, 1.9, 1e-3}) {
      double f[8];
      // The full evaluations get forces already scaled, while the lean ones get lambda and the
      // unscaled forces and must arrive at the same products.
      for (int k = 0; k < 8; ++k) f[k] = lam * c.forces[k];
      TSV_Result now, before;
      // Starting from -1 shows a call that leaves the answer unset where the other one sets it.
      int needs_now = -1, needs_before = -1;
      TSV_Evaluate_Prepared(f, c.material, &c.model, &now_terms, &now, &needs_now);
      tsv_reference::Evaluate_Prepared(f, c.material, &c.model, &before_terms, &before,
                                       &needs_before);
      TSV_Utilisation lean;
      TSV_Evaluate_Utilisation(lam, c.forces, c.material, &c.model, &now_terms, &lean);
      // The search's road for plate models, the regular one where it applies.
      const int path = TSV_Utilisation_Path(c.forces, c.material, &c.model, &now_terms);
      // The path is used as an index, so it must be 0, 1 or 2. It does not take lambda, so each
      // case is counted four times.
      paths[path]++;
      // On path 0 the copy stands in for the special road, and its comparison below merely repeats
      // the lean one.
      TSV_Utilisation on = lean;
      if (path)
        TSV_Evaluate_Utilisation_On(path, lam, c.forces, c.material[1], &c.model, &now_terms, &on);
      if (!same(now, before) || needs_now != needs_before || !same(lean, before) ||
          !same(on, before) || bits(TSV_Governing_U(&lean)) != bits(TSV_Governing_U(&before)))
        if (++differ <= 5)
          ADD_FAILURE() << "case " << i << " lambda " << lam << " kind " << c.model.kind << ": U "
                        << now.U << " / " << before.U << ", search U " << lean.U;
    }
  }
  EXPECT_EQ(differ, 0);
  // Every road taken often.
  for (int n : paths) EXPECT_GT(n, 10000);
}

TEST(TsvSearchIdentity, WideSwitch) {
  const int old = TSV_Set_Wide(0);
  EXPECT_EQ(TSV_Wide(), 0);
  EXPECT_EQ(TSV_Set_Wide(1), 0);
  const int wide = TSV_Wide();  // 1 where the processor has AVX2
  EXPECT_TRUE(wide == 0 || wide == 1);
  // The setter must report the setting in force, not the one asked for: without AVX2 that is 0
  // although 1 was requested.
  EXPECT_EQ(TSV_Set_Wide(old), wide);
}

TEST(TsvSearchIdentity, MaxAndMinAsTheLibraryWithOperandsInOrder) {
  // Reading the pointer through volatile keeps the compiler from replacing the library call by its
  // own inline maximum.
  double (*volatile lib_fmax)(double, double) = static_cast<double (*)(double, double)>(std::fmax);
  double (*volatile lib_fmin)(double, double) = static_cast<double (*)(double, double)>(std::fmin);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Signed zeros and NaN are where operand order can show: for 0.0 and -0.0 either operand is a
  // valid maximum, and with one NaN the other operand is returned. Both orders of each pair are
  // tried.
  const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, 1e-310, -1e-310, inf, -inf, nan};
  for (double a : values)
    for (double b : values) {
      EXPECT_EQ(bits(TSV_Max(a, b)), bits(lib_fmax(a, b))) << a << " " << b;
      EXPECT_EQ(bits(TSV_Min(a, b)), bits(lib_fmin(a, b))) << a << " " << b;
    }
}

TEST(TsvSearchIdentity, NullArgumentsAsBefore) {
  // A model with a kind but no plates: the evaluation stops before the shear stage.
  TSV_Model m{};
  m.kind = TSV_I;
  const double f[8] = {1, 2, 3, 4, 5, 6, 7, 8}, mat[2] = {23.5, 23.5};
  TSV_Result now, before;
  EXPECT_EQ(TSV_Evaluate_Load_Factor(nullptr, mat, &m, &now),
            tsv_reference::Evaluate_Load_Factor(nullptr, mat, &m, &before));
  EXPECT_TRUE(same(now, before));
  // A null model or material still returns 1 with the unset marks of -1; these govern as 0, so no
  // search starts.
  EXPECT_EQ(TSV_Evaluate_Load_Factor(f, mat, nullptr, &now),
            tsv_reference::Evaluate_Load_Factor(f, mat, nullptr, &before));
  EXPECT_TRUE(same(now, before));
  EXPECT_EQ(TSV_Evaluate_Load_Factor(f, nullptr, &m, &now),
            tsv_reference::Evaluate_Load_Factor(f, nullptr, &m, &before));
  EXPECT_TRUE(same(now, before));
  EXPECT_EQ(TSV_Evaluate_Load_Factor(f, mat, &m, nullptr), 0);
  TSV_PlateTerms terms;
  TSV_Prepare(&m, &terms);
  // The same with the terms given (a regular model among them).
  TSV_Model regular{};
  regular.kind = TSV_I;
  regular.z_o = -14.5;
  regular.b_o = regular.b_u = 15.0;
  regular.t_o = regular.t_u = 1.0;
  regular.z_u = 14.5;
  regular.h_s = 28.0;
  regular.t_s = 0.7;
  TSV_PlateTerms regular_terms;
  TSV_Prepare(&regular, &regular_terms);
  // Were this model not regular, the loop below would not cover the regular road.
  ASSERT_TRUE(regular_terms.regular);
  for (const TSV_Model* model : {&m, &regular}) {
    const TSV_PlateTerms* t = model == &m ? &terms : &regular_terms;
    EXPECT_EQ(TSV_Evaluate_Load_Factor_Prepared(f, mat, model, t, nullptr), 0);
    EXPECT_EQ(TSV_Evaluate_Load_Factor_Prepared(nullptr, mat, model, t, &now),
              tsv_reference::Evaluate_Load_Factor(nullptr, mat, model, &before));
    EXPECT_TRUE(same(now, before));
    EXPECT_EQ(TSV_Evaluate_Load_Factor_Prepared(f, nullptr, model, t, &now),
              tsv_reference::Evaluate_Load_Factor(f, nullptr, model, &before));
    EXPECT_TRUE(same(now, before));
    // With null terms the result must still match the reference, which prepares its own.
    EXPECT_EQ(TSV_Evaluate_Load_Factor_Prepared(f, mat, model, nullptr, &now),
              tsv_reference::Evaluate_Load_Factor(f, mat, model, &before));
    EXPECT_TRUE(same(now, before));
    EXPECT_EQ(TSV_Evaluate_Load_Factor_Prepared(f, mat, model, t, &now),
              tsv_reference::Evaluate_Load_Factor(f, mat, model, &before));
    EXPECT_TRUE(same(now, before));
  }
  EXPECT_EQ(TSV_Evaluate_Load_Factor_Prepared(f, mat, nullptr, &terms, &now),
            tsv_reference::Evaluate_Load_Factor(f, mat, nullptr, &before));
  EXPECT_TRUE(same(now, before));
  EXPECT_EQ(TSV_Evaluate_Utilisation(1.0, f, mat, &m, &terms, nullptr), 0);
}

}  // namespace
