// destin_bench: the cost of a start's fate. Goal: a start analysed to 1000
// generations in at most 0.3 ms (the spaceship, which travels then settles,
// and a crowded grid that stays unresolved run their whole course), with or
// without the populations of its generations.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "regle/destin.h"

namespace {

using Grille = std::array<int16_t, kCellules>;

Grille grille(std::initializer_list<int> cellules) {
    Grille g{};
    for (int c : cellules) g[c] = 1;
    return g;
}

// About a third of the cells live, spread by a fixed linear congruential sequence.
Grille grille_chargee() {
    Grille g;
    uint32_t x = 12345;
    for (int16_t& c : g) {
        x = x * 1103515245u + 12345u;
        c = static_cast<int16_t>((x >> 16) % 3 == 0);
    }
    return g;
}

void mesurer(benchmark::State& state, const Grille& g) {
    int32_t generations = 0;
    for (auto _ : state) {
        Destin d = CalculerDestin(g.data(), kLimiteDestin);
        generations = d.fin == Fin::periodique ? d.generation + d.periode : d.generation;
        benchmark::DoNotOptimize(d);
    }
    state.counters["generations"] = generations;
    state.SetLabel("goal: at most 0.3 ms a start to 1000 generations");
}

void BM_Destin_Vaisseau(benchmark::State& state) {
    mesurer(state, grille({484, 485, 487, 523, 525, 564, 565, 566, 602}));
}
BENCHMARK(BM_Destin_Vaisseau);

void BM_Destin_Periode22(benchmark::State& state) {
    mesurer(state, grille({409, 447, 448, 487, 526, 565, 604, 605, 643}));
}
BENCHMARK(BM_Destin_Periode22);

// The worst case: the whole limit run, every generation filed.
void BM_Destin_GrilleChargee1000(benchmark::State& state) {
    Grille g = grille_chargee();
    mesurer(state, g);
}
BENCHMARK(BM_Destin_GrilleChargee1000);

// The same with every generation's population kept, as the editor's curve
// asks it: the same goal.
void BM_Destin_GrilleChargee1000_Populations(benchmark::State& state) {
    Grille g = grille_chargee();
    std::vector<int16_t> populations;
    for (auto _ : state) {
        Destin d = CalculerDestin(g.data(), populations, kLimiteDestin);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(populations.data());
    }
    state.counters["generations"] = double(populations.size());
    state.SetLabel("goal: at most 0.3 ms a start to 1000 generations");
}
BENCHMARK(BM_Destin_GrilleChargee1000_Populations);

}  // namespace
