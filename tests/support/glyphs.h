// glyphs: which pixels a text lights in the screen's 8 x 8 font, for the
// models of widget pictures: read from the font's own rows, or taken from
// the graphics library's text drawing on a scratch screen.
// Limitations: one line of text, one glyph every 8 pixels.
#pragma once

#include <string>
#include <vector>

// Whether (x, y) is a glyph pixel of s written with its top-left at (tx, ty).
bool glyph_pixel(const std::string& s, int tx, int ty, int x, int y);

// The pixels an 8-pixel-high run of text lights, as the library draws it;
// the screen is left as it was.
class Glyphs {
  public:
    explicit Glyphs(const std::string& s);
    bool lit(int dx, int dy) const;  // the pixel dx, dy from the text's top-left corner
    bool any() const;                // whether the text lights anything at all

  private:
    int width_;
    std::vector<bool> lit_;
};
