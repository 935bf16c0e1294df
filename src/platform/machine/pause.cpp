// pause: the Pause key's state and the time its holds took.
#include "platform/machine/pause.h"

#include <chrono>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

struct Pause {
    bool active = false;
    bool waiting = false;
    Clock::time_point wait_start{};
    double total_ms = 0;
};

Pause the_pause;  // made before main, like the rest of the run's state

Pause& state() { return the_pause; }

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

void pause_toggle() {
    state().active = !state().active;
}

bool pause_active() {
    return state().active;
}

bool pause_hold_begin() {
    Pause& p = state();
    if (!p.active || p.waiting) return false;
    p.waiting = true;
    p.wait_start = Clock::now();
    return true;
}

double pause_hold_end() {
    Pause& p = state();
    double waited = ms_since(p.wait_start);
    p.waiting = false;
    p.total_ms += waited;
    return waited;
}

double pause_total_ms() {
    const Pause& p = state();
    return p.total_ms + (p.waiting ? ms_since(p.wait_start) : 0);
}

}  // namespace platform
