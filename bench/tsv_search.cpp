// Plastic load-factor search of the partial-internal-forces method: the
// search at 2,000 points of one I section (the member check's case: one
// model, changing forces), against the single evaluation of the same
// forces in the same run (the anchor).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "kalkextr/tsv/tsv.h"
#include "anchor.h"

namespace {

constexpr int kPoints = 2000;

TSV_Model I_Model() {
  TSV_Model m{};
  m.kind = TSV_I;
  const double h = 30.0, b = 15.0, t = 1.07, s = 0.71;
  m.z_o = -(h - t) / 2;
  m.b_o = b;
  m.t_o = t;
  m.z_u = (h - t) / 2;
  m.b_u = b;
  m.t_u = t;
  m.h_s = h - 2 * t;
  m.t_s = s;
  return m;
}

std::vector<double> Forces() {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(-1.0, 1.0), level(0.05, 1.6);
  std::vector<double> f(8 * kPoints);
  for (int i = 0; i < kPoints; ++i) {
    const double l = level(rng);
    double* p = &f[8 * i];
    p[0] = l * 800.0 * u(rng);
    p[1] = l * 20.0 * u(rng);
    p[2] = l * 250.0 * u(rng);
    p[3] = l * 30.0 * u(rng);
    p[4] = l * 15000.0 * u(rng);
    p[5] = l * 800.0 * u(rng);
    p[6] = l * 20.0 * u(rng);
    p[7] = l * 5000.0 * u(rng);
  }
  return f;
}

void BM_LoadFactorSearch(benchmark::State& state) {
  const TSV_Model m = I_Model();
  const std::vector<double> f = Forces();
  const double material[2] = {23.5, 21.36};
  Run_Against_Anchor(
      state,
      [&] {
        TSV_Result r;
        for (int i = 0; i < kPoints; ++i) {
          TSV_Evaluate_Load_Factor(&f[8 * i], material, &m, &r);
          benchmark::DoNotOptimize(r.U);
        }
      },
      [&] {
        TSV_Result r;
        for (int i = 0; i < kPoints; ++i) {
          TSV_Evaluate(&f[8 * i], material, &m, &r, nullptr);
          benchmark::DoNotOptimize(r.U);
        }
      });
}
BENCHMARK(BM_LoadFactorSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
