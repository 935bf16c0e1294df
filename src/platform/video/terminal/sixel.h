// sixel: a piece of a 16-colour picture as a sixel image (DEC graphics),
// placed by the terminal at its cursor.
//
// Our own encoder rather than a general one: the picture is already indexed
// in 16 colours, so there is nothing to quantise or dither, each piece
// defines only the colours it uses (a few bytes, where a general encoder
// sends its whole palette with every image), and pixels are drawn with
// background select 1, so the piece paints exactly its own rows even when
// its height is not a whole number of six-pixel bands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::video {

// An indexed picture: width x height colours 0..15, `stride` bytes a row;
// a pixel of kUnchanged is left as the terminal shows it.
constexpr uint8_t kUnchanged = 255;
struct IndexedPicture {
    const uint8_t* pixels;
    int width, height;
    std::size_t stride;
};

// Appends the DCS string of one image, pixel aspect 1:1, colour register n
// holding palette colour n. Its last band may reach below `height`, with
// nothing drawn there.
void encode_sixel(const IndexedPicture& picture, std::string& out);

}  // namespace platform::video
