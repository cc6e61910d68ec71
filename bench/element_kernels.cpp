// The element's fixed-size 14 x 14 loops against the shared kernels that do
// the same work with run-time sizes (fekernel.h).  Each figure runs the
// element's loop as the anchor and the kernel as the subject on the same
// data, so the "ratio" counter is kernel time / loop time.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "anchor.h"
#include "brelcalc/fekernel.h"

namespace {

constexpr int kN = 14;
constexpr int kReps = 20000;

// The element's product of a symmetric stiffness with a vector (rows summed
// in order, sizes known to the compiler), as in plncalc_elem.cpp.
__attribute__((noinline)) void loop_mat_vec(const double* __restrict K, const double* __restrict u,
                                            double* __restrict out)
{
    double acc[kN] = {};
    for (int k = 0; k < kN; ++k) {
        const double uk = u[k];
        const double* __restrict row = K + k * kN;
        for (int i = 0; i < kN; ++i) acc[i] += row[i] * uk;
    }
    std::memcpy(out, acc, sizeof acc);
}

// The element's K := M K M^T, as in plncalc_elem.cpp.
__attribute__((noinline)) void loop_congruence(const double* M, double* K)
{
    double KM[kN * kN];
    for (int i = 0; i < kN; ++i)
        for (int j = 0; j < kN; ++j) {
            double sum = 0;
            for (int k = 0; k < kN; ++k) sum += K[i * kN + k] * M[j * kN + k];
            KM[i * kN + j] = sum;
        }
    for (int i = 0; i < kN; ++i)
        for (int j = 0; j < kN; ++j) {
            double sum = 0;
            for (int k = 0; k < kN; ++k) sum += M[i * kN + k] * KM[k * kN + j];
            K[i * kN + j] = sum;
        }
}

struct Data {
    double K[kN * kN], M[kN * kN], u[kN], out[kN];
    Data()
    {
        std::mt19937 rng(5);
        std::uniform_real_distribution<double> d(-1.0, 1.0);
        for (double& x : K) x = d(rng);
        for (double& x : M) x = d(rng);
        for (double& x : u) x = d(rng);
    }
};

void BM_MatVec14_KernelAgainstLoop(benchmark::State& state)
{
    Data a;
    Run_Against_Anchor(
        state,
        [&] {
            for (int r = 0; r < kReps; ++r) {
                Mat_Vec_Square(a.K, kN, a.u, a.out, kN);
                benchmark::DoNotOptimize(a.out);
            }
        },
        [&] {
            for (int r = 0; r < kReps; ++r) {
                loop_mat_vec(a.K, a.u, a.out);
                benchmark::DoNotOptimize(a.out);
            }
        });
}
BENCHMARK(BM_MatVec14_KernelAgainstLoop)->UseManualTime()->Repetitions(9)->Iterations(50);

void BM_Congruence14_KernelAgainstLoop(benchmark::State& state)
{
    Data a;
    double K[kN * kN], C[kN * kN], tmp[kN];
    Run_Against_Anchor(
        state,
        [&] {
            for (int r = 0; r < kReps / 10; ++r) {
                std::memcpy(K, a.K, sizeof K);
                Congruence(a.M, kN, K, C, kN, tmp);
                Copy_Vector(C, K, kN * kN);
                benchmark::DoNotOptimize(K);
            }
        },
        [&] {
            for (int r = 0; r < kReps / 10; ++r) {
                std::memcpy(K, a.K, sizeof K);
                loop_congruence(a.M, K);
                benchmark::DoNotOptimize(K);
            }
        });
}
BENCHMARK(BM_Congruence14_KernelAgainstLoop)->UseManualTime()->Repetitions(9)->Iterations(50);

}  // namespace
