// text_picture: the picture the text screen must show for given lines, built
// from the font table and the screen's geometry alone: 80 x 25 cells of 8 x
// 16 pixels from y = 40, black above and below, the cursor an underline on
// rows 13 and 14 of its cell in the cell's character colour.
// Limitations: one attribute for the whole screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TextPicture {
    std::vector<std::string> rows;  // from the top; a short row or a missing one is blank
    int cursor_row = -1;            // -1: no cursor shown
    int cursor_column = 0;
    uint8_t attribute = 0x07;
};

std::vector<uint8_t> text_picture(const TextPicture& t);  // 640 x 480 colour indices, row by row
