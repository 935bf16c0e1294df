// image_terminal: cursor moves, sixel through libsixel, kitty through zlib.
#include "support/image_terminal.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/shot.h"

#ifdef HAVE_LIBSIXEL
#include <sixel.h>
#endif

namespace {

// Plays a terminal's output back into a picture of palette colours, so that tests can compare what
// the images would show. run() walks the bytes, keeps the cursor from the move sequences, and
// paints each sixel or kitty image with its top-left corner at the cursor's cell. Sixel goes
// through decode_sixel(), while kitty chunks are gathered, decoded from base64 and inflated if
// packed. The first failure clears ok and sets error, which ends the walk.
int base64_value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::vector<unsigned char> from_base64(const std::string& text) {
    std::vector<unsigned char> out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        int v = base64_value(c);
        if (v < 0) continue;
        // Each character adds 6 bits and a byte leaves once 8 are held: "TW" is 19 and 22, so 1238
        // with 12 bits, and 1238 >> 4 gives 77, 'M'. Padding and line breaks were skipped above.
        bits = (bits << 6) | uint32_t(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<unsigned char>(bits >> count));
        }
    }
    return out;
}

// The value of key in a kitty control part "a=T,f=24,...".
long kitty_key(const std::string& control, const char* key) {
    std::string k = std::string(key) + "=";
    for (size_t at = 0; at < control.size();) {
        size_t end = control.find(',', at);
        if (end == std::string::npos) end = control.size();
        // Comparing only at the start of a field keeps a key from matching inside another field's
        // value; a key that is absent gives -1.
        if (control.compare(at, k.size(), k) == 0)
            return std::strtol(control.c_str() + at + k.size(), nullptr, 10);
        at = end + 1;
    }
    return -1;
}

std::string kitty_text(const std::string& control, const char* key) {
    std::string k = std::string(key) + "=";
    size_t at = control.find(k);
    if (at == std::string::npos) return "";
    size_t end = control.find(',', at);
    return control.substr(at + k.size(),
                          end == std::string::npos ? std::string::npos : end - at - k.size());
}

// ESC [ row ; column H, 1-based; a number left out (ESC [ H) is 1.
void move_to(const char* numbers, int& row, int& column) {
    int r = 1, c = 1;
    // With the row left out, "%d;%d" would fail at the semicolon and lose the column, so ";5H"
    // needs its own format. "12;40H" gives row 11, column 39.
    if (*numbers == ';')
        std::sscanf(numbers, ";%d", &c);
    else
        std::sscanf(numbers, "%d;%d", &r, &c);
    row = std::max(r, 1) - 1;
    column = std::max(c, 1) - 1;
}

}  // namespace

// Tells a caller beforehand whether sixel can be decoded; without libsixel decode_sixel() always
// returns false and run() reports the image as unreadable.
bool image_terminal_reads_sixel() {
#ifdef HAVE_LIBSIXEL
    return true;
#else
    return false;
#endif
}

bool decode_sixel(const std::string& dcs, int& width, int& height, std::vector<uint8_t>& colours) {
#ifdef HAVE_LIBSIXEL
    unsigned char *pixels = nullptr, *palette = nullptr;
    int colour_count = 0;
    // The decoder takes a pointer to non-const bytes, hence a copy of its own.
    std::string copy = dcs;
    SIXELSTATUS status =
        sixel_decode_raw(reinterpret_cast<unsigned char*>(copy.data()), int(copy.size()), &pixels,
                         &width, &height, &palette, &colour_count, nullptr);
    if (SIXEL_FAILED(status)) return false;
    colours.resize(size_t(width) * height);
    for (size_t i = 0; i < colours.size(); ++i) {
        int index = pixels[i];
        // libsixel gives the pixels no colour set an index past its palette.
        colours[i] = index < colour_count
                         ? nearest_palette_colour(palette[3 * index], palette[3 * index + 1],
                                                  palette[3 * index + 2])
                         : ImageTerminal::kUnpainted;
    }
    std::free(pixels);
    std::free(palette);
    return true;
#else
    (void)dcs, (void)width, (void)height, (void)colours;
    return false;
#endif
}

