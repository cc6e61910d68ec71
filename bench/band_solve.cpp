// Band solver of the beam engine: a 25-span beam of 20 elements per span
// with 7 DOFs per node (3507 equations, band width 14), solved for 200 and
// for 2000 right-hand sides in one sweep.  The anchor is LAPACK's dpbsv on
// the same band (the row-major upper band is LAPACK's lower band storage),
// with the fixed DOFs as unit rows.
#include <benchmark/benchmark.h>

#include "anchor.h"
#include <cblas.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrel_intern.h"

namespace {

constexpr int D = 7;
constexpr int kSpans = 25;
constexpr int kElements = 20;
double g_K[4 * D * D];
int g_fix;

// A symmetric positive definite element matrix, the same for every element.
void make_element()
{
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    double B[4 * D * D];
    for (double& b : B) b = u(rng);
    for (int r = 0; r < 2 * D; ++r)
        for (int c = 0; c < 2 * D; ++c) {
            double s = 0;
            for (int k = 0; k < 2 * D; ++k) s += B[r * 2 * D + k] * B[c * 2 * D + k];
            g_K[r * 2 * D + c] = s + (r == c ? 0.1 : 0.0);
        }
}

int k_elem(ClcBrel_SectionData*, double* K)
{
    std::memcpy(K, g_K, sizeof g_K);
    return 1;
}

int f_elem(ClcBrel_SectionData* s, int column, double* f)
{
    if (s->kind == -1) return 0;
    for (int k = 0; k < 2 * D; ++k) f[k] = 1.0 + 0.001 * column + 0.01 * k;
    return 1;
}

int fix_all(ClcBrel_SectionData*, double* vec, double*)
{
    for (int k = 0; k < D; ++k) vec[k] = -1.0;
    return CLCBREL_NODE_VECTOR;
}

// Builds and assembles the system once; returns copies of K and R.
void setup(int columns, std::vector<double>& K, std::vector<double>& R)
{
    make_element();
    static const int map[D] = {0, 1, 2, 3, 4, 5, 6};
    const double length = kSpans * 10.0;
    ClcBrel_DofDescription desc{D, 4, map, length};
    ClcBrel_Callbacks cb{};
    cb.element_stiffness = k_elem;
    cb.element_loads = f_elem;
    cb.node_stiffness = fix_all;
    ClcBrel_Init(&desc, &cb);
    const double h = length / (kSpans * kElements);
    for (int i = 1; i < kSpans * kElements; ++i) ClcBrel_Find_Section(i * h);
    ClcBrel_DefineBoundCond(0.0, &g_fix);
    ClcBrel_Alloc_Equations(columns);
    ClcBrel_Assemble_Stiffness();
    for (int j = 0; j < columns; ++j) ClcBrel_Assemble_Loads(j);
    const std::size_t neq = g_clc.neq;
    K.assign(g_clc.K, g_clc.K + neq * g_clc.width);
    R.assign(g_clc.R, g_clc.R + neq * columns);
}

void BM_BandSolve(benchmark::State& state)
{
    const int columns = (int)state.range(0);
    std::vector<double> K, R;
    setup(columns, K, R);
    ClcBrel_Status st;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(g_clc.K, K.data(), K.size() * sizeof(double));
        std::memcpy(g_clc.R, R.data(), R.size() * sizeof(double));
        state.ResumeTiming();
        ClcBrel_Band_Solve(&st);
        benchmark::DoNotOptimize(g_clc.R[0]);
    }
    state.counters["equations"] = g_clc.neq;
    state.counters["singular"] = (st.flags & CLCBREL_STATUS_SINGULAR) ? 1 : 0;
    ClcBrel_Free_Results();
}

extern "C" void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab,
                       const int* ldab, double* b, const int* ldb, int* info);

void BM_BandSolveAgainstDpbsv(benchmark::State& state)
{
    const int columns = (int)state.range(0);
    std::vector<double> K, R;
    setup(columns, K, R);
    const int neq = g_clc.neq, w = g_clc.width;
    // The same band for LAPACK: fixed DOFs (no stiffness) as unit rows, and
    // the right-hand sides column by column.
    std::vector<double> AB(K), B(R.size());
    for (int r = 0; r < neq; ++r) {
        if (g_clc.D2[r] != 0.0) continue;
        for (int c = 0; c < w; ++c) AB[std::size_t(r) * w + c] = 0.0;
        for (int k = r - w + 1 > 0 ? r - w + 1 : 0; k < r; ++k) AB[std::size_t(k) * w + (r - k)] = 0.0;
        AB[std::size_t(r) * w] = 1.0;
    }
    for (int r = 0; r < neq; ++r)
        for (int j = 0; j < columns; ++j) B[std::size_t(j) * neq + r] = g_clc.D2[r] != 0.0 ? R[std::size_t(r) * columns + j] : 0.0;
    std::vector<double> ABw(AB.size()), Bw(B.size());
    ClcBrel_Status st;
    int info = 0;
    Run_Against_Anchor(
        state,
        [&] {
            std::memcpy(g_clc.K, K.data(), K.size() * sizeof(double));
            std::memcpy(g_clc.R, R.data(), R.size() * sizeof(double));
            ClcBrel_Band_Solve(&st);
            benchmark::DoNotOptimize(g_clc.R[0]);
        },
        [&] {
            openblas_set_num_threads(1);  // one thread, as the band solver
            std::memcpy(ABw.data(), AB.data(), AB.size() * sizeof(double));
            std::memcpy(Bw.data(), B.data(), B.size() * sizeof(double));
            const char lower = 'L';
            const int kd = w - 1;
            dpbsv_(&lower, &neq, &kd, &columns, ABw.data(), &w, Bw.data(), &neq, &info);
            benchmark::DoNotOptimize(Bw[0]);
        });
    // The two solutions agree (largest difference relative to the largest value).
    double diff = 0, big = 0;
    for (int r = 0; r < neq; ++r)
        for (int j = 0; j < columns; ++j) {
            const double a = g_clc.R[std::size_t(r) * columns + j], b = Bw[std::size_t(j) * neq + r];
            diff = std::max(diff, std::fabs(a - b));
            big = std::max(big, std::fabs(b));
        }
    state.counters["equations"] = neq;
    state.counters["dpbsv_info"] = info;
    state.counters["rel_difference"] = big > 0 ? diff / big : diff;
    ClcBrel_Free_Results();
}

}  // namespace

BENCHMARK(BM_BandSolveAgainstDpbsv)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandSolve)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
