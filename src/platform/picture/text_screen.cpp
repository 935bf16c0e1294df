// text_screen: teletype output into the 80 x 25 cells.
#include "platform/picture/text_screen.h"

#include <cstring>

namespace platform {

void TextScreen::clear() {
    // The cells take attribute_ as it is now, so a colour set just before decides the background
    // of the whole blank screen.
    for (auto& row : cells_)
        for (TextCell& c : row) c = TextCell{' ', attribute_};
    row_ = column_ = 0;
    ++version_;
}

void TextScreen::line_feed() {
    if (row_ + 1 < kTextRows) {
        ++row_;
        return;
    }
    // Source and destination overlap, hence memmove: rows 1 to 24 land on 0 to 23, and row_ stays
    // at 24.
    std::memmove(cells_[0], cells_[1], sizeof cells_[0] * (kTextRows - 1));
    for (TextCell& c : cells_[kTextRows - 1]) c = TextCell{' ', attribute_};
}

void TextScreen::glyph(unsigned char byte) {
    cells_[row_][column_] = TextCell{byte, attribute_};
    // column_ never rests at 80, so the next write always has a valid cell: a glyph in column 79
    // leaves the cursor at column 0.
    if (++column_ < kTextColumns) return;
    column_ = 0;
    line_feed();
}

void TextScreen::put(unsigned char byte) {
    switch (byte) {
        case '\n':
            column_ = 0;
            line_feed();
            break;
        case '\r':
            column_ = 0;
            break;
        case '\b':
            if (column_ > 0) --column_;
            break;
        case '\t':
            // At least one blank is written: column 5 gets three, column 8 gets eight. From column
            // 72 the eighth wraps to column 0, which ends the loop.
            do glyph(' ');
            while (column_ % 8 != 0);
            break;
        case '\a':
            break;
        default:
            glyph(byte);
            break;
    }
    ++version_;
}

void TextScreen::write(const char* text) {
    if (text == nullptr) return;
    for (const char* p = text; *p; ++p) put(static_cast<unsigned char>(*p));
}

// Unlike '\b' this goes back over a line end too, so a typed line that
// wrapped is erased to its start.
void TextScreen::erase_back() {
    // From row 3, column 0 the cursor goes to row 2, column 79. At the top left nothing changes,
    // the version included.
    if (column_ > 0)
        --column_;
    else if (row_ > 0)
        --row_, column_ = kTextColumns - 1;
    else
        return;
    cells_[row_][column_] = TextCell{' ', attribute_};
    ++version_;
}

}  // namespace platform
