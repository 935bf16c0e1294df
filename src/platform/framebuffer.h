// framebuffer: the 640 x 480 screen of colour indices 0 to 15, and the raster
// algorithms that draw into it with pixel-by-pixel clipping.
//
// The graphics library (graphics.h) is the public face; this layer is what the
// video backends read and what tests compare pixel by pixel.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct FrameBuffer {
    uint8_t pixels[kScreenHeight][kScreenWidth];  // [y][x], colour 0..15
};

FrameBuffer& framebuffer();  // the one screen

}  // namespace platform
