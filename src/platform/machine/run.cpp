// run: the exit sequence, from glibc's on_exit, which alone gives an exit
// handler the status; elsewhere (the web build's C library) from atexit,
// with no failing end to hold.
#include "platform/machine/run.h"

#include <cstdlib>

#include "platform/machine/display.h"
#include "platform/machine/final_screen.h"

namespace platform {
namespace {

bool armed = false;
bool ending = false;

void end(int status) {
    ending = true;
    final_screen_hold(status);
    display_close();
}

#ifdef __GLIBC__
void end_with_status(int status, void*) { end(status); }
#else
void end_without_status() { end(0); }
#endif

}  // namespace

void run_arm() {
    if (armed) return;
#ifdef __GLIBC__
    armed = on_exit(end_with_status, nullptr) == 0;
#else
    armed = std::atexit(end_without_status) == 0;
#endif
}

bool run_ending() { return ending; }

}  // namespace platform
