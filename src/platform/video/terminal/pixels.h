// terminal_pixels: the screen shown with real pixels in a terminal that
// takes images (sixel or the kitty protocol): where the picture goes, and
// the few pieces that bring the terminal from what it shows to a new frame.
//
// The picture is enlarged by the largest whole factor that fits, or reduced
// by the smallest whole divisor (a reduced block takes the colour of its own
// that is rarest around it, so one-pixel lines and text survive), and
// centred to the pixel. Pieces are
// rectangles of cells (sixel), painting only the pixels that changed, or
// fixed tiles of a cell row that keep their image numbers (kitty, where
// sending a number again replaces the image). Only cells whose screen pixels
// changed are sent. Limitations: cells
// of 4 to 512 pixels a side; the picture at most 8 times enlarged or 16
// times reduced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture/framebuffer.h"
#include "platform/video/terminal/scale.h"

namespace platform::video {

enum class ImageProtocol { sixel, kitty };

struct PixelLayout {
    int columns = 0, rows = 0;            // the terminal, in cells
    int cell_width = 0, cell_height = 0;  // one cell, in pixels
    int scale = 1, divisor = 1;  // a screen pixel is scale x scale terminal pixels, or 1 / divisor
    int width = 0, height = 0;   // the picture, in terminal pixels
    int left = 0, top = 0;       // its top-left corner, in terminal pixels
    int first_column = 0, end_column = 0;  // the cells it touches, 0-based, end excluded
    int first_row = 0, end_row = 0;
};

constexpr int kMinCell = 4, kMaxCell = 512, kMaxScale = 8, kMaxDivisor = 16;

// The largest image the terminal draws, in pixels (0: no limit known). A
// piece spans whole cells and a sixel image whole bands of six rows, so the
// picture's cells, rounded up to a band, must fit in it.
struct ImageLimit {
    int width = 0, height = 0;
};

// false when the cells are outside 4..512 pixels or the terminal (or its
// image limit) is too small for the picture even reduced 16 times.
// spare_rows: rows kept free at the bottom (a sixel image on the last row
// scrolls the screen). Under a limit the factor steps down until the
// picture fits, reduced if need be.
bool fit_pixels(int columns, int rows, int cell_width, int cell_height, int spare_rows,
                PixelLayout& layout, ImageLimit limit = {});

ScreenPoint pixel_to_screen(const PixelLayout& layout, int x, int y);  // 0-based terminal pixel
ScreenPoint pixel_cell_to_screen(const PixelLayout& layout, int column,
                                 int row);  // 1-based cell's centre

class PixelPicture {
  public:
    void restart(const PixelLayout& layout,
                 ImageProtocol protocol);  // the next update sends every piece
    // Appends the pieces (each after a cursor move to its cell) that turn
    // what was sent into `now`: nothing when nothing changed.
    void update(const FrameBuffer& now, std::string& out);
    const PixelLayout& layout() const { return layout_; }

  private:
    void mark_changes(const FrameBuffer& now);
    void send_piece(const FrameBuffer& now, int row, int column, int cells, int rows,
                    std::string& out);
    uint8_t colour_at(const FrameBuffer& now, int x, int y) const;  // terminal pixel's colour

    PixelLayout layout_{};
    ImageProtocol protocol_ = ImageProtocol::sixel;
    FrameBuffer sent_{};
    bool all_ = true;
    std::vector<uint8_t> dirty_;   // cells of the picture, row by row
    std::vector<uint8_t> pixels_;  // one piece
};

constexpr int kKittyTile = 8;  // cells a tile across

}  // namespace platform::video
