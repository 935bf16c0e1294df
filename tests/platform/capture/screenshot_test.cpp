// screenshot_test: PNG pictures of the frame buffer read back with libpng,
// pixel by pixel, their names, and F12's file and message.
#include "platform/capture/screenshot.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"
#include "platform/picture/palette.h"
#include "platform/console.h"
#include "platform/events/input.h"
#include "platform/machine/console_choice.h"
#include "platform/machine/display.h"
#include "support/files.h"
#include "support/program.h"
#include "support/text_picture.h"

namespace {

using platform::FrameBuffer;

// F12 as a backend delivers it: the machine takes the picture at its next pump.
void press_f12() {
    // Queues the key only. The present call that follows makes the machine act on it before this
    // function returns, so a test can look for the file straight away.
    platform::input_platform_key(platform::PlatformKey::screenshot);
    platform::display_present_now();
}

// The file's pixels as 0xRRGGBB, and its palette indices; empty on failure.
struct Png {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    std::vector<uint8_t> index;
};

// Reads the whole picture into rows, one vector a line: three bytes a pixel with expand, one
// palette index a pixel without. The results live in the caller, so libpng's jump on an error
// skips no destructor here.
bool read_rows(FILE* f, bool expand, std::vector<std::vector<png_byte>>& rows, int& width,
               int& height) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports a failure by jumping back here with a non-zero
    // value. Any fatal error in the calls below thus ends as false, with the read structures
    // freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    if (expand)
        png_set_expand(png);  // palette to RGB
    else
        png_set_packing(png);  // one index a byte
    // Must follow the choice of transformation: only then does the row size count the converted
    // pixels, 1920 bytes for 640 expanded ones and 640 for unpacked ones. Rows allocated from the
    // old size could be too short.
    png_read_update_info(png, info);
    width = int(png_get_image_width(png, info));
    height = int(png_get_image_height(png, info));
    rows.assign(height, std::vector<png_byte>(png_get_rowbytes(png, info)));
    for (auto& row : rows) png_read_row(png, row.data(), nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Reads the file twice from its start, since one libpng read gives either colours or indices. A
// failure in either pass returns an empty Png, whose zero width then fails the first check in
// expect_pixels.
Png read_png(const std::string& path) {
    Png out;
    for (bool expand : {true, false}) {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return Png{};
        std::vector<std::vector<png_byte>> rows;
        bool ok = read_rows(f, expand, rows, out.width, out.height);
        std::fclose(f);
        if (!ok) return Png{};
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                // Bytes AA 55 00 become 0xAA5500, the form palette_rgb is compared in.
                if (expand)
                    out.rgb.push_back(uint32_t(rows[y][3 * x]) << 16 | rows[y][3 * x + 1] << 8 |
                                      rows[y][3 * x + 2]);
                else
                    out.index.push_back(rows[y][x]);
            }
    }
    return out;
}

class Screenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_FALSE(folder.path().empty());
        dir = folder.path();
        picture = std::make_unique<FrameBuffer>();
        // Every colour next to every other one, and single odd pixels.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                picture->pixels[y][x] = uint8_t((x + 3 * y + x / 16 * 5) % 16);
        // Three corners leave the formula, which would give 0, 15 and 2 there. A picture that is
        // flipped or cut at an edge shows up in them.
        picture->pixels[0][0] = 15, picture->pixels[479][639] = 9, picture->pixels[0][639] = 1;
    }
    // Every pixel of the file against the picture: its colour and its index.
    void expect_pixels(const std::string& path, const FrameBuffer& expected) {
        Png png = read_png(path);
        // These assertions leave only this helper, not the calling test. They come first because
        // the loop below indexes both vectors without further checks.
        ASSERT_EQ(png.width, 640);
        ASSERT_EQ(png.height, 480);
        ASSERT_EQ(png.rgb.size(), 640u * 480u);
        ASSERT_EQ(png.index.size(), 640u * 480u);
        // On the heap, as it holds at least 307200 bytes.
        auto difference = std::make_unique<FrameBuffer>();
        long wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                size_t k = size_t(y) * 640 + x;
                uint8_t c = expected.pixels[y][x];
                // Both are compared, because a file with the right colours could still hold its
                // palette in another order.
                bool bad = png.rgb[k] != platform::palette_rgb(c) || png.index[k] != c;
                difference->pixels[y][x] = bad ? 15 : 0;
                // The count goes on for every bad pixel, but only the first three are described,
                // so a wholly wrong picture does not flood the log.
                if (bad && ++wrong <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                                  << png.rgb[k] << ", expected " << platform::palette_rgb(c);
            }
        EXPECT_EQ(wrong, 0);
        if (wrong == 0) return;
        // Kept for looking at after a failure: the file as written, and a map with colour 15 where
        // a pixel is wrong and 0 elsewhere.
        write_file(output_path("screenshot_actual.png"), read_file(path));
        platform::screenshot_write(*difference, output_path("screenshot_difference.png").c_str());
    }

    TempFolder folder{"jeuvie-screenshot-"};
    std::string dir;
    std::unique_ptr<FrameBuffer> picture;
};

