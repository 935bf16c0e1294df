// recensement_bench: the census's two runs, on 8 threads. Goals: every seed's
// game (65 536 starts, each seeded by the rule library as the game seeds it)
// in at most 0.2 s, and every start the seeding can build (70 376 000) in at
// most 60 s, run once.
#include <benchmark/benchmark.h>

#include "recensement.h"

namespace {

void recenser(benchmark::State& state, bool toutes) {
    Demande d;
    d.toutes = toutes;
    d.fils = 8;
    uint64_t departs = 0;
    for (auto _ : state) {
        Recensement r = Recenser(d, nullptr);
        departs = r.bilan.total;
        benchmark::DoNotOptimize(r);
    }
    state.counters["departs"] = double(departs);
    state.counters["departs/s"] =
        benchmark::Counter(double(departs) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Recensement_Graines(benchmark::State& state) {
    recenser(state, false);
    state.SetLabel("goal: at most 0.2 s, 8 threads");
}
BENCHMARK(BM_Recensement_Graines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Recensement_Toutes(benchmark::State& state) {
    recenser(state, true);
    state.SetLabel("goal: at most 60 s, 8 threads");
}
BENCHMARK(BM_Recensement_Toutes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
