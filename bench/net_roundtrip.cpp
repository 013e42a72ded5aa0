// An "echo" round trip through the connected net client and the test
// server (queue, numbered frame, acknowledgement, dispatch to a listener),
// beside the same frame bytes echoed over a bare netlib WebSocket to the
// same server in the same run; "ratio" is client speed over bare speed.
#include "EchoBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EchoRoundTrip(benchmark::State& state) {
    EchoBench::Totals totals;
    if (!EchoBench::Run(state, totals))
        return;
    state.counters["client_echoes_per_s"] = double(totals.echoes) / totals.clientSeconds;
    state.counters["bare_echoes_per_s"] = double(totals.echoes) / totals.bareSeconds;
    state.counters["ratio"] = totals.bareSeconds / totals.clientSeconds;
}
BENCHMARK(BM_EchoRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
