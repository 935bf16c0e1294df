// terminal_bench: the cost of one terminal present: shrinking a game picture
// into half cells, and the text of one generation's changes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "jeuvie/grille.h"
#include "jeuvie/jeu.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics.h"
#include "platform/video/terminal_cells.h"
#include "platform/video/terminal_scale.h"

namespace {

using namespace platform::video;

// The grid with a start pattern around the centre, drawn by the game.
void draw_game(int16_t* table) {
    setenv("JEUVIE_VIDEO", "none", 1);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    InitGrille(table);
    for (int b : {526, 527, 565, 566, 567, 604, 643}) table[b] = 1;
    TracerGrille(table);
    TracerVie(table);
}

void BM_ShrinkGamePicture(benchmark::State& state) {
    int16_t table[1131];
    draw_game(table);
    TermLayout layout = fit_layout(int(state.range(0)), int(state.range(1)), 0, 0);
    std::vector<uint8_t> cells;
    for (auto _ : state) {
        shrink_picture(platform::framebuffer(), layout, cells);
        benchmark::DoNotOptimize(cells.data());
    }
    closegraph();
}
BENCHMARK(BM_ShrinkGamePicture)->Args({80, 25})->Args({200, 60})->Unit(benchmark::kMillisecond);

void BM_EncodeOneGeneration(benchmark::State& state) {
    int16_t table[1131], next[1131];
    draw_game(table);
    TermLayout layout = fit_layout(80, 25, 0, 0);
    std::vector<uint8_t> before, after, sent;
    shrink_picture(platform::framebuffer(), layout, before);
    EtendreVie(table, next);
    TracerVie(next);
    shrink_picture(platform::framebuffer(), layout, after);
    std::string out;
    size_t bytes = 0;
    for (auto _ : state) {
        sent = before;
        out.clear();
        encode_cells(after, layout.columns, layout.rows, sent, out);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
    closegraph();
}
BENCHMARK(BM_EncodeOneGeneration);

}  // namespace
