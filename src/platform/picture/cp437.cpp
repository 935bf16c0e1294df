// cp437: the platform's names for code page 437 and UTF-8, over the one
// table the programs' words use too (langue/cp437.h). Control bytes below
// 0x20 pass through as themselves, not as the PC's pictures (smileys,
// arrows), so newlines stay newlines.
#include "platform/picture/cp437.h"

#include "langue/cp437.h"

namespace platform {

char32_t cp437_to_unicode(unsigned char byte) { return langue::CaractereCp437(byte); }

int cp437_from_unicode(char32_t code) { return langue::OctetCp437(code); }

std::size_t cp437_to_utf8(unsigned char byte, char out[4]) {
    return langue::EcrireUtf8(langue::CaractereCp437(byte), out);
}

int utf8_decode(const char* text, char32_t& code) { return langue::LireUtf8(text, code); }

}  // namespace platform
