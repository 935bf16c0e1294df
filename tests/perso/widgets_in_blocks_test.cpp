// widgets_in_blocks_test: a check box and a radio button, set and clear, as
// half blocks in terminals of 80 x 25, 120 x 40 and 200 x 60: where each
// one's middle shows, the set one differs from the clear one by more than a
// palette can hide (never white against light grey), and the clear one shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "perso/gui_v2/checkbox.h"
#include "perso/gui_v2/radio.h"
#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "platform/video/terminal/scale.h"
#include "support/graphics_fixture.h"

namespace {

using namespace platform::video;

class WidgetsInBlocks : public GraphicsFixture {};

// The colour of the half cell that shows screen pixel (x, y).
int shown_at(const std::vector<uint8_t>& cells, const TermLayout& l, int x, int y) {
    int i = 0, j = 0;
    while ((i + 1) * 640 / l.width <= x) ++i;
    while ((j + 1) * 480 / l.height <= y) ++j;
    return cells[static_cast<size_t>(l.half_offset() + j) * l.width + i];
}

bool look_alike(int a, int b) {
    const std::set<int> light{LIGHTGRAY, WHITE};
    return a == b || (light.count(a) && light.count(b));
}

TEST_F(WidgetsInBlocks, SetAndClearDifferAtEverySize) {
    // Set and clear side by side, far enough apart to fall in cells of their own.
    checkbox clear_box, set_box;
    clear_box.init(100, 100, 0, 1), clear_box.tracer();  // middle (105, 105)
    set_box.init(300, 100, 1, 1), set_box.tracer();      // middle (305, 105)
    radio clear_radio, set_radio;
    clear_radio.init(105, 300, 0, 1), clear_radio.tracer();
    set_radio.init(305, 300, 1, 1), set_radio.tracer();
    // What the window shows, the facts the terminal must keep apart.
    ASSERT_EQ(getpixel(105, 105), WHITE);
    ASSERT_EQ(getpixel(305, 105), BLACK);
    ASSERT_EQ(getpixel(105, 300), WHITE);
    ASSERT_EQ(getpixel(305, 300), BLACK);
    for (auto [columns, rows] : {std::pair{80, 25}, {120, 40}, {200, 60}}) {
        std::string size = std::to_string(columns) + "x" + std::to_string(rows);
        TermLayout l = fit_layout(columns, rows, 0, 0);
        std::vector<uint8_t> cells;
        shrink_picture(platform::framebuffer(), l, cells);
        struct Pair {
            const char* name;
            int clear_x, set_x, y;
        } pairs[] = {{"check box", 105, 305, 105}, {"radio button", 105, 305, 300}};
        for (const Pair& p : pairs) {
            int clear = shown_at(cells, l, p.clear_x, p.y), set = shown_at(cells, l, p.set_x, p.y);
            EXPECT_NE(clear, BLACK) << size << ": the clear " << p.name << " does not show";
            EXPECT_FALSE(look_alike(clear, set))
                << size << ": " << p.name << " clear " << clear << ", set " << set;
        }
    }
}

}  // namespace
