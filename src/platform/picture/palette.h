// palette: the 16 colours of the screen as 0xRRGGBB, the one table that the
// window, the screenshots, the recordings and the tests' pictures show.
#pragma once

#include <cstdint>

namespace platform {

constexpr uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr uint32_t palette_rgb(int colour) { return kPalette[colour & 15]; }  // 0xRRGGBB of 0..15

// The colour as the bytes R, G, B, 255 in memory on a little-endian machine:
// the pixel layout of a web canvas's image data.
constexpr uint32_t palette_rgba_bytes(int colour) {
    uint32_t rgb = palette_rgb(colour);
    return 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
}

}  // namespace platform
