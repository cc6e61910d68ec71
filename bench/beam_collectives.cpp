// The beam element in the engine: a 25-span continuous beam (6 m spans, 1 m
// elements, u, v, w, phi_x, phi_y, phi_z, theta), 50 load cases solved at
// once, then 500 load collectives of second order, one after the other.  The
// section values come from a small stand-in of the beam model.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "anchor.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrel_intern.h"
#include "brelcalc/plncalc.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

void clcbrel_clear_equations();

namespace {

constexpr int kSpans = 25;
constexpr double kSpan = 6.0;
constexpr int kCases = 50;
constexpr int kCollectives = 500;

struct Section {
    int dummy = 0;
};
struct Support {
    double k[11] = {};
};

int material(void*, Fe_MaterialValues* m)
{
    *m = {0, 2.1e8, 8.1e7, 1.2e-5, 1.1};
    return 1;
}

// An HEB 300: A 149 cm2, Iy 25170 cm4, Iz 8560 cm4, IT 185 cm4, Iw 1688000 cm6.
int value_at(void*, double, int, Fe_CrossSectionValues* v)
{
    *v = Fe_CrossSectionValues{};
    v->A = 149.0;
    v->Iy = v->I1 = 25170.0;
    v->Iz = v->I2 = 8560.0;
    v->IT = 185.0;
    v->CM = v->Iomega = 1688000.0;
    return 1;
}

long g_passes = 0;
void count_passes(int passes, int)
{
    g_passes += passes + 1;
}

int node_stiffness(ClcBrel_SectionData* s, double* vec, double* K)
{
    const auto* sp = static_cast<const Support*>(s->bound_cond);
    const int d = ClcBrel_Dofs_Per_Node();
    for (int p = 0; p < d; ++p) vec[p] = sp->k[ClcBrel_Dof_Component(p)];
    return Fe_Node_Stiffness(s, CLCBREL_NODE_VECTOR, vec, K);
}

struct Model {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    std::vector<Lastfall*> cases;
    std::vector<Lastkollektiv*> collectives;
    Section sec;
    Support first, other;

    Model()
    {
        Einwirkung* g = Add_New_Einwirkung(set, 0, 1, 0, 1, 1, "G", 0, nullptr);
        Einwirkung* q = Add_New_Einwirkung(set, 1, 2, 0, 2, 2, "Q", 0, nullptr);
        for (int j = 0; j < kCases; ++j)
            cases.push_back(Add_New_Lastfall(j < 5 ? g : q, 0, j + 1, j + 1, "LF", 0, nullptr,
                                             nullptr));
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> f(0.0, 1.5);
        for (int k = 0; k < kCollectives; ++k) {
            Lastkollektiv* lk = Create_Lastkollektiv(0, k + 1, k + 1, "LK");
            for (int j = 0; j < kCases; ++j)
                if (j < 5 || rng() % 4 == 0) Add_LastkollektivTerm(lk, 2, cases[j], f(rng), 1.0);
            collectives.push_back(lk);
        }
        first.k[0] = first.k[1] = first.k[2] = first.k[3] = -1;
        other.k[1] = other.k[2] = other.k[3] = -1;
    }
    ~Model()
    {
        for (Lastkollektiv* lk : collectives) Free_Lastkollektiv(lk);
        Free_Einwirkungsgruppe(set);
    }

