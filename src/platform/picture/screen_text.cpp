// screen_text: the text screen's cells read as words.
#include "platform/picture/screen_text.h"

#include "platform/picture/cp437.h"

namespace platform {
namespace {

// Turns each row of cells into UTF-8 with its trailing blanks cut, then joins the rows, holding
// back empty ones until a later row has text.
std::string row_text(const TextScreen& screen, int row) {
    std::string text;
    for (int column = 0; column < kTextColumns; ++column) {
        unsigned char byte = screen.cell(row, column).character;
        if (byte < 0x20 || byte == 0x7f) byte = ' ';
        char utf8[4];
        text.append(utf8, cp437_to_utf8(byte, utf8));
    }
    // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

std::string screen_text(const TextScreen& screen) {
    std::string text, blank_rows;
    for (int row = 0; row < kTextRows; ++row) {
        std::string line = row_text(screen, row);
        if (line.empty()) {
            blank_rows += '\n';
            continue;
        }
        text += blank_rows + line + '\n';
        blank_rows.clear();
    }
    return text;
}

}  // namespace platform
