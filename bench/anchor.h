// Timing of a figure against its anchor in the same run: every iteration
// runs the anchor and then the subject, each timed on its own, so that a
// loaded machine slows both alike.  The iteration time is the subject's;
// the counters give the anchor's time and the ratio subject / anchor, of
// the fastest iterations ("ratio") and of the totals ("ratio_mean").
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

template <class Subject, class Anchor>
void Run_Against_Anchor(benchmark::State& state, Subject&& subject, Anchor&& anchor)
{
    using Clock = std::chrono::steady_clock;
    double best_s = std::numeric_limits<double>::max(), best_a = best_s, sum_s = 0, sum_a = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        anchor();
        const auto t1 = Clock::now();
        subject();
        const auto t2 = Clock::now();
        const double a = std::chrono::duration<double>(t1 - t0).count();
        const double s = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(s);
        best_s = std::min(best_s, s);
        best_a = std::min(best_a, a);
        sum_s += s;
        sum_a += a;
    }
    state.counters["anchor_ms"] = 1e3 * best_a;
    state.counters["subject_ms"] = 1e3 * best_s;
    state.counters["ratio"] = best_a > 0 ? best_s / best_a : 0.0;
    state.counters["ratio_mean"] = sum_a > 0 ? sum_s / sum_a : 0.0;
}
