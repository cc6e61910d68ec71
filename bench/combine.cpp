// Combination benchmark: the envelope of one check with 1,000 load
// collectives, each the factored sum of 100 load cases, over 2,000 result
// points with 11 components per point.  The anchor is the same envelope
// written out plainly: one dgemm of the collective factors (1,000 x 100)
// with the load-case results (100 x 22,000), then the min/max with the
// index of the governing collective and the associated rows.
#include "anchor.h"
#include "kalkextr/combine/loadcomb.h"
#include "kalkextr/combine/loadcomb_product.h"
#include "kalkextr/model/loadnchw.h"

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <map>
#include <vector>

namespace {

constexpr int kCases = 100;
constexpr int kCollectives = 1000;
constexpr int kPoints = 2000;
constexpr int kComponents = 11;

struct Results {
    std::map<const Lastfall*, std::vector<double>> values;
    static int deliver(Lastfall* lf, void* user, ResultMatrix* out)
    {
        auto* self = static_cast<Results*>(user);
        auto it = self->values.find(lf);
        if (it == self->values.end()) return 0;
        *out = ResultMatrix{it->second.data(), kPoints, kComponents, kComponents};
        return 1;
    }
};

struct Model {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* checks = Create_Nachweisgruppe_Empty();
    Nachweis* check = nullptr;
    Results results;
    std::vector<double> F;  // collectives x cases
    std::vector<double> S;  // cases x points * components

    Model()
    {
        unsigned seed = 12345;
        auto next = [&seed]() {
            seed = seed * 1103515245u + 12345u;
            return double((seed >> 8) & 0xFFFF) / 65536.0 - 0.5;
        };
        std::vector<Lastfall*> cases;
        for (int a = 0; a < 10; ++a) {
            Einwirkung* e = Add_New_Einwirkung(set, a == 0 ? 0 : 1, a == 0 ? 1 : 2, 1, a + 1, a + 1, "E", 0, nullptr);
            for (int i = 0; i < kCases / 10; ++i) {
                const int n = a * 10 + i + 1;
                Lastfall* lf = Add_New_Lastfall(e, 1, n, n, "L", 0, nullptr, nullptr);
                std::vector<double> v(size_t(kPoints) * kComponents);
                for (double& x : v) x = 100.0 * next();
                S.insert(S.end(), v.begin(), v.end());
                results.values[lf] = std::move(v);
                cases.push_back(lf);
            }
        }
        check = Create_Nachweis_in_Gruppe(checks, 0, 1, 1, "N", 0, nullptr);
        for (int k = 0; k < kCollectives; ++k) {
            Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 2, k + 1, k + 1, "K");
            for (Lastfall* lf : cases) {
                const double f = 1.0 + next();
                Add_LastkollektivTerm(lk, TERM_LASTFALL, lf, f, 1.0);
                F.push_back(f);
            }
        }
    }
    ~Model()
    {
        Free_Nachweisgruppe(checks);
        Free_Einwirkungsgruppe(set);
    }
};

void BM_CheckEnvelopeOfLoadCollectives(benchmark::State& state)
{
    Model m;
    for (auto _ : state) {
        ExtremierungResultRequest r{};
        r.lastfall_result = Results::deliver;
        r.user = &m.results;
        r.result = ResultMatrixPair{nullptr, kPoints, kComponents, 0, 0, 0};
        if (!Calc_Nachweis_Envelope(m.check, &r, 2)) state.SkipWithError("combination failed");
        benchmark::DoNotOptimize(r.result.data[0]);
        Free_Combination_Buffer(r.result.data);
    }
    state.counters["collectives"] = kCollectives;
    state.counters["cases"] = kCases;
}

// The plain envelope: the whole product at once, then the scan.
struct PlainEnvelope {
    static constexpr int N = kPoints * kComponents;
    std::vector<double> out = std::vector<double>(size_t(kCollectives) * N);
    std::vector<double> mx = std::vector<double>(N), mn = std::vector<double>(N);
    std::vector<int> imx = std::vector<int>(N), imn = std::vector<int>(N);
    std::vector<double> pair = std::vector<double>(size_t(kPoints) * 2 * kComponents * kComponents);

    void run(const Model& m)
    {
        cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, kCollectives, N, kCases, 1.0, m.F.data(), kCases,
                    m.S.data(), N, 0.0, out.data(), N);
        for (int j = 0; j < N; ++j) {
            mx[j] = mn[j] = out[j];
            imx[j] = imn[j] = 0;
        }
        for (int k = 1; k < kCollectives; ++k) {
            const double* v = out.data() + size_t(k) * N;
            for (int j = 0; j < N; ++j) {
                if (v[j] > mx[j]) {
                    mx[j] = v[j];
                    imx[j] = k;
                }
                if (v[j] < mn[j]) {
                    mn[j] = v[j];
                    imn[j] = k;
                }
            }
        }
        constexpr int C = kComponents;
        for (int p = 0; p < kPoints; ++p) {
            double* row = pair.data() + size_t(p) * 2 * C * C;
            for (int c = 0; c < C; ++c) {
                const int j = p * C + c;
                std::copy_n(out.data() + size_t(imn[j]) * N + size_t(p) * C, C, row + c * C);
                std::copy_n(out.data() + size_t(imx[j]) * N + size_t(p) * C, C, row + C * C + c * C);
            }
        }
        benchmark::DoNotOptimize(pair.data());
    }
};

// Arguments: BLAS threads of the anchor (0: one per processor) and the path
// (1 the product, which runs its blocks in one thread; 0 the
// collective-by-collective loop).
void BM_EnvelopeAgainstPlainDgemm(benchmark::State& state)
{
    const int threads = int(state.range(0));
    Model m;
    PlainEnvelope plain;
    const int blas_threads = threads > 0 ? threads : openblas_get_num_procs();
    Set_Combination_Product(int(state.range(1)));
    Run_Against_Anchor(
        state,
        [&] {
            ExtremierungResultRequest r{};
            r.lastfall_result = Results::deliver;
            r.user = &m.results;
            r.result = ResultMatrixPair{nullptr, kPoints, kComponents, 0, 0, 0};
            if (!Calc_Nachweis_Envelope(m.check, &r, 2)) state.SkipWithError("combination failed");
            benchmark::DoNotOptimize(r.result.data[0]);
            Free_Combination_Buffer(r.result.data);
        },
        [&] {
            openblas_set_num_threads(blas_threads);
            plain.run(m);
        });
    Set_Combination_Product(1);
    state.counters["anchor_threads"] = blas_threads;
}

}  // namespace

BENCHMARK(BM_CheckEnvelopeOfLoadCollectives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnvelopeAgainstPlainDgemm)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->ArgNames({"threads", "product"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
