// grille_bench: the cost of one generation. Goal: EtendreVie on a busy grid,
// packing into rows of bits and unpacking included, in at most 0.5 us.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "jeuvie/grille.h"

namespace {

using Grille = std::array<int16_t, kCellules>;

// About half the cells live, spread by a fixed linear congruential sequence.
Grille grille_chargee() {
    Grille g;
    uint32_t x = 12345;
    for (int16_t& c : g) {
        x = x * 1103515245u + 12345u;
        c = static_cast<int16_t>((x >> 16) & 1);
    }
    return g;
}

void BM_EtendreVie_GrilleChargee(benchmark::State& state) {
    Grille table = grille_chargee(), dest{};
    for (auto _ : state) {
        EtendreVie(table.data(), dest.data());
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("goal: at most 0.5 us a generation");
}
BENCHMARK(BM_EtendreVie_GrilleChargee);

// A whole run of generations, each copied back as the game does.
void BM_Generation_EtendrePuisCopier(benchmark::State& state) {
    Grille table = grille_chargee(), dest{};
    for (auto _ : state) {
        EtendreVie(table.data(), dest.data());
        CopieVie(table.data(), dest.data());
        if (MortVie(table.data())) table = grille_chargee();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Generation_EtendrePuisCopier);

}  // namespace
