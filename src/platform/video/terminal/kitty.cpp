// kitty: RGB, zlib (the protocol's o=z), base64, chunked APC strings.
#include "platform/video/terminal/kitty.h"

#include <zlib.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/picture/palette.h"
#include "platform/video/terminal/clipboard.h"

namespace platform::video {
namespace {

// Packs a picture's palette pixels as RGB bytes, compresses them when zlib succeeds, encodes the
// result in base64 and appends it to out as a run of escape strings. Only the first string carries
// the size, format and image number, so the strings must stay together and in order.
constexpr std::size_t kChunk = 4096;  // base64 bytes a string at most

std::vector<unsigned char> rgb_of(const IndexedPicture& p) {
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(p.width) * p.height * 3);
    // Rows are stride bytes apart but only width pixels are taken, so the result has no gaps
    // between rows.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            uint32_t c = palette_rgb(p.pixels[static_cast<std::size_t>(y) * p.stride + x]);
            rgb.push_back(static_cast<unsigned char>(c >> 16));
            rgb.push_back(static_cast<unsigned char>(c >> 8));
            rgb.push_back(static_cast<unsigned char>(c));
        }
    return rgb;
}

// zlib's stream of data; empty when zlib fails (then the data go as they are).
std::vector<unsigned char> deflated(const std::vector<unsigned char>& data) {
    // compressBound is the worst case, so the buffer cannot be too small; compress2 then puts the
    // real length in size.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, data.data(), static_cast<uLong>(data.size()), 6) != Z_OK)
        return {};
    packed.resize(size);
    return packed;
}

}  // namespace

void encode_kitty(const IndexedPicture& p, uint32_t image, std::string& out) {
    std::vector<unsigned char> rgb = rgb_of(p);
    std::vector<unsigned char> packed = deflated(rgb);
    bool compressed = !packed.empty();
    const std::vector<unsigned char>& data = compressed ? packed : rgb;
    std::string payload =
        base64(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    // At most 61 characters: 29 fixed, 11 for each int and 10 for the image number.
    char head[96];
    std::snprintf(head, sizeof head, "a=T,f=24,s=%d,v=%d,i=%lu,q=2,C=1%s", p.width, p.height,
                  static_cast<unsigned long>(image), compressed ? ",o=z" : "");
    // A payload of 10000 bytes goes as 4096, 4096 and 1808, flagged m=1, m=1, m=0. The at == 0
    // test still sends one string when the payload is empty.
    for (std::size_t at = 0; at == 0 || at < payload.size(); at += kChunk) {
        bool last = at + kChunk >= payload.size();
        out += "\x1b_G";
        if (at == 0) {
            out += head;
            out += ',';
        }
        out += last ? "m=0;" : "m=1;";
        out.append(payload, at, kChunk);
        out += "\x1b\\";
    }
}

}  // namespace platform::video
