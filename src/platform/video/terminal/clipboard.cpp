// terminal_clipboard: base64, three bytes to four characters.
#include "platform/video/terminal/clipboard.h"

#include <cstdint>

namespace platform::video {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes take (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        // The unsigned cast below keeps bytes from 0x80 up from sign-extending over earlier ones.
        uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 digits: one leftover byte gives two digits and "==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// Base64 has no ESC or BEL, so text cannot end the sequence early.
std::string osc52_copy(std::string_view text) { return "\x1b]52;c;" + base64(text) + "\x07"; }

}  // namespace platform::video
