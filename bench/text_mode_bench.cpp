// text_mode_bench: the window console's costs. Presenting a full text screen
// (rendering its 2000 cells into the picture and handing it to the backend)
// must stay under 1 ms; a typed key must be on screen within one frame
// (16 ms): taken, echoed, rendered and presented. Both on the null backend,
// so they measure our own work, not a window system's. The idle cost at the
// menu in a real window is bench/window_idle.sh's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/machine/console_choice.h"
#include "platform/machine/machine.h"
#include "platform/machine/text_mode.h"
#include "platform/testing.h"
#include "platform/machine/display.h"

namespace {

void window_console() {
    setenv("JEUVIE_VIDEO", "none", 1);
    if (!std::freopen("/dev/null", "r", stdin)) std::abort();
    platform::console_set_window(true);
    if (!platform::text_console_ready()) std::abort();
}

void full_screen() {
    platform::text_mode_reset();
    for (int i = 0; i < 80 * 25 - 1; ++i) {
        char c[2] = {char(33 + i % 94), 0};
        platform::console_write(c);
    }
}

void BM_PresentFullTextScreen(benchmark::State& state) {
    window_console();
    full_screen();
    for (auto _ : state) {
        platform::text_screen().put('\b');  // one change, so the whole screen is rendered again
        platform::text_screen().put('x');
        platform::text_changed();
        platform::display_present_now();
    }
}
BENCHMARK(BM_PresentFullTextScreen)->Unit(benchmark::kMillisecond);

// A key and Enter taken from the queue and echoed, then the picture presented,
// as the line read does as soon as the queue is empty.
void BM_TypedKeyOnScreen(benchmark::State& state) {
    window_console();
    full_screen();
    for (auto _ : state) {
        sim_key('a');
        sim_key(13);
        benchmark::DoNotOptimize(platform::console_getc(stdin));
        benchmark::DoNotOptimize(platform::console_getc(stdin));
        platform::display_present_now();
    }
}
BENCHMARK(BM_TypedKeyOnScreen)->Unit(benchmark::kMillisecond);

}  // namespace
