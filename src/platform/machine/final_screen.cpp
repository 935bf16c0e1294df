// final_screen: the hold at exit, from glibc's on_exit, which alone gives an
// exit handler the status.
#include "platform/machine/final_screen.h"

#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "platform/machine/console_choice.h"
#include "platform/machine/text_mode.h"
#include "platform/machine/display.h"
#include "platform/events/input.h"

namespace platform {
namespace {

// Keys typed before the end were meant for the program, not for the hold.
void hold(int status, void*) {
    if (!final_screen_holds(status)) return;
    key_clear();
    input_defer_window_close(true);
    display_present_now();
    while (!key_waiting() && !input_window_close_seen()) display_service(text_blink_wait_ms());
    input_defer_window_close(false);
}

}  // namespace

bool final_screen_holds(int status) {
    return status != 0 && console_in_window() && display_is_open() &&
           std::strcmp(display_backend_name(), "sdl") == 0;
}

// Exit handlers and the destructors of statics run in the reverse order of
// their registration: the key queue, made first, is still there for the hold.
void final_screen_arm() {
#ifdef __GLIBC__
    static bool armed = false;
    key_waiting();
    if (!armed) armed = on_exit(hold, nullptr) == 0;
#endif
}

}  // namespace platform
