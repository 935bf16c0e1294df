// final_screen: the hold at a failing end, the exit sequence's first step.
#include "platform/machine/final_screen.h"

#include <chrono>

#include "platform/events/keyboard.h"
#include "platform/machine/console_choice.h"
#include "platform/machine/display.h"

namespace platform {

bool final_screen_holds(int status) {
    return status != 0 && console_in_window() && display_holds_final();
}

// Keys typed before the end were meant for the program, not for the hold.
// A monitor that can no longer bring a key (its display lost) ends it.
void final_screen_hold(int status) {
    if (!final_screen_holds(status)) return;
    key_clear();
    display_present_now();
    while (!key_waiting() && !display_close_asked() && display_holds_final())
        display_wait(std::chrono::steady_clock::time_point::max());
}

}  // namespace platform
