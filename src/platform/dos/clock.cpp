// clock: delay, the calendar time and the pseudo-random generator.
//
// Delays and the calendar time follow the settings of system/clock.h. The
// generator is our own linear congruential one, so a seed gives
// the same sequence on every machine.
#include <chrono>

#include "platform/console.h"
#include "platform/dos/clock.h"
#include "platform/machine/display.h"
#include "platform/machine/machine.h"
#include "platform/machine/pause.h"
#include "platform/system/clock.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

uint32_t& generator_state() {
    static uint32_t state = 1;
    return state;
}

int next_random() {
    uint32_t& state = generator_state();
    state = state * 1103515245u + 12345u;
    return int((state >> 16) & 0x7FFF);
}

// now + ms, saturated at the latest time the clock can hold: a huge scale
// must wait for ever, not wrap round to a time already past.
Clock::time_point later(Clock::time_point now, double ms) {
    double room_ms = std::chrono::duration<double, std::milli>(Clock::time_point::max() - now).count();
    if (!(ms < room_ms)) return Clock::time_point::max();
    return now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

}  // namespace

void console_seed(uint32_t seed) { generator_state() = seed; }

}  // namespace platform

void delay(unsigned milliseconds) {
    using namespace platform;
    display_present_now();
    display_frame_time(double(milliseconds));
    pause_wait();  // the Pause key holds the program before the wait, too
    double scaled = milliseconds * delay_scale();
    if (scaled <= 0.0) return;
    auto end = later(Clock::now(), scaled);
    // The window answers at once whatever comes; only an input or one of the
    // display's deadlines wakes the wait before its end.
    while (Clock::now() < end) {
        display_wait(end);
        // While paused the delay stops counting: its end moves on as long.
        end = later(end, pause_wait());
    }
}

long calendar_time() { return platform::calendar_seconds(); }

void randomize() { platform::console_seed(uint32_t(calendar_time()) & 0xFFFFu); }

int random(int n) {
    if (n <= 0) return 0;
    // 64 bits: the product of r and a large n must not wrap.
    return int(int64_t(platform::next_random()) * n / 32768);
}
