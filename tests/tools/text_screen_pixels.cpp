// text_screen_pixels: prints the picture the text screen must show for the
// lines of a file, for the system tests that compare a real window with it.
// Usage: text_screen_pixels LINES-FILE CURSOR-ROW CURSOR-COLUMN
// Output: 480 lines of 640 grey levels (0 black, 170 light grey, as
// ImageMagick's grey of the palette colours 0 and 7), -1 on the cursor's
// cell where the blink makes either state right. The lines are code page
// 437 bytes, one screen row a line, missing rows blank.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/text_picture.h"

namespace {

int grey(uint8_t colour) { return colour == 0 ? 0 : colour == 7 ? 170 : colour == 15 ? 255 : 128; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: text_screen_pixels LINES-FILE CURSOR-ROW CURSOR-COLUMN\n");
        return 2;
    }
    TextPicture t;
    std::ifstream in(argv[1], std::ios::binary);
    for (std::string line; std::getline(in, line);) t.rows.push_back(line);
    int row = std::atoi(argv[2]), column = std::atoi(argv[3]);
    std::vector<uint8_t> picture = text_picture(t);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            bool cursor_cell = y >= 40 + row * 16 && y < 56 + row * 16 && x / 8 == column;
            std::printf(x ? " %d" : "%d", cursor_cell ? -1 : grey(picture[size_t(y) * 640 + x]));
        }
        std::printf("\n");
    }
    return 0;
}
