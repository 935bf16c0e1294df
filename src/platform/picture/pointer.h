// pointer: the driver's arrow, drawn over a copy of the presented picture and
// never into the frame buffer, so getimage never captures it.
#pragma once

#include "platform/picture/framebuffer.h"

namespace platform {

// Where the driver's pointer is, and whether it shows.
struct PointerView {
    bool visible;  // show level 0 and not inside the exclusion area
    int x, y;      // hot spot, in screen pixels
    bool own = false;  // show level 0: the program shows a pointer, wherever the exclusion hides it
};

void draw_pointer(FrameBuffer& picture, int x, int y);  // white arrow with a black outline, hot spot at (x, y)

}  // namespace platform
