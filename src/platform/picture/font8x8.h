// font8x8: our own 8 x 8 bitmap font: printable ASCII (0x20 to 0x7E) and the
// code page 437 letters 0x80 to 0xA5. Other codes are blank cells.
//
// Each glyph is 8 rows, top first, high bit leftmost; the right column and
// the bottom row are always blank, so text never touches what follows it.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kGlyphSize = 8;                       // cell width and height in pixels
const uint8_t* glyph8x8(unsigned char code);        // the 8 rows of a character's cell

}  // namespace platform
