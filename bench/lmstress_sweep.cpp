// Line-model stress sweep: the stresses and extremes of a model of 231
// points (seven walls of 33 points, random coefficients) under changing
// forces, two and four points at a time, and four at a time from the rows
// of coefficients kept for the model (with the points of the extremes or
// their values alone), against the point-by-point sweep in the same run
// (the anchor).
#include <benchmark/benchmark.h>

#include <random>

#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmstress.h"
#include "kalkextr/profil/lmstress_sweep.h"
#include "anchor.h"

namespace {

constexpr int kPoints = 231;
constexpr int kSweeps = 2000;

void Fill_Model() {
  Clear_Linienmodell();
  Linienmodell* lm = Get_Linienmodell();
  lm->axis_type = 1;
  lm->n_points = kPoints;
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> c(-0.05, 0.05);
  for (int i = 0; i < kPoints; ++i) {
    double* p = &lm->point[i].c_N;
    for (int j = 0; j < 8; ++j) p[j] = c(rng);
  }
}

void Sweeps(int width, bool kept = false, bool values = false) {
  const int old = Set_Linienmodell_Sweep_Width(width);
  for (int k = 0; k < kSweeps; ++k) {
    const double s = 1.0 + 1e-3 * k;
    if (values)
      Calc_Linienmodell_Spannungen_Kept_Values(-100 * s, 5 * s, 40 * s, 20 * s, 9000 * s, -700 * s, 10 * s,
                                               1e5 * s);
    else if (kept)
      Calc_Linienmodell_Spannungen_Kept(-100 * s, 5 * s, 40 * s, 20 * s, 9000 * s, -700 * s, 10 * s, 1e5 * s);
    else
      Calc_Linienmodell_Spannungen(-100 * s, 5 * s, 40 * s, 20 * s, 9000 * s, -700 * s, 10 * s, 1e5 * s);
  }
  benchmark::DoNotOptimize(Get_Linienmodell()->extreme[LM_SIGMA_V_ABS]);
  Set_Linienmodell_Sweep_Width(old);
}

void BM_LineModelSweep(benchmark::State& state) {
  Fill_Model();
  const int width = static_cast<int>(state.range(0));
  state.counters["width_used"] = [&] {
    const int old = Set_Linienmodell_Sweep_Width(width);
    const int w = Linienmodell_Sweep_Width();
    Set_Linienmodell_Sweep_Width(old);
    return w;
  }();
  Run_Against_Anchor(state, [&] { Sweeps(width); }, [] { Sweeps(1); });
}
BENCHMARK(BM_LineModelSweep)->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LineModelSweepKept(benchmark::State& state) {
  Fill_Model();
  Run_Against_Anchor(state, [] { Sweeps(4, true); }, [] { Sweeps(1); });
}
BENCHMARK(BM_LineModelSweepKept)->UseManualTime()->Unit(benchmark::kMillisecond);

// The kept sweep of the extreme values alone (no points of the extremes).
void BM_LineModelSweepKeptValues(benchmark::State& state) {
  Fill_Model();
  Run_Against_Anchor(state, [] { Sweeps(4, true, true); }, [] { Sweeps(1); });
}
BENCHMARK(BM_LineModelSweepKeptValues)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
