// pointer_test: the driver's arrow: its shape and colours, its clipping at
// the screen edges, and that it never lands in the frame buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/machine/display.h"
#include "platform/dos.h"
#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"
#include "platform/picture/pointer.h"
#include "platform/events/mouse_driver.h"
#include "support/picture.h"

namespace {

using platform::FrameBuffer;
using platform::kScreenHeight;
using platform::kScreenWidth;

constexpr uint8_t kBackground = 4;  // red: neither of the arrow's colours

// A picture with guard bytes on both sides, to catch writes past its ends.
struct Guarded {
    // Over six rows of 640 pixels on each side, so a write a few rows above or below the picture
    // changes a guard byte.
    uint8_t before[4096];
    FrameBuffer picture;
    uint8_t after[4096];
};

// On the heap, as the picture alone takes a byte for each of the 640 x 480 pixels. Each call gives
// a fresh picture, and the tests also use one as the canvas for what they expect.
std::unique_ptr<Guarded> blank() {
    auto g = std::make_unique<Guarded>();
    std::memset(g->before, 0xA5, sizeof g->before);
    std::memset(g->after, 0xA5, sizeof g->after);
    std::memset(&g->picture, kBackground, sizeof g->picture);
    return g;
}

bool guards_intact(const Guarded& g) {
    for (uint8_t b : g.before)
        if (b != 0xA5) return false;
    for (uint8_t b : g.after)
        if (b != 0xA5) return false;
    return true;
}

// Starts inside out, so that the first drawn pixel sets all four sides; a picture with nothing
// drawn keeps right = -1, left of left. Both ends are inclusive.
struct Box {
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
};

// Anything that is not the background counts as drawn, which is why the background must differ
// from both of the arrow's colours.
Box drawn_box(const FrameBuffer& p) {
    Box box;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (p.pixels[y][x] != kBackground) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(Pointer, IsAnArrowOfElevenByNineteenWithItsTipAtTheHotSpot) {
    auto g = blank();
    platform::draw_pointer(g->picture, 100, 200);
    const FrameBuffer& p = g->picture;
    Box box = drawn_box(p);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 200);
    // With inclusive sides, 11 columns from 100 end at 110 and 19 rows from 200 end at 218.
    EXPECT_EQ(box.right, 110);
    EXPECT_EQ(box.bottom, 218);
    EXPECT_EQ(p.pixels[200][100], 0) << "the tip is the outline";
    // The first row holds the tip alone, and the left edge runs straight down for 13 rows.
    for (int x = 101; x <= 110; ++x) EXPECT_EQ(p.pixels[200][x], kBackground) << x;
    for (int y = 200; y <= 212; ++y) EXPECT_EQ(p.pixels[y][100], 0) << "left edge at " << y;
}

TEST(Pointer, IsWhiteInsideABlackOutline) {
    auto g = blank();
    platform::draw_pointer(g->picture, 300, 300);
    const FrameBuffer& p = g->picture;
    int white = 0, black = 0;
    // The window leaves at least 9 pixels around an arrow drawn at (300, 300), so the neighbours
    // looked up below stay well within the picture.
    for (int y = 290; y < 330; ++y)
        for (int x = 290; x < 320; ++x) {
            uint8_t c = p.pixels[y][x];
            if (c == kBackground) continue;
            ASSERT_TRUE(c == 0 || c == 15) << x << "," << y << " is " << int(c);
            if (c == 0) {
                ++black;
                continue;
            }
            ++white;
            // The four direct neighbours, without the diagonals: a white pixel may touch white or
            // black there, but not the background.
            const int nx[] = {x - 1, x + 1, x, x};
            const int ny[] = {y, y, y - 1, y + 1};
            for (int i = 0; i < 4; ++i)
                EXPECT_NE(p.pixels[ny[i]][nx[i]], kBackground)
                    << "white " << x << "," << y << " touches the picture";
        }
    // Floors on both counts, without which an arrow that drew nothing would pass the loop above.
    EXPECT_GE(white, 40);
    EXPECT_GE(black, 30);
}

// Copies the picture as one run of bytes, row after row, the form write_png is given; it relies on
// the rows lying end to end with no padding.
std::vector<uint8_t> rows_of(const FrameBuffer& p) {
    const uint8_t* first = &p.pixels[0][0];
    return std::vector<uint8_t>(first, first + kScreenWidth * kScreenHeight);
}

// The actual and expected pictures, and the differing pixels in light red.
void write_failure_pictures(const std::string& name, const FrameBuffer& actual,
                            const FrameBuffer& expected) {
    std::filesystem::create_directories(JEUVIE_TEST_OUTPUT_DIR);
    std::string base = std::string(JEUVIE_TEST_OUTPUT_DIR) + "/" + name;
    std::vector<uint8_t> a = rows_of(actual), e = rows_of(expected), diff(a.size(), 0);
    // Where the two agree, the pixel is dark grey, or black if its colour is 0, so that the shapes
    // remain as a backdrop to the differences.
    for (std::size_t i = 0; i < a.size(); ++i) diff[i] = a[i] != e[i] ? 12 : (e[i] ? 8 : 0);
    write_png((base + "-actual.png").c_str(), a);
    write_png((base + "-expected.png").c_str(), e);
    write_png((base + "-diff.png").c_str(), diff);
}

TEST(Pointer, IsClippedAtTheScreenEdges) {
    // Drawn far from every edge, so the reference holds the whole arrow, unclipped, to compare
    // with.
    auto reference = blank();
    const int rx = 200, ry = 200;
    platform::draw_pointer(reference->picture, rx, ry);
    // Some places cut the arrow and some miss the screen: at (639, 479) only the tip is left, at
    // (-20, 100) nothing, the arrow being 11 wide. The last pair is the two ends of a signed
    // 16-bit coordinate.
    const struct {
        int x, y;
    } places[] = {
        {0, 0}, {635, 475}, {639, 479}, {-5, -5}, {630, -10}, {-8, 470},
        {-20, 100}, {100, -30}, {640, 100}, {100, 480}, {-32768, 32767},
    };
    for (const auto& at : places) {
        auto g = blank();
        platform::draw_pointer(g->picture, at.x, at.y);
        EXPECT_TRUE(guards_intact(*g)) << at.x << "," << at.y;
        // The same arrow pixel, or the background where the arrow is not.
        auto expected = blank();
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                // Moves the screen point to where the same arrow pixel lies in the reference: for
                // an arrow at (-5, -5), screen (0, 0) is compared with (205, 205). A point that
                // falls outside the reference keeps the background blank() gave it.
                long ax = long(x) - at.x + rx, ay = long(y) - at.y + ry;
                bool in_reference = ax >= 0 && ax < kScreenWidth && ay >= 0 && ay < kScreenHeight;
                if (in_reference) expected->picture.pixels[y][x] = reference->picture.pixels[ay][ax];
            }
        // Counted first and checked once, so that a wrong arrow gives one failure and one set of
        // pictures instead of a message for each pixel.
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                wrong += g->picture.pixels[y][x] != expected->picture.pixels[y][x];
        EXPECT_EQ(wrong, 0) << "arrow at " << at.x << "," << at.y;
        if (wrong > 0)
            write_failure_pictures("pointer-clip-" + std::to_string(at.x) + "-" + std::to_string(at.y),
                                   g->picture, expected->picture);
    }
}

