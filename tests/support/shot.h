// shot: a screenshot (PNG) read back as palette colours, and the place in it
// where a 640 x 480 picture is shown, for the tests that look at a real
// terminal's window.
// Limitations: 8-bit RGB or RGBA PNGs; a pixel takes the nearest palette
// colour (a terminal may round the palette by a step or two).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> colour;  // palette colours 0..15, row by row
    uint8_t at(int x, int y) const { return colour[static_cast<size_t>(y) * width + x]; }
};

bool read_shot(const std::string& path, Shot& shot);  // false when it cannot be read
uint8_t nearest_palette_colour(int r, int g, int b);  // the palette colour nearest to an RGB

// The top-left corner where `picture` (640 x 480 colours) agrees best with
// the shot, found from a sample of pixels, and how many of its pixels differ
// there (all of them compared).
struct ShotPlace {
    int x = -1, y = -1;
    long differing = -1;
};
ShotPlace find_picture(const Shot& shot, const std::vector<uint8_t>& picture);
