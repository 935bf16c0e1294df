// kitty: a piece of a 16-colour picture in the kitty graphics protocol,
// shown at the cursor without moving it.
//
// Each piece carries an image number of its own; sending a number again
// replaces that image and its placement, so the terminal keeps at most one
// image a piece. Pixels go as RGB compressed with zlib, in base64 chunks of
// 4096 bytes as the protocol asks.
#pragma once

#include <cstdint>
#include <string>

#include "platform/video/terminal/sixel.h"

namespace platform::video {

void encode_kitty(const IndexedPicture& picture, uint32_t image, std::string& out);

constexpr char kKittyDeleteAll[] = "\x1b_Ga=d,d=A,q=2\x1b\\";  // every image, placements and data

}  // namespace platform::video
