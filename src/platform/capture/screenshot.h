// screenshot: the current picture as a PNG file (F12 in the window and in
// the terminal). Exactly the frame buffer's pixels, without the pointer, in
// the 16 colours of the palette.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/picture/framebuffer.h"

namespace platform {

bool screenshot_write(const FrameBuffer& p, const char* path);  // false when it cannot be written
bool png_write_indexed(
    const char* path, int width, int height,
    const uint8_t* pixels);  // width x height colours, row by row; false on failure
void screenshot_name(long seconds, char* name, size_t size);  // "jeuvie-AAAAMMJJ-HHMMSS.png", local
void screenshot_take(const FrameBuffer& p, long seconds);  // p into the current folder, named after seconds; said on standard error
void screenshot_last(const FrameBuffer& p);  // p into JEUVIE_SCREENSHOT when set (scripted runs); nothing on the web

}  // namespace platform
