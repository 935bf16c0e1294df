// grille_bench: the cost of one generation. Goals: EtendreVie on a busy grid,
// packing into rows of bits and unpacking included, in at most 0.5 us, and at
// least 20 times faster than the reference program bgolly stepping the same
// grid with the game's rule on its bounded 39 x 29 plane, measured here side
// by side (skipped where bgolly is missing). Beside a plain AVX2 kernel
// measured in the same run (skipped where the CPU lacks AVX2): the bit step
// GenerationBits of the chosen kernel within 1.5 times its time, EtendreVie
// within 3 times; each kernel's step is shown as a ratio to it too.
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

#include "regle/bits.h"
#include "regle/formats/formats.h"
#include "regle/grille.h"
#include "regle/noyaux.h"
#include "reference_avx2.h"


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

// --- the plain AVX2 kernel beside ours -----------------------------------------------

using Horloge = std::chrono::steady_clock;

Plateau plateau_charge() {
    Grille g = grille_chargee();
    Plateau p;
    PaquerBits(g.data(), p.l);
    return p;
}

// Seconds of one call of pas, from fois in a row, the best of five runs so
// that a preempted run does not count.
template <class F>
double duree(F pas, int fois = 200000) {
    double meilleure = 1e9;
    for (int essai = 0; essai < 5; ++essai) {
        Horloge::time_point debut = Horloge::now();
        for (int i = 0; i < fois; ++i) {
            pas();
            benchmark::ClobberMemory();
        }
        double t = std::chrono::duration<double>(Horloge::now() - debut).count() / fois;
        if (t < meilleure) meilleure = t;
    }
    return meilleure;
}

double duree_reference() {
    Plateau avant = plateau_charge(), apres;
    return duree([&] { reference_avx2(avant, apres); });
}

// The reference's own time, and the check that it steps as the rule does.
void BM_ReferenceAvx2(benchmark::State& state) {
    if (!reference_disponible()) {
        state.SkipWithError("the CPU lacks AVX2");
        return;
    }
    Plateau avant = plateau_charge(), apres, attendu;
    GenerationBits(avant.l, attendu.l);
    reference_avx2(avant, apres);
    for (int r = 0; r < 32; ++r)
        if (apres.l[r] != attendu.l[r]) {
            state.SkipWithError("the reference does not follow the rule");
            return;
        }
    for (auto _ : state) {
        reference_avx2(avant, apres);
        benchmark::ClobberMemory();
    }
    state.SetLabel("the plain AVX2 kernel, 8 vectors of 4 rows, saturating counters");
}
BENCHMARK(BM_ReferenceAvx2);

// Each kernel's GenerationBits on the busy grid; fois_la_reference is its
// time over the reference's, both measured here.
void BM_GenerationBits(benchmark::State& state) {
    Noyau n = kNoyaux[state.range(0)];
    if (!NoyauDisponible(n)) {
        state.SkipWithError("kernel not run by this CPU");
        return;
    }
    Plateau avant = plateau_charge(), apres;
    for (auto _ : state) {
        GenerationBitsPar(n, avant.l, apres.l);
        benchmark::ClobberMemory();
    }
    double nous = duree([&] { GenerationBitsPar(n, avant.l, apres.l); });
    if (reference_disponible()) state.counters["fois_la_reference"] = nous / duree_reference();
    state.SetLabel(std::string(NomNoyau(n)) +
                   (n == NoyauChoisi() ? " (chosen); goal: at most 1.5 x the reference" : ""));
}
BENCHMARK(BM_GenerationBits)->DenseRange(0, 2);

// A thousand generations at once, the rows kept in registers; the time and
// the ratio are a generation's.
void BM_GenerationsBits_Mille(benchmark::State& state) {
    constexpr int32_t kMille = 1000;
    Plateau avant = plateau_charge(), apres;
    for (auto _ : state) {
        GenerationsBits(avant.l, apres.l, kMille);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMille);
    double meilleure = duree([&] { GenerationsBits(avant.l, apres.l, kMille); }, 2000) / kMille;
    state.counters["ns_la_generation"] = meilleure * 1e9;
    if (reference_disponible()) state.counters["fois_la_reference"] = meilleure / duree_reference();
    state.SetLabel(NomNoyau(NoyauChoisi()));
}
BENCHMARK(BM_GenerationsBits_Mille)->Unit(benchmark::kMicrosecond);

// EtendreVie, packing and unpacking the game's grid included, beside the
// reference's bare step.
void BM_EtendreVie_FoisLaReference(benchmark::State& state) {
    Grille table = grille_chargee(), dest{};
    for (auto _ : state) {
        EtendreVie(table.data(), dest.data());
        benchmark::ClobberMemory();
    }
    double nous = duree([&] { EtendreVie(table.data(), dest.data()); });
    if (reference_disponible()) state.counters["fois_la_reference"] = nous / duree_reference();
    state.SetLabel("goal: at most 3 x the reference");
}
BENCHMARK(BM_EtendreVie_FoisLaReference);

// --- bgolly beside EtendreVie -------------------------------------------------------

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
