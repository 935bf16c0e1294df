// picture: frame buffer snapshots, comparisons and PNG files for failures.
// Limitations: PNGs are written with libpng, 8-bit RGB, no compression tuning.
#include "support/picture.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/picture/framebuffer.h"
#include "platform/picture/palette.h"
#include "support/files.h"

namespace {

using Screen = std::vector<uint8_t>;
constexpr int kW = platform::kScreenWidth;
constexpr int kH = platform::kScreenHeight;

// rgb must hold kW * kH * 3 bytes, as the rows are handed to libpng straight from it. A file that
// cannot be opened is passed over in silence, so the comparison's own message still reaches the
// test.
void write_rgb(const char* path, const std::vector<uint8_t>& rgb) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp with a value other than 0; the block
    // is then left out and control goes on to the clean-up below, which serves success and failure
    // alike.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, kW, kH, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < kH; ++y) png_write_row(png, &rgb[static_cast<size_t>(y) * kW * 3]);
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

// c is packed as 0xRRGGBB; the casts keep the low byte of each shift.
void put_rgb(std::vector<uint8_t>& rgb, size_t i, uint32_t c) {
    rgb[i * 3] = static_cast<uint8_t>(c >> 16);
    rgb[i * 3 + 1] = static_cast<uint8_t>(c >> 8);
    rgb[i * 3 + 2] = static_cast<uint8_t>(c);
}

std::vector<uint8_t> to_rgb(const Screen& screen) {
    std::vector<uint8_t> rgb(screen.size() * 3);
    // The mask keeps the index within the 16 palette entries whatever byte the screen holds.
    for (size_t i = 0; i < screen.size(); ++i) put_rgb(rgb, i, platform::kPalette[screen[i] & 15]);
    return rgb;
}

// actual must be as long as expected, since both are read with the same index.
std::vector<uint8_t> diff_rgb(const Screen& expected, const Screen& actual) {
    std::vector<uint8_t> rgb(expected.size() * 3);
    for (size_t i = 0; i < expected.size(); ++i) {
        uint32_t c = platform::kPalette[expected[i] & 15];
        // A quarter of each channel: the shift moves all three at once and the mask clears the
        // bits that slid in from the neighbouring channel. 0xFF8040 becomes 0x3FE010, then
        // 0x3F2010.
        uint32_t dim = ((c >> 2) & 0x3F3F3F);
        put_rgb(rgb, i, expected[i] == actual[i] ? dim : 0xFF0000);
    }
    return rgb;
}

void write_failure(const Screen& expected, const Screen& actual, const std::string& name) {
    write_rgb(output_path(name + "-actual.png").c_str(), to_rgb(actual));
    write_rgb(output_path(name + "-expected.png").c_str(), to_rgb(expected));
    write_rgb(output_path(name + "-diff.png").c_str(), diff_rgb(expected, actual));
}

::testing::AssertionResult compare(const Screen& actual, const Screen& expected, const char* name) {
    long wrong = 0;
    size_t first = 0;
    // wrong++ is reached only for a pixel that differs, and it is 0 only at the first of them, so
    // first stays there while the count goes on. The callers have made sure that the sizes match.
    for (size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i] && wrong++ == 0) first = i;
    if (wrong == 0) return ::testing::AssertionSuccess();
    write_failure(expected, actual, name);
    // The index is turned back into a place: 1930 is (10, 3), as 3 * 640 + 10 = 1930.
    return ::testing::AssertionFailure()
           << name << ": " << wrong << " pixels differ, the first at (" << first % kW << ", " << first / kW
           << ") is " << int(actual[first]) << " instead of " << int(expected[first]) << "; pictures in "
           << JEUVIE_TEST_OUTPUT_DIR;
}

}  // namespace

Screen snapshot() {
    return snapshot(platform::framebuffer());
}

Screen snapshot(const platform::FrameBuffer& picture) {
    // sizeof counts bytes, so it serves as the number of pixels only while a pixel takes one byte.
    return Screen(&picture.pixels[0][0], &picture.pixels[0][0] + sizeof picture.pixels);
}

void clear_screen(int colour) { platform::fb_clear(colour); }

void write_png(const char* path) { write_rgb(path, to_rgb(snapshot())); }

void write_png(const char* path, const Screen& screen) {
    // A screen of another size writes no file, because write_rgb would read past its end.
    if (screen.size() == static_cast<size_t>(kW) * kH) write_rgb(path, to_rgb(screen));
}

::testing::AssertionResult SameScreen(const Screen& expected, const char* name) {
    // This check has to come before compare, which indexes expected by the positions of the actual
    // picture.
    if (expected.size() != static_cast<size_t>(kW) * kH)
        return ::testing::AssertionFailure() << name << ": the expected picture is not 640 x 480";
    return compare(snapshot(), expected, name);
}

::testing::AssertionResult SamePicture(const Screen& actual, const Screen& expected,
                                       const char* name) {
    if (expected.size() != static_cast<size_t>(kW) * kH || actual.size() != expected.size())
        return ::testing::AssertionFailure() << name << ": a picture is not 640 x 480";
    return compare(actual, expected, name);
}

::testing::AssertionResult PixelsAre(int x1, int y1, int x2, int y2, int colour, const char* name) {
    // The corners may come in either order and both belong to the rectangle.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The expected picture is the present one with the rectangle painted over, so pixels outside
    // it agree by construction and only those inside can fail. The part beyond the screen is cut
    // off: x from -5 to 3 checks 0 to 3.
    Screen expected = snapshot();
    for (int y = std::max(y1, 0); y <= std::min(y2, kH - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, kW - 1); ++x)
            expected[static_cast<size_t>(y) * kW + x] = static_cast<uint8_t>(colour);
    return compare(snapshot(), expected, name);
}
