// mouse_driver: the emulated DOS mouse driver behind intr(0x33, ...).
//
// One driver for the whole program: show level, position clamped to its
// ranges, button word, mickey ratios and exclusion area. The video backends
// feed it through input.h, tests through testing.h. Single thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dos.h"
#include "platform/testing.h"

namespace platform {

void mouse_driver_call(REGPACK& reg);                    // one service, chosen by r_ax
void mouse_driver_move(int x, int y);                    // the device moved; clamped to the ranges
void mouse_driver_buttons(uint16_t buttons);             // the device's button word
void mouse_driver_queue(const SimMouse* states, std::size_t count);  // answers of the next queries
int mouse_driver_show_level();                           // -1 after reset, 0 while shown
long mouse_driver_queries();                             // service 3 calls so far

}  // namespace platform
