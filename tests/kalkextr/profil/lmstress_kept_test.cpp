// The sweep that reads a model's coefficients from the rows it keeps of
// them, against the sweep of the points themselves: on the line models of
// the bundled profiles (I, U, L, T, rectangular and round hollow sections,
// an imported thin-walled box with a stiffener), built again and again
// between runs, and on made-up models of few coefficient values (ties
// everywhere, zeros of both signs, now and then a coefficient not finite),
// under forces of every kind (zeros, single forces, ties, tiny and huge
// magnitudes, mixed signs, now and then not finite): every table and every
// extreme the same bit for bit, and the rows follow a store written anew.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/lmstress_sweep.h"
#include "kalkextr/profil/profile_table_fixture.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/qimport_fixture.h"
#include "kwxlib/workfile.h"

namespace {

bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Force vectors of many kinds.
class Forces {
 public:
  explicit Forces(unsigned seed) : rng_(seed) {}
  void Next(double* f) {
    const int kind = int(rng_() % 10);
    for (int k = 0; k < 8; ++k) f[k] = 0.0;
    switch (kind) {
      case 0:  // one force alone
        f[rng_() % 8] = Signed(Magnitude());
        break;
      case 1:  // zeros of either sign
        for (int k = 0; k < 8; ++k) f[k] = rng_() % 2 ? -0.0 : 0.0;
        if (rng_() % 2) f[rng_() % 8] = Signed(Magnitude());
        break;
      case 2:  // few round values: ties between points and forces
        for (int k = 0; k < 8; ++k) f[k] = double(int(rng_() % 5) - 2) * (rng_() % 2 ? 1.0 : 100.0);
        break;
      case 3:  // magnitudes over the whole range, each force alone
        for (int k = 0; k < 8; ++k)
          if (rng_() % 2) f[k] = Signed(std::ldexp(1.0, int(rng_() % 2000) - 1000));
        break;
      case 4:  // the same forces again, scaled or with one force changed
        for (int k = 0; k < 8; ++k) f[k] = last_[k] * (rng_() % 2 ? 1.0 : 1.0 + 1e-3 * double(rng_() % 7));
        if (rng_() % 2) f[rng_() % 8] = Signed(Magnitude());
        break;
      case 5:  // now and then not finite
        for (int k = 0; k < 8; ++k) f[k] = Signed(Magnitude());
        f[rng_() % 8] = rng_() % 3 == 0 ? std::nan("") : rng_() % 2 ? HUGE_VAL : -HUGE_VAL;
        break;
      default:  // forces of a member check: N, V in kN, moments in kNcm, the bimoment in kNcm2
        for (int k = 0; k < 8; ++k) {
          if (rng_() % 4 == 0) continue;
          const double scale = k == 0 ? 2e3 : k < 3 ? 5e2 : k == 7 ? 1e6 : 5e4;
          f[k] = Signed(scale * Uniform());
        }
        break;
    }
    std::memcpy(last_, f, sizeof last_);
  }

