// mouse_driver: the emulated DOS mouse driver behind intr(0x33, ...).
//
// One driver for the whole program: show level, position clamped to its
// ranges, button word, mickey ratios and exclusion area. The video backends
// feed it through input.h, tests through testing.h. Single thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/dos.h"
#include "platform/testing.h"

namespace platform {

void mouse_driver_call(REGPACK& reg);                    // one service, chosen by r_ax
void mouse_driver_move(int x, int y);                    // the device moved; clamped to the ranges
void mouse_driver_buttons(uint16_t buttons);             // reported from now on, as it is (the seam)
void mouse_driver_device_buttons(uint16_t buttons);      // the device's word: quick clicks stretched
void mouse_driver_clock(std::chrono::steady_clock::time_point (*now)());  // program time (nullptr: steady)
void mouse_driver_queue(const SimMouse* states, std::size_t count);  // answers of the next queries
int mouse_driver_show_level();                           // -1 after reset; the pointer shows at 0
long mouse_driver_queries();                             // service 3 calls so far

}  // namespace platform