TEST(Pointer, NeverLandsInTheFrameBuffer) {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    // The DOS mouse interrupt takes its function in AX: 0 resets the driver and leaves the pointer
    // hidden, so it comes before 1, which shows it; 4 moves it to CX, DX.
    REGPACK reg{};
    reg.r_ax = 0x00;
    intr(0x33, &reg);
    reg.r_ax = 0x01;
    intr(0x33, &reg);
    reg.r_ax = 0x04;
    reg.r_cx = 100;
    reg.r_dx = 100;
    intr(0x33, &reg);
    // With the pointer hidden, the checks below would pass without proving anything.
    ASSERT_TRUE(platform::mouse_driver_pointer().visible);
    delay(0);  // presents at once
    // The arrow has to have been presented before the area is read, or a presentation that drew it
    // into the frame buffer would go unnoticed.
    platform::display_present_now();

    // The area surrounds the arrow, which covers 100 to 110 by 100 to 118.
    const int left = 90, top = 90, right = 130, bottom = 130;
    std::vector<uint8_t> area(imagesize(left, top, right, bottom));
    getimage(left, top, right, bottom, area.data());
    // getimage begins its buffer with the width and the height, 16 bits each, here 41 and 41. The
    // count of lit bytes starts after those four, as they are not pixels.
    uint16_t width = 0, height = 0;
    std::memcpy(&width, area.data(), 2);
    std::memcpy(&height, area.data() + 2, 2);
    EXPECT_EQ(width, right - left + 1);
    EXPECT_EQ(height, bottom - top + 1);
    int lit = 0;
    for (std::size_t i = 4; i < area.size(); ++i) lit += area[i] != 0;
    EXPECT_EQ(lit, 0) << "the saved area holds pointer pixels";
    // Looks at the same area without going through getimage's saved form.
    EXPECT_TRUE(PixelsAre(left, top, right, bottom, 0, "pointer-in-frame-buffer"));

    reg.r_ax = 0x02;
    intr(0x33, &reg);
    closegraph();
}

}  // namespace
