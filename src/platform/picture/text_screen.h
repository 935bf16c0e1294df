// text_screen: the PC's 80 x 25 text screen as a model, without pixels:
// cells of a character and an attribute, the cursor, teletype output and
// scrolling. Any video backend shows it through text_render.h.
//
// Output acts as the PC's console did: '\n' starts a new line at its first
// column, '\r' goes back to the first column, '\b' moves one column left
// (nothing is erased), '\t' writes blanks up to the next multiple of 8, '\a'
// shows nothing; every other byte is a glyph. Writing in the last column
// moves to the next line at once, and the bottom line scrolls the screen up.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;
constexpr uint8_t kTextAttribute = 0x07;  // light grey on black, as the PC started

struct TextCell {
    uint8_t character;  // code page 437
    uint8_t attribute;  // low nibble the character's colour, bits 4-6 the background's
};

class TextScreen {
public:
    TextScreen() { clear(); }
    void clear();                          // blanks in the current attribute, cursor home
    void put(unsigned char byte);          // one byte of output
    void write(const char* text);          // put of every byte up to the terminating zero
    void erase_back();                     // the cell before the cursor blanked, the cursor on it
    void set_attribute(uint8_t attribute) { attribute_ = attribute; }
    uint8_t attribute() const { return attribute_; }
    const TextCell& cell(int row, int column) const { return cells_[row][column]; }
    int cursor_row() const { return row_; }
    int cursor_column() const { return column_; }
    uint32_t version() const { return version_; }  // changes with every change of cells or cursor

private:
    void glyph(unsigned char byte);
    void line_feed();

    TextCell cells_[kTextRows][kTextColumns];
    int row_ = 0, column_ = 0;
    uint8_t attribute_ = kTextAttribute;
    uint32_t version_ = 0;
};

}  // namespace platform
