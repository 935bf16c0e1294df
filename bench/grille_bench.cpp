// grille_bench: the cost of one generation. Goals: EtendreVie on a busy grid,
// packing into rows of bits and unpacking included, in at most 0.5 us, and at
// least 20 times faster than the reference program bgolly stepping the same
// grid with the game's rule on its bounded 39 x 29 plane, measured here side
// by side (skipped where bgolly is missing).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "regle/formats/formats.h"
#include "regle/grille.h"

extern char** environ;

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

// --- bgolly beside EtendreVie -------------------------------------------------------

using Horloge = std::chrono::steady_clock;

// Seconds one bgolly run of that many generations of the file takes, its
// output thrown away; negative when it could not run.
double duree_bgolly(const std::string& fichier, long generations) {
    std::string m = std::to_string(generations);
    const char* argv[] = {"bgolly", "-q", "-q", "-m", m.c_str(), fichier.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Horloge::time_point debut = Horloge::now();
    pid_t pid;
    int erreur = posix_spawnp(&pid, "bgolly", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    int statut = 0;
    if (erreur != 0 || waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) ||
        WEXITSTATUS(statut) != 0)
        return -1;
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// Seconds of one EtendreVie on the grid, from many in a row.
double duree_etendre(const Grille& table) {
    constexpr int kFois = 200000;
    Grille dest{};
    Horloge::time_point debut = Horloge::now();
    for (int i = 0; i < kFois; ++i) {
        EtendreVie(table.data(), dest.data());
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Horloge::now() - debut).count() / kFois;
}

// One bgolly generation: a run of range(0) generations less a run of none
// (its start-up), divided by range(0). The counters give EtendreVie's time
// measured in the same run and how many times faster it is.
void BM_Bgolly_MemeGrille(benchmark::State& state) {
    char fichier[] = "/tmp/jeuvie_bench_XXXXXX";
    int fd = mkstemp(fichier);
    Grille table = grille_chargee();
    std::string rle = EcrireRle(table.data());
    bool ecrit = fd >= 0 && write(fd, rle.data(), rle.size()) == static_cast<ssize_t>(rle.size());
    if (fd >= 0) close(fd);
    if (!ecrit || duree_bgolly(fichier, 0) < 0) {
        if (fd >= 0) unlink(fichier);
        state.SkipWithError("bgolly is missing (Debian package golly)");
        return;
    }
    double bgolly = 0;
    for (auto _ : state) {
        double t = (duree_bgolly(fichier, state.range(0)) - duree_bgolly(fichier, 0)) /
                   static_cast<double>(state.range(0));
        state.SetIterationTime(t);
        bgolly += t;
    }
    unlink(fichier);
    bgolly /= static_cast<double>(state.iterations());
    double nous = duree_etendre(table);
    state.counters["EtendreVie_ns"] = nous * 1e9;
    state.counters["fois_plus_rapide"] = bgolly / nous;
    state.SetLabel("bgolly B345678/S2:P39,29; goal: EtendreVie at least 20 times faster");
}
BENCHMARK(BM_Bgolly_MemeGrille)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kNanosecond);

}  // namespace
