// terminal_bench: the cost of one terminal present: shrinking a game picture
// into half cells, and the text of one generation's changes; and for a busy
// game, the bytes one generation sends and the time to build them, in half
// blocks at 80 x 25 (goal: at most 4 KB), the picture shrunk whole beside
// shrunk again where it changed only, and in sixel and kitty images at
// xterm's 120 x 40 cells of 6 x 13 pixels (goals: at most 16 KB for sixel;
// at most 2 ms to build either).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "regle/grille.h"
#include "jeuvie/jeu.h"
#include "platform/graphics.h"
#include "platform/picture/drawn_text.h"
#include "platform/picture/framebuffer.h"
#include "platform/video/terminal/cells.h"
#include "platform/video/terminal/pixels.h"
#include "platform/video/terminal/scale.h"
#include "platform/video/terminal/text.h"

namespace {

using namespace platform::video;
using platform::FrameBuffer;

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
        encode_cells(after, layout.width, layout.cell_rows(), sent, out,
                     CellOrigin{layout.left, layout.first_row()});
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
    closegraph();
}
BENCHMARK(BM_EncodeOneGeneration);

// A busy game: one cell in `one_in` live at random (fixed seed), the
// picture of one generation and of the next. One in 5: 222 live, 323
// change; one in 3: 351 live, 588 (half the grid) change.
struct BusyGame {
    FrameBuffer before, after;
    explicit BusyGame(int one_in) {  // 0: the start pattern
        setenv("JEUVIE_VIDEO", "none", 1);
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        int16_t table[1131], next[1131];
        uint32_t seed = 12345;
        for (int16_t& cell : table) {
            seed = seed * 1103515245u + 12345u;
            cell = one_in > 0 && (seed >> 16) % uint32_t(one_in) == 0;
        }
        if (one_in == 0)
            for (int b : {526, 527, 565, 566, 567, 604, 643}) table[b] = 1;
        TracerGrille(table);
        TracerVie(table);
        before = platform::framebuffer();
        EtendreVie(table, next);
        TracerVie(next);
        after = platform::framebuffer();
        closegraph();
    }
};

// Half blocks at 80 x 25, texts placed (the game draws none): shrinking,
// placing and the changed cells' text. Arguments: one cell in how many live
// (0: the quiet game, the start pattern's first generation: 7 cells, 6
// change), and 1 to shrink again only where it changed (ShrinkAgain, the
// backend's) where 0 shrinks the whole picture, as before.
void BM_BlocksBusyGeneration(benchmark::State& state) {
    BusyGame game(int(state.range(0)));
    bool again = state.range(1) != 0;
    TermLayout layout = fit_layout(80, 25, 0, 0);
    std::vector<uint8_t> half, sent;
    std::vector<TextCell> text, sent_text;
    std::string out;
    ShrinkAgain shrinker;
    shrinker.shrink(game.before, layout, half);
    place_text(game.before, platform::drawn_text_log(), layout, half, text);
    encode_cells(half, text, layout.width, layout.cell_rows(), sent, sent_text, out);
    size_t bytes = 0;
    bool forth = true;
    // One generation's change each time, forth and back: the picture shown
    // is always the one before.
    for (auto _ : state) {
        const FrameBuffer& now = forth ? game.after : game.before;
        out.clear();
        if (again)
            shrinker.shrink(now, layout, half);
        else
            shrink_picture(now, layout, half);
        place_text(now, platform::drawn_text_log(), layout, half, text);
        encode_cells(half, text, layout.width, layout.cell_rows(), sent, sent_text, out);
        bytes = out.size();
        forth = !forth;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
    if (again) state.counters["sorted"] = double(shrinker.pixels_sorted());
    state.SetLabel(again ? "changed pixels" : "whole picture");
}
BENCHMARK(BM_BlocksBusyGeneration)
    ->Args({5, 0})
    ->Args({5, 1})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// Images at xterm's size: the picture once at its own pixels, one
// generation's pieces.
void BM_ImagesBusyGeneration(benchmark::State& state) {
    BusyGame game(int(state.range(1)));
    ImageProtocol protocol = state.range(0) ? ImageProtocol::kitty : ImageProtocol::sixel;
    PixelLayout layout;
    fit_pixels(120, 40, 6, 13, protocol == ImageProtocol::sixel ? 1 : 0, layout);
    PixelPicture picture;
    std::string out;
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        picture.restart(layout, protocol);
        out.clear();
        picture.update(game.before, out);
        out.clear();
        state.ResumeTiming();
        picture.update(game.after, out);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
    size_t pieces = 0;
    for (size_t at = out.find("\x1b[", 0); at != std::string::npos; at = out.find("\x1b[", at + 1))
        ++pieces;
    state.counters["pieces"] = double(pieces);
    state.SetLabel(protocol == ImageProtocol::sixel ? "sixel" : "kitty");
}
BENCHMARK(BM_ImagesBusyGeneration)
    ->Args({0, 5})
    ->Args({0, 3})
    ->Args({1, 5})
    ->Args({1, 3})
    ->Unit(benchmark::kMillisecond);

}  // namespace
