// pointer: the driver's arrow, drawn over a copy of the presented picture and
// never into the frame buffer, so getimage never captures it.
#pragma once

#include "platform/picture/framebuffer.h"

namespace platform {

void draw_pointer(FrameBuffer& picture, int x, int y);  // white arrow with a black outline, hot spot at (x, y)

}  // namespace platform
