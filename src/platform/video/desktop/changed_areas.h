// changed_areas: the rectangles of the screen where two pictures differ, for
// the window to send only those. The screen is cut in tiles of one text
// cell (8 x 16): a blinking cursor is one tile, a line of typed text one
// rectangle; tiles side by side join, and a run joins the one above it when
// both span the same columns.
// Limitations: past kMostAreas rectangles the answer is the one rectangle
// around them all, cheaper to send than many small ones.
#pragma once

#include <vector>

#include "platform/picture/framebuffer.h"
#include "platform/video/desktop/placement.h"

namespace platform::video {

inline constexpr int kTileWidth = 8;    // a text cell's width
inline constexpr int kTileHeight = 16;  // a text cell's height
inline constexpr int kMostAreas = 64;   // more than this: one rectangle around them

std::vector<Rect> changed_areas(const FrameBuffer& before, const FrameBuffer& after);  // screen pixels, none when equal

}  // namespace platform::video
