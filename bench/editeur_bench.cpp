// editeur_bench: the editor's turn from a click on the grid to the present
// of the cell it sets, headless (the none backend) through the simulated
// mouse. Goal: at most 16 ms, a frame, from the click to the cell on the
// screen; the turn itself is what the editor adds to the platform's frame.
// The cell is drawn in the press's turn; the status lines at the release.
// A key that does nothing waits in the buffer so that the turn's kbhit does
// not sleep: the time is the editor's work (the mouse read, the cell, its
// circle, the status lines) and one present, never a wait.
// The same in a real window, with the frame's pacing: bench/editeur_window.sh.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "disposition.h"
#include "editeur.h"
#include "perso/mouse_v2.h"
#include "platform/events/keyboard.h"
#include "platform/graphics.h"
#include "platform/machine/display.h"
#include "platform/testing.h"

namespace {

namespace d = disposition;

struct Session {
    Session() {
        setenv("JEUVIE_VIDEO", "none", 1);
        sim_mouse(0, 0, 0);  // the seam drives the run: InitMouse goes on without a window
        InitGraph();
        InitMouse();
        AfficheMouse();
        editeur_init(e);
        editeur_tracer(e);
        platform::display_present_now();
    }
    ~Session() {
        editeur_liberer(e);
        closegraph();
    }
    void turn(int16_t x, int16_t y, int16_t buttons) {
        sim_mouse(x, y, buttons);
        sim_key('q');  // no command: kbhit answers at once
        editeur_pas(e);
    }
    Editeur e{};
};

// A click on the centre cell, which it toggles: the press's turn and the
// present are timed, the release's turn is not.
void BM_click_to_present(benchmark::State& state) {
    Session s;
    const int16_t x = d::grille_x + d::cote * 19 + d::cote / 2, y = d::grille_y + d::cote * 14 + d::cote / 2;
    s.turn(600, 440, 0);
    for (auto _ : state) {
        s.turn(x, y, 1);
        platform::display_present_now();
        state.PauseTiming();
        s.turn(x, y, 0);
        state.ResumeTiming();
    }
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_click_to_present)->Unit(benchmark::kMillisecond);

// The whole click: the press's turn, the release's (the stroke ends, the
// start's fate is found again and the status lines redrawn) and the present:
// what a second click finds the editor still busy with, at worst.
void BM_click_and_release(benchmark::State& state) {
    Session s;
    const int16_t x = d::grille_x + d::cote * 19 + d::cote / 2, y = d::grille_y + d::cote * 14 + d::cote / 2;
    s.turn(600, 440, 0);
    for (auto _ : state) {
        s.turn(x, y, 1);
        s.turn(x, y, 0);
        platform::display_present_now();
    }
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_click_and_release)->Unit(benchmark::kMillisecond);

}  // namespace