ImageTerminal::ImageTerminal(int w, int h, int cw, int ch)
    : width(w), height(h), cell_width(cw), cell_height(ch), pixels(size_t(w) * h, kUnpainted) {}

void ImageTerminal::run(const std::string& out) {
    // Cursor and pending kitty image are local, so each call starts at the top left with nothing
    // half received, while the painted pixels and the image count carry over.
    int row = 0, column = 0;
    std::string control, payload;
    auto paint = [&](int w, int h, const std::vector<uint8_t>& colours) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int px = column * cell_width + x, py = row * cell_height + y;
                uint8_t colour = colours[size_t(y) * w + x];
                // Unpainted pixels leave what lies beneath, and are skipped before the edge test,
                // so only painted ones can fail it.
                if (colour == kUnpainted) continue;
                if (px < 0 || py < 0 || px >= width || py >= height) {
                    ok = false, error = "an image paints past the terminal's edge";
                    continue;
                }
                pixels[size_t(py) * width + px] = colour;
            }
        ++images;
    };
    for (size_t i = 0; i < out.size() && ok;) {
        if (out.compare(i, 2, "\x1b[") == 0) {
            size_t end = out.find_first_of("HmJK", i + 2);
            // A sequence cut off at the end of the output ends the walk without an error.
            if (end == std::string::npos) break;
            // Only H acts; colour and erase sequences are stepped over, so J and K leave the
            // pixels as they are.
            if (out[end] == 'H') move_to(out.c_str() + i + 2, row, column);
            i = end + 1;
        } else if (out.compare(i, 2, "\x1bP") == 0) {
            size_t end = out.find("\x1b\\", i);
            if (end == std::string::npos) break;
            std::string dcs = out.substr(i, end + 2 - i);
            int w = 0, h = 0;
            std::vector<uint8_t> colours;
            if (!decode_sixel(dcs, w, h, colours)) {
                ok = false, error = "a sixel image that cannot be read";
                break;
            }
            paint(w, h, colours);
            i = end + 2;
        } else if (out.compare(i, 3, "\x1b_G") == 0) {
            size_t end = out.find("\x1b\\", i);
            if (end == std::string::npos) break;
            std::string body = out.substr(i + 3, end - i - 3);
            size_t semicolon = body.find(';');
            std::string keys = body.substr(0, semicolon);
            // The first chunk's keys are kept for the whole image, as later chunks need carry only
            // m. A delete command (a=d) is never stored, so it starts no image.
            if (kitty_text(keys, "a") == "T" || control.empty()) {
                if (kitty_text(keys, "a") != "d") control = keys, payload.clear();
            }
            if (semicolon != std::string::npos) payload += body.substr(semicolon + 1);
            // Only an explicit m=0 completes an image, since a missing m reads as -1.
            if (kitty_key(keys, "m") == 0 && !control.empty()) {
                std::vector<unsigned char> data = from_base64(payload);
                int w = int(kitty_key(control, "s")), h = int(kitty_key(control, "v"));
                std::vector<unsigned char> rgb(size_t(w) * h * 3);
                uLongf size = uLongf(rgb.size());
                bool packed = kitty_text(control, "o") == "z";
                // The inflated data must fill exactly width x height x 3 bytes; uncompress() takes
                // the room available in size and puts the length written there.
                if (packed &&
                    (uncompress(rgb.data(), &size, data.data(), uLong(data.size())) != Z_OK ||
                     size != rgb.size())) {
                    ok = false, error = "a kitty image that does not inflate to its size";
                    break;
                }
                if (!packed) rgb.assign(data.begin(), data.end());
                std::vector<uint8_t> colours(size_t(w) * h);
                // The second condition stops at the last whole RGB triple when raw data is short;
                // the remaining pixels keep colour 0.
                for (size_t k = 0; k < colours.size() && 3 * k + 2 < rgb.size(); ++k)
                    colours[k] = nearest_palette_colour(rgb[3 * k], rgb[3 * k + 1], rgb[3 * k + 2]);
                paint(w, h, colours);
                control.clear();
            }
            i = end + 2;
        } else {
            // Ordinary characters do not advance the cursor, so an image's place depends only on
            // the last H sequence.
            ++i;
        }
    }
}
