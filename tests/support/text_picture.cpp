// text_picture: expected pictures of the text screen, glyph by glyph.
#include "support/text_picture.h"

#include "platform/picture/font8x16.h"

namespace {

// 25 rows of 16 pixels make 400, which leaves 40 black lines above and 40 below.
constexpr int kWidth = 640, kHeight = 480, kTop = 40, kColumns = 80, kRows = 25;

// The highest bit of a font byte is the leftmost pixel. The attribute's low four bits colour the
// glyph, bits 4 to 6 the ground, and bit 7 is ignored: 0x1E is colour 14 on colour 1.
void cell(std::vector<uint8_t>& picture, int row, int column, unsigned char c, uint8_t attribute) {
    for (int y = 0; y < 16; ++y) {
        uint8_t bits = platform::kFont8x16[c][y];
        for (int x = 0; x < 8; ++x) {
            uint8_t colour = (bits & (0x80 >> x)) ? attribute & 15 : (attribute >> 4) & 7;
            picture[size_t(kTop + row * 16 + y) * kWidth + column * 8 + x] = colour;
        }
    }
}

}  // namespace

std::vector<uint8_t> text_picture(const TextPicture& t) {
    std::vector<uint8_t> picture(size_t(kWidth) * kHeight, 0);
    for (int row = 0; row < kRows; ++row) {
        const std::string blank;
        const std::string& text = row < int(t.rows.size()) ? t.rows[row] : blank;
        for (int column = 0; column < kColumns; ++column) {
            // The cast keeps codes above 127 from becoming negative indices into the font.
            unsigned char c =
                column < int(text.size()) ? static_cast<unsigned char>(text[column]) : ' ';
            cell(picture, row, column, c, t.attribute);
        }
    }
    // Drawn after the cells, so that the underline covers the glyph's pixels.
    if (t.cursor_row >= 0)
        for (int y = 13; y <= 14; ++y)
            for (int x = 0; x < 8; ++x)
                picture[size_t(kTop + t.cursor_row * 16 + y) * kWidth + t.cursor_column * 8 + x] =
                    t.attribute & 15;
    return picture;
}