TEST_F(Screenshot, HoldsExactlyTheFrameBuffersPixels) {
    std::string path = dir + "/shot.png";
    ASSERT_TRUE(platform::screenshot_write(*picture, path.c_str()));
    expect_pixels(path, *picture);
}

// expect_pixels takes its expected colours from palette_rgb itself, so a wrong entry there could
// pass unseen. This table is the independent check; note entry 6, brown 0xAA5500 and not 0xAAAA00.
TEST_F(Screenshot, TheColoursAreThePalettes) {
    const uint32_t palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                  0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                  0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(platform::palette_rgb(c), palette[c]) << c;
}

TEST_F(Screenshot, AFileThatCannotBeWrittenIsReported) {
    // Nothing creates the folder "missing", so the file cannot be opened.
    EXPECT_FALSE(platform::screenshot_write(*picture, (dir + "/missing/shot.png").c_str()));
}

TEST(ScreenshotName, IsTheLocalDateAndTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    struct Case {
        long seconds;
        const char* name;
    } cases[] = {
        {0, "jeuvie-19700101-000000.png"},
        {1798000000, "jeuvie-20261223-042640.png"},
        {951782399, "jeuvie-20000228-235959.png"},
    };
    for (const Case& c : cases) {
        char name[64];
        platform::screenshot_name(c.seconds, name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
    // POSIX counts the offset westwards, so minus one means east of Greenwich.
    setenv("TZ", "CET-1", 1);  // one hour east: the local time, not UTC
    tzset();
    char local[64];
    platform::screenshot_name(0, local, sizeof local);
    EXPECT_STREQ(local, "jeuvie-19700101-010000.png");
    // Ten bytes hold nine characters and the closing zero.
    char small[10];
    platform::screenshot_name(0, small, sizeof small);
    EXPECT_STREQ(small, "jeuvie-19");  // cut to fit, never past the buffer
    unsetenv("TZ");
    tzset();
}

// F12: the frame buffer of that moment, in the current folder, and one line
// on standard error; a second shot within the same second keeps the first.
TEST_F(Screenshot, TakenInTheCurrentFolderAndAnnounced) {
    setenv("JEUVIE_VIDEO", "none", 1);
    // A clock fixed at 0 in UTC makes the file name predictable and puts both shots in the same
    // second, which forces the "-2" suffix.
    setenv("JEUVIE_CLOCK", "0", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    // Copied after initgraph, so that opening the mode cannot overwrite it.
    platform::framebuffer() = *picture;
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ::testing::internal::CaptureStderr();
    press_f12();
    // Turns one pixel from colour 8 to 4 between the shots. The two files must therefore differ,
    // which shows that the second did not replace the first.
    putpixel(10, 10, 4);
    press_f12();
    std::string said = ::testing::internal::GetCapturedStderr();
    // Back before the checks, so that relative paths mean the same as before.
    ASSERT_EQ(chdir(here), 0);
    closegraph();
    unsetenv("JEUVIE_CLOCK");
    unsetenv("TZ");
    tzset();

    EXPECT_EQ(said,
              "Image enregistree : jeuvie-19700101-000000.png\n"
              "Image enregistree : jeuvie-19700101-000000-2.png\n");
    expect_pixels(dir + "/jeuvie-19700101-000000.png", *picture);
    // The same change as the putpixel above, made to the expected picture only after the first
    // file has been checked.
    picture->pixels[10][10] = 4;
    expect_pixels(dir + "/jeuvie-19700101-000000-2.png", *picture);
}

// F12 while the window console shows text: the text screen, its cursor shown.
TEST_F(Screenshot, TakesTheTextScreenInTextMode) {
    ChildRun run = run_child(dir, "", [] {
        setenv("JEUVIE_VIDEO", "none", 1);
        setenv("JEUVIE_CLOCK", "0", 1);
        setenv("TZ", "UTC", 1);
        tzset();
        platform::console_set_window(true);
        platform::console_write("Votre choix : ");
        press_f12();
        return 0;
    });
    ASSERT_EQ(run.status, 0);
    // The prompt is 14 characters long, so the cursor stands on row 0 at column 14, just after it.
    std::vector<uint8_t> want = text_picture({{"Votre choix : "}, 0, 14});
    // Needs want to hold a full frame, since the size copied is that of the destination.
    std::memcpy(picture->pixels, want.data(), sizeof picture->pixels);
    expect_pixels(dir + "/jeuvie-19700101-000000.png", *picture);
}

}  // namespace
