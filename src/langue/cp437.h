// cp437: the screen's code page 437 and UTF-8, one text to the other.
// Limits: bytes below 0x80 are taken as ASCII both ways (the control bytes
// stay controls, never CP437's pictures of them); a character CP437 lacks
// becomes '?'; a broken UTF-8 sequence becomes one '?' for its first byte.
#pragma once

#include <string>

namespace langue {

std::string Cp437VersUtf8(const char* texte);     // CP437 bytes as UTF-8
std::string Utf8VersCp437(const char* texte);     // UTF-8 as CP437 bytes, '?' for what CP437 lacks

}  // namespace langue
