// terminal_clipboard: a copy to the system's clipboard as a terminal takes
// it, OSC 52: ESC ] 52 ; c ; the text in base64 (RFC 4648, padded) BEL.
// Whether the terminal takes it is the probe's to know (takes_copies).
// Limitations: write only (reading the clipboard back by OSC 52 is refused
// by most terminals, and pastes come bracketed instead); the clipboard
// selection "c" only.
#pragma once

#include <string>
#include <string_view>

namespace platform::video {

std::string base64(std::string_view bytes);        // RFC 4648's alphabet, '=' padded
std::string osc52_copy(std::string_view text);     // the whole sequence that copies text

}  // namespace platform::video