 private:
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
  double Signed(double x) { return rng_() % 2 ? -x : x; }
  double Magnitude() {
    switch (rng_() % 4) {
      case 0: return std::pow(10.0, std::uniform_real_distribution<double>(-300, 300)(rng_));
      case 1: return std::pow(10.0, std::uniform_real_distribution<double>(-6, 6)(rng_));
      case 2: return double(1 + rng_() % 4);
      default: return 1e3 * Uniform();
    }
  }
  std::mt19937 rng_;
  double last_[8] = {};
};

// The kept sweep under f against the sweep of the points: false with a
// message at the first difference.  With `values` the sweep of the values
// a check without stress points reads: the other three values NaN or
// those of the full sweep, the points of the extremes -1 or those of the
// full sweep.
::testing::AssertionResult Compare_Sweep(const double* f, bool values) {
  Linienmodell* lm = Get_Linienmodell();
  const int n = std::min(lm->n_points, LINIENMODELL_POINTS);
  for (int a = 0; a < 9; ++a) lm->extreme_index[a] = 12345;
  if (values) Sweep_Linienmodell_Stress_Values_Kept(lm, n, f);
  else Sweep_Linienmodell_Stresses_Kept(lm, n, f);
  std::vector<double> kept[3] = {{lm->sigma, lm->sigma + n}, {lm->tau, lm->tau + n}, {lm->sigma_v, lm->sigma_v + n}};
  double e[9];
  int ei[9];
  std::memcpy(e, lm->extreme, sizeof e);
  std::memcpy(ei, lm->extreme_index, sizeof ei);
  Sweep_Linienmodell_Stresses(lm, n, f);
  const double* full[3] = {lm->sigma, lm->tau, lm->sigma_v};
  for (int a = 0; a < 3; ++a)
    for (int i = 0; i < n; ++i)
      if (!Same_Bits(kept[a][i], full[a][i]))
        return ::testing::AssertionFailure()
               << "table " << a << " at " << i << ": " << kept[a][i] << ", full sweep " << full[a][i] << " (n " << n << ")";
  for (int a = 0; a < 9; ++a) {
    const bool taken = !values || (a != LM_TAU_MIN && a != LM_TAU_MAX && a != LM_SIGMA_V_MIN);
    if (!taken && std::isnan(e[a]) && ei[a] == -1) continue;
    if (!Same_Bits(e[a], lm->extreme[a]) || (ei[a] != lm->extreme_index[a] && !(values && ei[a] == -1)))
      return ::testing::AssertionFailure() << "extreme " << a << ": " << e[a] << " at " << ei[a] << ", full sweep "
                                           << lm->extreme[a] << " at " << lm->extreme_index[a] << " (n " << n << ")";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Compare(const double* f) {
  ::testing::AssertionResult kept = Compare_Sweep(f, false);
  if (!kept) return kept;
  ::testing::AssertionResult values = Compare_Sweep(f, true);
  if (!values) return values << " (values alone)";
  return values;
}

class LmStressKept : public ProfileTableTest {};

TEST_F(LmStressKept, BundledProfilesGiveTheTablesOfTheFullSweep) {
  if (Linienmodell_Sweep_Width() < 4) GTEST_SKIP() << "the rows are read four points at a time";
  const char* const names[] = {"IPE300", "HEB300", "U200", "UPE240", "L150X90X10",
                               "L100X10", "T50", "MSH200X100X8.0", "R168.3X8.0"};
  std::vector<CalcSection> sections;
  std::vector<std::string> texts;
  for (const char* name : names) {
    float t[35];
    char type[8];
    CalcSection s{};
    s.kind = CALC_SECTION_ROLLED;
    s.profile = Get_Profil_Values(name, t, type);
    ASSERT_GT(s.profile, 0) << name;
    sections.push_back(s);
    texts.push_back(std::string("    ") + name);
  }
  Forces forces(17);
  // Each model in turn for a run of vectors, and now and then turned or
  // about other axes, so that models are built again between the runs.
  for (int run = 0; run < 600; ++run) {
    const size_t which = size_t(run) % sections.size();
    const int axis = run % 7 == 6 ? 2 : run % 5 == 4 ? 5 : 1;
    std::string text = texts[which];
    if (run % 3 == 2) text[0] = '-';
    ASSERT_EQ(Get_Profil_Linienmodell(&sections[which], text.c_str(), nullptr, axis, nullptr, nullptr), 0)
        << text;
    ASSERT_GE(Get_Linienmodell()->n_points, 16) << text;
    for (int v = 0; v < 300; ++v) {
      double f[8];
      forces.Next(f);
      ASSERT_TRUE(Compare(f)) << text << " axis " << axis << " run " << run;
    }
  }
}

TEST_F(LmStressKept, AnImportedThinWalledSectionGivesTheTablesOfTheFullSweep) {
  if (Linienmodell_Sweep_Width() < 4) GTEST_SKIP() << "the rows are read four points at a time";
  const std::string dir = Make_Scratch_Folder();
  ASSERT_FALSE(dir.empty());
  Set_Workfile_Prefix((dir + "/K001").c_str());
  Clear_Imported_List();
  Add_Imported_Text(Read_Text_File(Qimport_Fixture_Path()));
  ASSERT_EQ(Write_Sonderquerschnitt_File(), 1);
  FILE* working = Open_Sonderquerschnitt_File("r");
  ASSERT_NE(working, nullptr);
  CalcSection s{};
  s.kind = CALC_SECTION_IMPORTED;
  ASSERT_EQ(Get_Profil_Linienmodell(&s, "    #Q000001", nullptr, 1, working, nullptr), 0);
  std::fclose(working);
  ASSERT_GE(Get_Linienmodell()->n_points, 16);
  Forces forces(29);
  for (int v = 0; v < 50000; ++v) {
    double f[8];
    forces.Next(f);
    ASSERT_TRUE(Compare(f)) << v;
  }
  Clear_Imported_List();
  std::system(("rm -rf '" + dir + "'").c_str());
}

// Made-up models whose coefficients take few values (equal values in many
// blocks, zeros of both signs), of counts around the block size, with a
// coefficient not finite now and then: filled after clearing the store, as
// a caller that writes the table does, and changed in between with the
// store marked as written.
TEST_F(LmStressKept, ModelsOfFewValuesAndTiesGiveTheTablesOfTheFullSweep) {
  if (Linienmodell_Sweep_Width() < 4) GTEST_SKIP() << "the rows are read four points at a time";
  const double few[] = {-2.0, -0.0, 0.0, 1.0, 3.0, 0.5};
  const int counts[] = {16, 17, 19, 20, 23, 24, 33, 40, 66, 99, 165, 231, 3300};
  std::mt19937 rng(41);
  std::uniform_real_distribution<double> any(-5.0, 5.0);
  Forces forces(43);
  Linienmodell* lm = Get_Linienmodell();
  for (int round = 0; round < 130; ++round) {
    const int n = counts[round % 13];
    Clear_Linienmodell();
    lm->axis_type = 1;
    lm->n_points = n;
    lm->n_lines = std::min(n / 33, 3);
    for (int k = 0; k < lm->n_lines; ++k) lm->plate[k] = {2, 10.0, 33 * k, 33 * k + 30, 0.0, 0.0};
    const int kind = round % 4;  // 0, 1 few values; 2 many; 3 few with one not finite
    for (int i = 0; i < n; ++i) {
      double* c = &lm->point[i].c_N;
      for (int j = 0; j < 8; ++j) c[j] = kind == 2 ? any(rng) : few[rng() % 6];
    }
    if (kind == 3) (&lm->point[rng() % n].c_N)[rng() % 8] = round % 8 == 3 ? std::nan("") : HUGE_VAL;
    for (int v = 0; v < (n > 1000 ? 100 : 600); ++v) {
      double f[8];
      forces.Next(f);
      if (v % 3 == 0)
        for (double& x : f) x = double(int(rng() % 3) - 1);  // ties of whole blocks
      ASSERT_TRUE(Compare(f)) << "n " << n << " round " << round << " vector " << v;
      if (v % 200 == 199) {
        (&lm->point[rng() % n].c_N)[rng() % 8] = few[rng() % 6] * 7.0;
        Touch_Linienmodell();
      }
    }
  }
}

}  // namespace
