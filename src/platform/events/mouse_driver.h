// mouse_driver: the emulated DOS mouse driver's state: show level, position
// clamped to its ranges, button word, mickey ratios and exclusion area.
//
// One driver for the whole program. The int 33h services (dos/int33.cpp)
// call the mouse_driver_* functions of their numbers; the video backends
// feed it through input.h, tests through testing.h. Single thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/picture/pointer.h"

namespace platform {

struct MouseState {
    int16_t x, y;      // the position, in screen pixels
    uint16_t buttons;  // bit 0 left, bit 1 right, bit 2 middle
};

// The services, one call each.
void mouse_driver_reset();                  // 0: level -1, centred, whole screen, ratios 8 and 16
void mouse_driver_show();                   // 1: level up by one (no cap); no exclusion area
void mouse_driver_hide();                   // 2: level down by one
MouseState mouse_driver_query();            // 3: position and buttons (counted in queries)
void mouse_driver_move(int x, int y);       // 4, and the device moved; clamped to the ranges
void mouse_driver_range_x(int16_t low, int16_t high);  // 7: either order
void mouse_driver_range_y(int16_t low, int16_t high);  // 8: either order
void mouse_driver_mickeys(uint16_t x, uint16_t y);     // 0Fh: kept, the position being absolute
void mouse_driver_exclude(int16_t left, int16_t top, int16_t right, int16_t bottom);  // 10h

// The devices and the seam.
void mouse_driver_buttons(uint16_t buttons);             // reported from now on, as it is (the seam)
void mouse_driver_device_buttons(uint16_t buttons);      // the device's word: quick clicks stretched
void mouse_driver_clock(std::chrono::steady_clock::time_point (*now)());  // program time (nullptr: steady)
void mouse_driver_queue(const MouseState* states, std::size_t count);  // answers of the next queries
int mouse_driver_show_level();                           // -1 after reset; the pointer shows at 0
long mouse_driver_queries();                             // service 3 calls so far
long mouse_driver_words_read();                          // the device's button words (presses, releases) a query reported so far
PointerView mouse_driver_pointer();                      // where the pointer is drawn, if it shows

}  // namespace platform
