#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace morvek::bench {

template <typename Work>
double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `measured` and `baseline` alternately, each returning the seconds of its timed part
// (preparations stay out); the ratio of their totals is the figure, reported as "ratio".
template <typename Measured, typename Baseline>
void MeasureRatio(benchmark::State& state, Measured measured, Baseline baseline) {
    double measuredTotal = 0;
    double baselineTotal = 0;
    for (auto _ : state) {
        baselineTotal += baseline();
        const double seconds = measured();
        measuredTotal += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = baselineTotal > 0 ? measuredTotal / baselineTotal : 0;
    state.counters["baseline_ms"] =
        1000 * baselineTotal /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

} // namespace morvek::bench
