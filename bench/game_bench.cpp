// game_bench: drawing and waiting in a game. Goals: TracerVie of a full grid
// (1131 circles) plus one present of the none backend in at most 0.1 ms; a
// whole game of 21 pictures with JEUVIE_DELAY_SCALE=0.1 spends at most 2 % of
// its wall time on the CPU (waiting sleeps, it never spins).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "regle/grille.h"
#include "jeuvie/jeu.h"
#include "perso/gui_v2/graph.h"
#include "platform/machine/display.h"
#include "platform/graphics.h"

namespace {

using Grille = std::array<int16_t, kCellules>;

double temps_processeur() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// A full grid: every cell a white circle, each picture presented at once.
void BM_TracerVie_and_present(benchmark::State& state) {
    setenv("JEUVIE_VIDEO", "none", 1);
    InitGraph();
    Grille table;
    table.fill(1);
    TracerGrille(table.data());
    for (auto _ : state) {
        TracerVie(table.data());
        platform::display_present_now();
    }
    closegraph();
    state.SetLabel("goal: at most 100 us");
}
BENCHMARK(BM_TracerVie_and_present)->Unit(benchmark::kMicrosecond);

// A blinker lives all twenty generations: 21 pictures of 220 ms each.
void BM_PartieEntiere_DelaisAuDixieme(benchmark::State& state) {
    setenv("JEUVIE_VIDEO", "none", 1);
    setenv("JEUVIE_DELAY_SCALE", "0.1", 1);
    unsetenv("JEUVIE_TRACE");
    double cpu = 0, mur = 0;
    for (auto _ : state) {
        Grille table{};
        table[564] = table[565] = table[566] = 1;
        double cpu0 = temps_processeur();
        auto mur0 = std::chrono::steady_clock::now();
        InitGraph();
        TracerGrille(table.data());
        JeuVie(table.data(), 0);
        cpu += temps_processeur() - cpu0;
        mur += std::chrono::duration<double>(std::chrono::steady_clock::now() - mur0).count();
    }
    state.counters["wall_s"] = mur / state.iterations();
    state.counters["cpu_ms"] = 1000 * cpu / state.iterations();
    state.counters["cpu_percent"] = 100 * cpu / mur;
    state.SetLabel("goal: cpu_percent at most 2");
}
BENCHMARK(BM_PartieEntiere_DelaisAuDixieme)->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
