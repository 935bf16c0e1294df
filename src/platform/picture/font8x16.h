// font8x16: the text screen's 8 x 16 font, all 256 characters of code page
// 437 (tools/font8x16.py made it from a free console font; see the README).
//
// Each glyph is 16 rows, top first, high bit leftmost.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kCellWidth = 8;    // pixels of one text cell
constexpr int kCellHeight = 16;

extern const uint8_t kFont8x16[256][kCellHeight];  // [character][row]

}  // namespace platform
