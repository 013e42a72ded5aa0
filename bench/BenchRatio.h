#pragma once
// A benchmark that times one way of doing a thing against another measured
// once beforehand: each iteration's seconds come from `measure` (below 0
// when it failed), the mean is reported as a ratio to `baseline` under
// `ratioName`, and `eventsPerRun` give an events-per-second rate.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace BenchRatio {

inline void Run(benchmark::State& state, double baseline, const std::function<double()>& measure,
                const char* ratioName, int64_t eventsPerRun, const char* failure)
{
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const double seconds = measure();
        if (seconds < 0 || baseline < 0) {
            state.SkipWithError(failure);
            return;
        }
        total += seconds;
        ++runs;
    }
    if (runs > 0 && baseline > 0)
        state.counters[ratioName] = total / (double)runs / baseline;
    state.counters["events_per_s"] =
        benchmark::Counter((double)eventsPerRun * (double)state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace BenchRatio
