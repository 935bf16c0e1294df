// pause: holds the delay in progress until Pause is pressed again.
//
// Limitations: only delay holds; a program waiting in getch or polling the
// mouse goes on (as it would have on the PC once a key came).
#include "platform/machine/pause.h"

#include <chrono>
#include <thread>

#include "platform/machine/display.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPumpMs = 20;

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

double pause_wait() {
    Pause& p = state();
    if (!p.active || p.waiting) return 0;
    p.waiting = true;
    p.wait_start = Clock::now();
    while (p.active && display_is_open()) {
        display_service(kPumpMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // backends that never wait
    }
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
