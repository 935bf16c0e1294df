// screenshot: PNG files of the frame buffer (libpng), four bits a pixel with
// our palette.
//
// The name comes from the calendar time (JEUVIE_CLOCK when set). A name
// already taken, two shots within one second, gets -2, -3 ... before .png
// rather than replacing the earlier picture. A file is written only when it
// is a regular file or a terminal (output_file_open); one that fails is
// removed only when this write made it.
// Limitations: the current folder only; no text chunk, no time stamp inside
// the file.
#include "platform/capture/screenshot.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/picture/palette.h"
#include "platform/system.h"
#include "langue/traduction.h"

namespace platform {
namespace {

constexpr int kMaxSuffix = 99;

bool exists(const char* path) {
    struct stat info;
    return stat(path, &info) == 0;
}

std::vector<png_color> png_palette() {
    std::vector<png_color> colours(16);
    for (int c = 0; c < 16; ++c) {
        uint32_t rgb = palette_rgb(c);
        colours[c] = png_color{static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                               static_cast<png_byte>(rgb)};
    }
    return colours;
}

void pack_row(const uint8_t* pixels, int width, png_byte* row) {
    for (int x = 0; x < width; x += 2) {
        int right = x + 1 < width ? pixels[x + 1] & 15 : 0;
        row[x / 2] = static_cast<png_byte>((pixels[x] & 15) << 4 | right);
    }
}

// libpng reports errors by a long jump back here; nothing with a destructor
// is created between setjmp and the end.
bool write_rows(FILE* file, const uint8_t* pixels, int width, int height,
                const std::vector<png_color>& colours, std::vector<png_byte>& row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), 16);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        pack_row(pixels + static_cast<size_t>(y) * width, width, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The first free name: name itself, else name with -2, -3 ... before ".png".
bool free_name(const char* name, char* path, size_t size) {
    std::snprintf(path, size, "%s", name);
    const char* dot = std::strrchr(name, '.');
    int stem = dot ? static_cast<int>(dot - name) : static_cast<int>(std::strlen(name));
    for (int n = 2; exists(path) && n <= kMaxSuffix; ++n)
        std::snprintf(path, size, "%.*s-%d%s", stem, name, n, dot ? dot : "");
    return !exists(path);
}

// What became of a PNG file.
enum class Written { yes, refused, failed };

// A file that failed goes when this write made it; one that was there
// before is the user's, left as the failure left it.
Written write_png(const char* path, int width, int height, const uint8_t* pixels) {
    if (width < 1 || height < 1) return Written::failed;
    OutputFile out = output_file_open(path, false);
    if (out.fd < 0) return out.refused ? Written::refused : Written::failed;
    FILE* file = fdopen(out.fd, "wb");
    if (!file) close(out.fd);
    std::vector<png_color> colours = png_palette();
    std::vector<png_byte> row(static_cast<size_t>(width + 1) / 2);
    bool written = file && write_rows(file, pixels, width, height, colours, row);
    if (file && std::fclose(file) != 0) written = false;
    if (!written && out.made) std::remove(path);
    return written ? Written::yes : Written::failed;
}

}  // namespace

bool png_write_indexed(const char* path, int width, int height, const uint8_t* pixels) {
    return write_png(path, width, height, pixels) == Written::yes;
}

bool screenshot_write(const FrameBuffer& picture, const char* path) {
    return png_write_indexed(path, kScreenWidth, kScreenHeight, &picture.pixels[0][0]);
}

void screenshot_take(const FrameBuffer& picture, long seconds) {
    char name[64], path[80];
    screenshot_name(seconds, name, sizeof name);
    bool saved = free_name(name, path, sizeof path) && screenshot_write(picture, path);
    std::fprintf(stderr, saved ? _("Image enregistree : %s\n") : _("Image non enregistree : %s\n"), path);
}

// A test setting: the last picture shown, for a run checked afterwards.
void screenshot_last(const FrameBuffer& picture) {
    const char* path = std::getenv("JEUVIE_SCREENSHOT");
    if (path == nullptr || *path == '\0') return;
    Written written = write_png(path, kScreenWidth, kScreenHeight, &picture.pixels[0][0]);
    if (written != Written::yes)
        setting_unusable("JEUVIE_SCREENSHOT", path,
                         written == Written::refused ? kNotAFile : N_("fichier impossible a ecrire"),
                         N_("aucune capture"));
}

}  // namespace platform
