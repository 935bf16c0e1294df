// cp437: code page 437, the PC's single-byte character set, to and from
// Unicode. Bytes below 0x80 are ASCII and map to themselves.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

char32_t cp437_to_unicode(unsigned char byte);          // the character a byte stands for
int cp437_from_unicode(char32_t code);                  // its byte, or -1 when the page lacks it
std::size_t cp437_to_utf8(unsigned char byte, char out[4]);  // UTF-8 bytes written (1 to 3)
int utf8_decode(const char* text, char32_t& code);      // bytes of the first character, 0 if malformed

}  // namespace platform
