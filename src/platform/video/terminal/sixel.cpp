// sixel: bands of six rows, one pass a colour over each band, repeats
// written as "!count", empty sixels at the end of a pass left out.
#include "platform/video/terminal/sixel.h"

#include <array>
#include <cstdio>

#include "platform/picture/palette.h"

namespace platform::video {
namespace {

constexpr int kBand = 6;
constexpr int kShortestRepeat = 4;  // "!4x" is no longer than "xxxx"

void append_number(std::string& out, long n) {
    char text[24];
    int length = std::snprintf(text, sizeof text, "%ld", n);
    if (length > 0) out.append(text, static_cast<std::size_t>(length));
}

// A palette component 0..255 as the sixel's percentage, rounded.
int percent(uint32_t component) {
    return static_cast<int>((component * 100 + 127) / 255);
}

void define_colour(int colour, std::string& out) {
    uint32_t rgb = palette_rgb(colour);
    out += '#';
    append_number(out, colour);
    out += ";2;";
    append_number(out, percent((rgb >> 16) & 0xFF));
    out += ';';
    append_number(out, percent((rgb >> 8) & 0xFF));
    out += ';';
    append_number(out, percent(rgb & 0xFF));
}

void put_run(char sixel, int count, std::string& out) {
    if (count >= kShortestRepeat) {
        out += '!';
        append_number(out, count);
        out += sixel;
    } else {
        out.append(static_cast<std::size_t>(count), sixel);
    }
}

// The sixel of column x in the band starting at row y0 for one colour.
char sixel_at(const IndexedPicture& p, int x, int y0, uint8_t colour) {
    int bits = 0;
    for (int r = 0; r < kBand && y0 + r < p.height; ++r)
        if (p.pixels[static_cast<std::size_t>(y0 + r) * p.stride + x] == colour) bits |= 1 << r;
    return static_cast<char>('?' + bits);
}

void encode_pass(const IndexedPicture& p, int y0, uint8_t colour, std::string& out) {
    out += '#';
    append_number(out, colour);
    char run = 0;
    int count = 0, blanks = 0;
    for (int x = 0; x < p.width; ++x) {
        char sixel = sixel_at(p, x, y0, colour);
        if (sixel == run) {
            ++count;
            continue;
        }
        if (count > 0 && run == '?') blanks += count;
        if (count > 0 && run != '?') {
            put_run('?', blanks, out);
            blanks = 0;
            put_run(run, count, out);
        }
        run = sixel;
        count = 1;
    }
    if (run != '?') {
        put_run('?', blanks, out);
        put_run(run, count, out);
    }
}

std::array<bool, 16> colours_in_band(const IndexedPicture& p, int y0) {
    std::array<bool, 16> used{};
    for (int r = 0; r < kBand && y0 + r < p.height; ++r) {
        const uint8_t* row = p.pixels + static_cast<std::size_t>(y0 + r) * p.stride;
        for (int x = 0; x < p.width; ++x)
            if (row[x] < 16) used[row[x]] = true;
    }
    return used;
}

}  // namespace

void encode_sixel(const IndexedPicture& p, std::string& out) {
    // Pixels 1:1 (9), zero bits left alone (1); no raster attributes: with
    // nothing to fill behind, the size is what the bands hold.
    out += "\x1bP9;1;0q";
    std::array<bool, 16> used{};
    for (int y0 = 0; y0 < p.height; y0 += kBand) {
        std::array<bool, 16> band = colours_in_band(p, y0);
        for (int c = 0; c < 16; ++c) used[c] = used[c] || band[c];
    }
    for (int c = 0; c < 16; ++c)
        if (used[c]) define_colour(c, out);
    for (int y0 = 0; y0 < p.height; y0 += kBand) {
        if (y0 > 0) out += '-';
        std::array<bool, 16> band = colours_in_band(p, y0);
        bool first = true;
        for (int c = 0; c < 16; ++c) {
            if (!band[c]) continue;
            if (!first) out += '$';
            first = false;
            encode_pass(p, y0, static_cast<uint8_t>(c), out);
        }
    }
    out += "\x1b\\";
}

}  // namespace platform::video
