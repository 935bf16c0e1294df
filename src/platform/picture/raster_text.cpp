// raster_text: a line of text in the 8 x 8 font, top-left corner given.
// Only glyph pixels are drawn; the cells' other pixels keep what was there.
// Limitations: one line, left to right, no control characters.
#include "platform/picture/font8x8.h"
#include "platform/picture/framebuffer.h"

namespace platform {

void raster_text(int x, int y, const char* text, int colour) {
    if (!text) return;
    if (int64_t{y} + kGlyphSize <= 0 || y >= kScreenHeight) return;
    int64_t left = x;
    for (const char* p = text; *p && left < kScreenWidth; ++p, left += kGlyphSize) {
        if (left + kGlyphSize <= 0) continue;
        const uint8_t* rows = glyph8x8(static_cast<unsigned char>(*p));
        for (int r = 0; r < kGlyphSize; ++r)
            for (int c = 0; c < kGlyphSize; ++c)
                if (rows[r] & (0x80 >> c)) fb_put(left + c, int64_t{y} + r, colour);
    }
}

}  // namespace platform
