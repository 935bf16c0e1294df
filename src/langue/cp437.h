// cp437: the screen's code page 437 and UTF-8, one text to the other.
// Limits: bytes below 0x80 are taken as ASCII both ways (the control bytes
// stay controls, never CP437's pictures of them); a character CP437 lacks
// becomes '?'; a broken UTF-8 sequence becomes one '?' for its first byte.
#pragma once

#include <cstddef>
#include <string>

namespace langue {

char32_t CaractereCp437(unsigned char octet);         // the character a byte stands for
int OctetCp437(char32_t c);                            // its byte, or -1 when the page lacks it
std::size_t EcrireUtf8(char32_t c, char sortie[4]);    // c in UTF-8: the bytes written (1 to 4)
int LireUtf8(const char* texte, char32_t& c);          // bytes of the first character, 0 if malformed
std::string Cp437VersUtf8(const char* texte);     // CP437 bytes as UTF-8
std::string Utf8VersCp437(const char* texte);     // UTF-8 as CP437 bytes, '?' for what CP437 lacks

}  // namespace langue
