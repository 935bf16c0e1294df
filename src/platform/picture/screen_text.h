// screen_text: the text screen as plain text, for a reader of words rather
// than pixels (the web page's screen reader): each row as UTF-8 and a line
// end, its trailing blanks dropped, the blank rows at the bottom left out.
// Control bytes, whose glyphs are pictures rather than words, read as blanks.
#pragma once

#include <string>

#include "platform/picture/text_screen.h"

namespace platform {

std::string screen_text(const TextScreen& screen);

}  // namespace platform