    void define()
    {
        static const Fe_Model_Services services = {material, value_at, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr};
        Fe_Set_Model_Services(&services);
        ClcBrel_Callbacks cb = Fe_Element_Callbacks();
        cb.node_stiffness = node_stiffness;
        cb.solution_end = count_passes;
        Fe_Init_Element(0x1B, kSpans * kSpan, &cb);
        Fe_Subdivision_Parameters sub{1.0, 1.0, 1.0, 0.5, 1.0};
        Fe_Set_Subdivision_Parameters(&sub);
        for (int i = 0; i < kSpans; ++i) Fe_Define_Section(i * kSpan, (i + 1) * kSpan, &sec);
        for (int i = 0; i <= kSpans; ++i) ClcBrel_DefineBoundCond(i * kSpan, i ? &other : &first);
        for (int j = 0; j < kCases; ++j) {
            double v[11] = {};
            const int span = j % kSpans;
            if (j < 5) {
                v[2] = 5.0 + j;
                Fe_Define_Line_Load(cases[j], 0.0, kSpans * kSpan, v, nullptr, v, nullptr);
            } else if (j < 10) {
                v[0] = -200.0 * (j - 4);  // compression from the free end
                Fe_Define_Point_Force(cases[j], kSpans * kSpan, 2, v, nullptr);
            } else {
                v[2] = 10.0 + j % 7;
                v[1] = 1.0;
                v[3] = 0.5;
                Fe_Define_Line_Load(cases[j], span * kSpan, (span + 1) * kSpan, v, nullptr, v,
                                    nullptr);
            }
        }
    }
};

void BM_BeamCollectives(benchmark::State& state)
{
    Model m;
    ClcBrel_Set_Iteration_Parameter(1);
    int equations = 0;
    g_passes = 0;
    for (auto _ : state) {
        m.define();
        Check_System_and_Loadcases(5);
        ClcBrel_Prepare_Single(0.5);
        for (Lastkollektiv* lk : m.collectives) {
            ClcBrel_Solve_Lastkollektiv(lk);
        }
        ClcBrel_End_Lastkollektive();
        ClcBrel_Calc_Loadcases(0.5);
        benchmark::DoNotOptimize(ClcBrel_Count_PointResults());
        equations = ClcBrel_Count_Equations();
        ClcBrel_Free_Sections();
    }
    state.counters["collectives"] = kCollectives;
    state.counters["equations"] = equations;
    state.counters["passes/collective"] =
        (double)g_passes / ((double)state.iterations() * (kCollectives + 1));
}
BENCHMARK(BM_BeamCollectives)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same run against its floor: one factorisation and solution of the
// collective's band (one right-hand side) for every pass the run made.
void BM_BeamCollectivesAgainstBandSolves(benchmark::State& state)
{
    Model m;
    ClcBrel_Set_Iteration_Parameter(1);
    long passes = 0;
    std::vector<double> K, R;
    auto run = [&] {
        g_passes = 0;
        m.define();
        Check_System_and_Loadcases(5);
        ClcBrel_Prepare_Single(0.5);
        if (K.empty()) {
            // The band of the first collective's first pass, kept for the floor.
            clcbrel_clear_equations();
            ClcBrel_Assemble_Stiffness();
            ClcBrel_Assemble_Loads(0);
            K.assign(g_clc.K, g_clc.K + std::size_t(g_clc.neq) * g_clc.width);
            R.assign(g_clc.R, g_clc.R + std::size_t(g_clc.neq) * g_clc.ncols);
        }
        for (Lastkollektiv* lk : m.collectives) ClcBrel_Solve_Lastkollektiv(lk);
        ClcBrel_End_Lastkollektive();
        ClcBrel_Calc_Loadcases(0.5);
        benchmark::DoNotOptimize(ClcBrel_Count_PointResults());
        passes = g_passes;
        ClcBrel_Free_Sections();
    };
    run();  // the passes of one run, and the band
    const int neq = int(K.size()) / 14;
    std::vector<double> D1(static_cast<std::size_t>(neq)), D2(static_cast<std::size_t>(neq));
    for (int r = 0; r < neq; ++r) D1[std::size_t(r)] = D2[std::size_t(r)] = std::fabs(K[std::size_t(r) * 14]);
    double mx = 0;
    for (double v : D1) mx = std::max(mx, v);
    std::vector<double> Kw(K.size()), Rw(R.size());
    auto floor = [&] {
        ClcBrel_Status st;
        for (long p = 0; p < passes; ++p) {
            std::memcpy(Kw.data(), K.data(), K.size() * sizeof(double));
            std::memcpy(Rw.data(), R.data(), R.size() * sizeof(double));
            // The solver works on the engine's arrays: point them at the copies
            // (the engine is idle between runs; the next run sets them anew).
            g_clc.K = Kw.data();
            g_clc.R = Rw.data();
            g_clc.D1 = D1.data();
            g_clc.D2 = D2.data();
            g_clc.neq = neq;
            g_clc.width = 14;
            g_clc.ncols = 1;
            g_clc.threshold = 1e-9 * mx;
            ClcBrel_Band_Solve(&st);
            benchmark::DoNotOptimize(Rw[0]);
        }
        g_clc.K = g_clc.R = g_clc.D1 = g_clc.D2 = nullptr;
        g_clc.neq = g_clc.ncols = 0;
    };
    Run_Against_Anchor(state, run, floor);
    state.counters["passes"] = double(passes);
    state.counters["equations"] = neq;
}
BENCHMARK(BM_BeamCollectivesAgainstBandSolves)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
