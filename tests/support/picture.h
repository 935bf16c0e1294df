// picture: helpers for tests that check the frame buffer pixel by pixel.
//
// A failing comparison says how many pixels differ and where the first one
// is, and writes NAME-actual.png, NAME-expected.png and NAME-diff.png (the
// differing pixels in red over a dimmed copy of the expected picture) under
// JEUVIE_TEST_OUTPUT_DIR, in the 16-colour palette of the screen.
// Limitations: whole-screen pictures only; PNG writing errors are ignored.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/picture/framebuffer.h"

std::vector<uint8_t> snapshot();                    // a copy of the frame buffer, row by row
std::vector<uint8_t> snapshot(const platform::FrameBuffer& picture);  // a copy of any picture
void clear_screen(int colour = 0);                  // every pixel to one colour
void write_png(const char* path);                   // the frame buffer as a PNG file
void write_png(const char* path, const std::vector<uint8_t>& screen);  // a saved screen as a PNG file

::testing::AssertionResult SameScreen(const std::vector<uint8_t>& expected,
                                      const char* name);  // the frame buffer equals expected
::testing::AssertionResult SamePicture(const std::vector<uint8_t>& actual,
                                       const std::vector<uint8_t>& expected,
                                       const char* name);  // two saved pictures are equal
::testing::AssertionResult PixelsAre(int x1, int y1, int x2, int y2, int colour,
                                     const char* name);   // every pixel of the rectangle is colour
