// graphics_bench: the costs of the primitives the game and the widgets use
// most (a generation of the game draws up to 1131 small circles), and of the
// worst cases the clipping must keep bounded (huge shapes crossing the screen).
#include <benchmark/benchmark.h>

#include <climits>
#include <vector>

#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"

namespace {

void BM_SmallCircle(benchmark::State& state) {
    for (auto _ : state) circle(320, 240, 5);
}
BENCHMARK(BM_SmallCircle);

void BM_GridOfCircles(benchmark::State& state) {
    for (auto _ : state)
        for (int row = 0; row < 29; ++row)
            for (int col = 0; col < 39; ++col) circle(16 * col + 8, 16 * row + 8, 6);
}
BENCHMARK(BM_GridOfCircles)->Unit(benchmark::kMillisecond);

// A radio button: the white disc outlined in black, then its dot.
void BM_RadioButton(benchmark::State& state) {
    for (auto _ : state) {
        setcolor(0);
        setfillstyle(SOLID_FILL, 15);
        fillellipse(320, 240, 5, 5);
        setfillstyle(SOLID_FILL, 0);
        fillellipse(320, 240, 2, 2);
    }
}
BENCHMARK(BM_RadioButton);

// The help panel's four rounded corners.
void BM_PanelCorners(benchmark::State& state) {
    for (auto _ : state) {
        arc(590, 390, -90, 0, 10);
        arc(590, 110, 0, 90, 10);
        arc(110, 110, 90, 180, 10);
        arc(110, 390, -180, -90, 10);
    }
}
BENCHMARK(BM_PanelCorners);

void BM_HugeCircleAcrossTheScreen(benchmark::State& state) {
    for (auto _ : state) circle(320, 1000000000, 1000000000 - 240);
}
BENCHMARK(BM_HugeCircleAcrossTheScreen);

void BM_HugeFilledEllipse(benchmark::State& state) {
    for (auto _ : state) fillellipse(320, 240, INT_MAX, INT_MAX);
}
BENCHMARK(BM_HugeFilledEllipse)->Unit(benchmark::kMicrosecond);

void BM_LineFromFarAway(benchmark::State& state) {
    for (auto _ : state) line(INT_MIN, INT_MIN + 7, INT_MAX, INT_MAX - 3);
}
BENCHMARK(BM_LineFromFarAway);

void BM_FullScreenBar(benchmark::State& state) {
    setfillstyle(SOLID_FILL, 3);
    for (auto _ : state) bar(0, 0, 639, 479);
}
BENCHMARK(BM_FullScreenBar)->Unit(benchmark::kMicrosecond);

void BM_FullScreenFloodFill(benchmark::State& state) {
    int colour = 0;
    for (auto _ : state) {
        setfillstyle(SOLID_FILL, colour = (colour + 1) & 7);
        floodfill(320, 240, 15);
    }
}
BENCHMARK(BM_FullScreenFloodFill)->Unit(benchmark::kMillisecond);

void BM_TextLine(benchmark::State& state) {
    for (auto _ : state) outtextxy(10, 10, "<Appuyez sur une touche>");
}
BENCHMARK(BM_TextLine);

void BM_SaveAndRestoreWidgetArea(benchmark::State& state) {
    std::vector<uint8_t> buf(imagesize(100, 100, 330, 250));
    for (auto _ : state) {
        getimage(100, 100, 330, 250, buf.data());
        putimage(100, 100, buf.data(), COPY_PUT);
    }
}
BENCHMARK(BM_SaveAndRestoreWidgetArea)->Unit(benchmark::kMicrosecond);

}  // namespace
