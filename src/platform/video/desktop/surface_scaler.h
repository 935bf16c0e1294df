// surface_scaler: the 8-bit picture drawn into a window's pixels, scaled as
// its placement says, each of the 16 colours written as the pixel value the
// surface's format gives it (1 to 4 bytes a pixel, in the machine's order).
#pragma once

#include <cstdint>

#include "platform/picture/framebuffer.h"
#include "platform/video/desktop/placement.h"

namespace platform::video {

struct Surface {
    uint8_t* pixels;      // the first row
    int pitch;            // bytes from one row to the next
    int width, height;    // in pixels
    int bytes_per_pixel;  // 1 to 4
};

using Colours = uint32_t[16];  // each colour's pixel value in the surface's format

void draw_border(const Surface& surface, const Placement& place, uint32_t black);  // all but the area
void draw_picture(const Surface& surface, const Placement& place, const Colours& colours,
                  const FrameBuffer& picture, const Rect& screen);  // the window pixels that show screen

}  // namespace platform::video
