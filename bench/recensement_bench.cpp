// recensement_bench: the census's two runs, on 8 threads, each beside what
// stepping the generations the census stands for would take at a plain AVX2
// kernel's speed, measured in the same run on the census's boards. Goals: every
// start the seeding can build (70 376 000, whose runs step 857 171 591
// generations one by one) in at most that stepping's CPU time; every seed's
// game (65 536 starts, 392 982 generations) in at most ten times it, plus 10 ms.
// The counters: cpu_s, the census's CPU time on all threads; pas_s, that
// stepping's; ratio, the first over the goal (at most 1).
// The step's speed is the plain AVX2 kernel's (reference_avx2.h), the rule
// library's GenerationBits where the CPU lacks AVX2.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "recensement.h"
#include "regle/bits.h"
#include "regle/graine.h"
#include "reference_avx2.h"

namespace {

constexpr double kGenerationsToutes = 857171591;  // the runs' generations, the start's own counted apart
constexpr double kGenerationsGraines = 392982;

double cpu_secondes() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// One generation of the yardstick: the plain AVX2 kernel where the CPU has
// it, else the rule library's own step.
void pas_de_reference(Plateau& a, Plateau& b) {
    if (reference_disponible())
        reference_avx2(a, b);
    else
        GenerationBits(a.l, b.l);
}

// Seconds a generation of the yardstick, on the seeds' starts and the 24
// generations after each: the boards the census steps.
double secondes_par_generation() {
    std::vector<Plateau> plateaux(4096);
    for (size_t i = 0; i < plateaux.size(); ++i) DepartDeGraineBits(int64_t(i), plateaux[i].l);
    uint64_t pas = 0;
    auto debut = std::chrono::steady_clock::now();
    double duree = 0;
    while (duree < 0.2) {
        for (Plateau& p : plateaux) {
            Plateau a = p, b;
            for (int t = 0; t < 12; ++t) {
                pas_de_reference(a, b);
                pas_de_reference(b, a);
            }
            benchmark::DoNotOptimize(a);
            pas += 24;
        }
        duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    return duree / double(pas);
}

void recenser(benchmark::State& state, bool toutes) {
    Demande d;
    d.toutes = toutes;
    d.fils = 8;
    uint64_t departs = 0;
    double cpu = 0;
    for (auto _ : state) {
        double avant = cpu_secondes();
        Recensement r = Recenser(d, nullptr);
        cpu += cpu_secondes() - avant;
        departs = r.bilan.total;
        benchmark::DoNotOptimize(r);
    }
    double pas = secondes_par_generation() * (toutes ? kGenerationsToutes : kGenerationsGraines);
    double but = toutes ? pas : 10 * pas + 0.010;
    cpu /= double(state.iterations());
    state.counters["departs"] = double(departs);
    state.counters["cpu_s"] = cpu;
    state.counters["pas_s"] = pas;
    state.counters["ratio"] = cpu / but;
}

void BM_Recensement_Graines(benchmark::State& state) {
    recenser(state, false);
    state.SetLabel("goal: ratio <= 1 (CPU <= 10 x the kernel's 392 982 generations + 10 ms)");
}
BENCHMARK(BM_Recensement_Graines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Recensement_Toutes(benchmark::State& state) {
    recenser(state, true);
    state.SetLabel("goal: ratio <= 1 (CPU <= the kernel's 857 171 591 generations)");
}
BENCHMARK(BM_Recensement_Toutes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
