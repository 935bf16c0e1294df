// mouse_clock: a time point of our own behind the driver's clock hook.
#include "support/mouse_clock.h"

#include <chrono>

#include "platform/events/mouse_driver.h"

namespace {

// Starts where the steady clock stood, so that nothing the driver noted
// before lies in its future.
std::chrono::steady_clock::time_point g_now = std::chrono::steady_clock::now();

std::chrono::steady_clock::time_point now() { return g_now; }

}  // namespace

MouseClock::MouseClock() { platform::mouse_driver_clock(now); }

MouseClock::~MouseClock() { platform::mouse_driver_clock(nullptr); }

void MouseClock::advance(int ms) { g_now += std::chrono::milliseconds(ms); }
