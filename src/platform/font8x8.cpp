// font8x8: the glyph table (being drawn; blank for now).
#include "platform/font8x8.h"

namespace platform {

const uint8_t* glyph8x8(unsigned char) {
    static const uint8_t blank[kGlyphSize] = {};
    return blank;
}

}  // namespace platform
