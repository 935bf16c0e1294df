// surface_scaler_test: the picture drawn into surfaces of 4, 3 and 2 bytes a
// pixel, at a whole factor and scaled down, with its black border; a
// rectangle drawn alone touches only the window pixels that show it.
#include "platform/video/desktop/surface_scaler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using platform::FrameBuffer;
using platform::video::Colours;
using platform::video::draw_border;
using platform::video::draw_picture;
using platform::video::Placement;
using platform::video::place_picture;
using platform::video::Surface;

constexpr uint32_t kBlack = 0x11;  // the surface's black: not 0, so a pixel left alone shows
constexpr uint32_t kUntouched = 0xEE;

// Pixel values with every byte of a 4-byte pixel in use, different per colour.
const Colours& colours() {
    static Colours table;
    for (int c = 0; c < 16; ++c) table[c] = 0x01020300u * uint32_t(c + 1) + uint32_t(c);
    return table;
}

uint32_t masked(uint32_t value, int bytes) { return bytes == 4 ? value : value & ((1u << 8 * bytes) - 1); }

struct TestSurface {
    TestSurface(int w, int h, int bytes) : width(w), height(h), bpp(bytes), pitch(w * bytes + 5) {
        memory.assign(size_t(pitch) * size_t(h), uint8_t(kUntouched));
    }
    Surface surface() { return Surface{memory.data(), pitch, width, height, bpp}; }
    uint32_t at(int x, int y) const {
        uint32_t value = 0;
        std::memcpy(&value, &memory[size_t(y) * size_t(pitch) + size_t(x) * size_t(bpp)], size_t(bpp));
        return value;
    }
    int width, height, bpp, pitch;
    std::vector<uint8_t> memory;
};

// Colour (x + 3y) % 16 at each pixel: neighbours always differ.
std::unique_ptr<FrameBuffer> pattern() {
    auto picture = std::make_unique<FrameBuffer>();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) picture->pixels[y][x] = uint8_t((x + 3 * y) % 16);
    return picture;
}

uint32_t want(int bytes, int colour) { return masked(colours()[colour], bytes); }

struct ScaleCase {
    const char* name;
    int w, h, bytes;
};

class SurfaceScaler : public ::testing::TestWithParam<ScaleCase> {};

// Every window pixel: black outside the area, else the colour of the screen
// pixel under its centre.
TEST_P(SurfaceScaler, EveryPixelShowsTheScreenPixelUnderItsCentre) {
    const ScaleCase& c = GetParam();
    TestSurface s(c.w, c.h, c.bytes);
    auto picture = pattern();
    Placement place = place_picture(c.w, c.h);
    draw_border(s.surface(), place, kBlack);
    draw_picture(s.surface(), place, colours(), *picture, {0, 0, 640, 480});
    const auto& a = place.area;
    int wrong = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            bool inside = x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
            // Independent of the placement's own mapping: centre at (x + 1/2) in window pixels.
            int sx = inside ? int((2 * (x - a.x) + 1) * 640 / (2 * a.w)) : 0;
            int sy = inside ? int((2 * (y - a.y) + 1) * 480 / (2 * a.h)) : 0;
            uint32_t expected = inside ? want(c.bytes, (sx + 3 * sy) % 16) : masked(kBlack, c.bytes);
            if (s.at(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << c.name << ": (" << x << ", " << y << ") is " << std::hex << s.at(x, y)
                              << ", want " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceScaler,
                         ::testing::Values(ScaleCase{"x1", 640, 480, 4},
                                           ScaleCase{"x2 letterboxed", 1400, 1000, 4},
                                           ScaleCase{"x2, 3 bytes", 1290, 970, 3},
                                           ScaleCase{"x1, 2 bytes", 700, 500, 2},
                                           ScaleCase{"half", 320, 240, 4},
                                           ScaleCase{"smaller, odd", 333, 517, 4}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A cell drawn alone at x 2 writes its 16 x 32 window pixels and nothing else.
TEST(SurfaceScalerRect, ACellDrawnAloneTouchesOnlyItsWindowPixels) {
    TestSurface s(1280, 960, 4);
    auto picture = pattern();
    Placement place = place_picture(1280, 960);
    draw_picture(s.surface(), place, colours(), *picture, {24, 48, 8, 16});
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 1280; ++x) {
            bool inside = x >= 48 && x < 64 && y >= 96 && y < 128;
            uint32_t expected = inside ? want(4, (x / 2 + 3 * (y / 2)) % 16) : 0xEEEEEEEEu;
            ASSERT_EQ(s.at(x, y), expected) << "(" << x << ", " << y << ")";
        }
}

}  // namespace
