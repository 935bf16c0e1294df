// image_terminal: a model of a terminal that takes images, for the tests of
// the pixel pieces: it follows cursor moves (ESC [ row ; column H) and paints
// each sixel image (decoded by libsixel) and each kitty graphics image
// (base64, zlib, RGB) at the cursor's cell, as a terminal would. Colours are
// read back as the nearest palette colour.
// Limitations: no text, no scrolling; a sixel image paints the pixels a
// colour sets (the others stay). Without libsixel (HAVE_LIBSIXEL
// unset) sixel images cannot be read and `ok` turns false.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ImageTerminal {
    int width, height;  // pixels
    int cell_width, cell_height;
    std::vector<uint8_t> pixels;  // palette colours, kUnpainted where nothing came
    int images = 0;               // images painted
    bool ok = true;               // false after anything it could not read
    std::string error;

    static constexpr uint8_t kUnpainted = 255;
    ImageTerminal(int w, int h, int cw, int ch);
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void run(const std::string& out);
};

bool image_terminal_reads_sixel();  // libsixel is there

// One sixel image decoded: the colours of its width x height pixels (nearest
// palette colour, ImageTerminal::kUnpainted where no colour set the pixel).
// False when it cannot be read.
bool decode_sixel(const std::string& dcs, int& width, int& height, std::vector<uint8_t>& colours);
