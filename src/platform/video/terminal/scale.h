// terminal_scale: fits the 640 x 480 screen into a terminal of half-cell
// pixels (two a cell, one above the other) and shrinks the picture to it.
//
// The shrinking keeps what a plain sample would lose: a small mark (a
// circle, a glyph, the pointer) becomes one dot of its colour where its centre
// falls, long thin lines are kept in every half cell they cross, dimmed one
// step so that a mark on a line still shows, and large areas take the half
// cells they mostly cover. Half cells that nothing crosses stay black, so a
// grid stays a grid. Limitations: black is always background; a mark of
// another colour on a large area hides it only within its own dot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/picture/framebuffer.h"

namespace platform::video {

struct TermLayout {
    int columns = 0, rows = 0;  // the terminal, in cells
    int width = 0, height = 0;  // the picture, in half cells
    int left = 0, top = 0;      // where the picture starts, in half cells (letterbox)
    bool stacked = false;       // texts go top first, each pushed down past the rows taken

    // The cells the picture touches: columns left to left + width, rows
    // first_row() to first_row() + cell_rows(); what shrink_picture fills.
    int first_row() const { return top / 2; }
    int cell_rows() const { return (top + height + 1) / 2 - top / 2; }
    int half_offset() const { return top % 2; }  // half rows of band above the picture in them
};

struct ScreenPoint {
    int x, y;
};

// The largest picture of the screen's proportions that fits; cell_width and
// cell_height are a cell's size in pixels, 0 when unknown (cells twice as
// high as wide are assumed).
TermLayout fit_layout(int columns, int rows, int cell_width, int cell_height);

// The screen pixel under the centre of the 1-based cell (column, row),
// clamped to the screen.
ScreenPoint cell_to_screen(const TermLayout& layout, int column, int row);

// The colour (0..15) of every half cell of the cells the picture touches,
// row by row: width x (2 x cell_rows()) values, the band black. Sized to the
// picture, whatever the terminal's size.
void shrink_picture(const FrameBuffer& picture, const TermLayout& layout,
                    std::vector<uint8_t>& half_cells);

// shrink_picture made again only where the picture changed: the runs
// through the changed pixels measured again, the pixels they hold and those
// around sorted again, the half cells whose pixels changed kind or colour
// painted again, then the marks; the same half cells as shrink_picture, for
// a fraction of the time when little changed. Keeps the last picture and its
// work (about 3 MB). The first picture, and one of another layout, is shrunk
// whole.
class ShrinkAgain {
  public:
    ShrinkAgain();
    ~ShrinkAgain();
    void restart();  // the next picture is shrunk whole
    void shrink(const FrameBuffer& picture, const TermLayout& layout,
                std::vector<uint8_t>& half_cells);
    int pixels_sorted() const { return sorted_; }  // by the last shrink (640 x 480: all)

  private:
    struct State;
    void shrink_whole(const FrameBuffer& picture, const TermLayout& layout);
    void remeasure(const FrameBuffer& picture);
    std::unique_ptr<State> state_;
    int sorted_ = 0;
};

}  // namespace platform::video
