// png_node: the PNG files of the web build's tools that node runs at build
// time (web/png_node.js writes them), in the screen's palette.
#include <cstdint>

#include "platform/capture/screenshot.h"
#include "platform/picture/palette.h"

extern "C" int jeuvie_png_write(const char* path, int width, int height, const uint8_t* pixels,
                                const uint32_t* palette);  // web/png_node.js

namespace platform {

bool png_write_indexed(const char* path, int width, int height, const uint8_t* pixels) {
    return jeuvie_png_write(path, width, height, pixels, kPalette) != 0;
}

}  // namespace platform
