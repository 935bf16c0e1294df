// glyphs: the font's rows read through glyph8x8, and a copy of the frame
// buffer kept around a scratch drawing of the text.
// Limitations: the scratch drawing copies the whole frame buffer twice.
#include "support/glyphs.h"

#include <cstdint>

#include "platform/picture/font8x8.h"
#include "platform/picture/framebuffer.h"

bool glyph_pixel(const std::string& s, int tx, int ty, int x, int y) {
    if (x < tx || y < ty || y >= ty + 8) return false;
    size_t i = static_cast<size_t>(x - tx) / 8;
    if (i >= s.size()) return false;
    const uint8_t* rows = platform::glyph8x8(static_cast<unsigned char>(s[i]));
    return (rows[y - ty] & (0x80 >> ((x - tx) % 8))) != 0;
}

Glyphs::Glyphs(const std::string& s) : width_(8 * int(s.size())), lit_(width_ * 8, false) {
    auto& fb = platform::framebuffer();
    platform::FrameBuffer saved = fb;
    platform::fb_clear(0);
    platform::raster_text(0, 0, s.c_str(), 15);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < width_; ++x) lit_[y * width_ + x] = fb.pixels[y][x] != 0;
    fb = saved;
}

bool Glyphs::lit(int dx, int dy) const {
    return dx >= 0 && dx < width_ && dy >= 0 && dy < 8 && lit_[dy * width_ + dx];
}

bool Glyphs::any() const {
    for (bool b : lit_)
        if (b) return true;
    return false;
}
