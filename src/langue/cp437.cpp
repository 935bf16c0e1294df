// cp437: the screen's code page 437 and UTF-8, one text to the other, by the
// code page's table of its upper half.
#include "langue/cp437.h"

#include <cstdint>

namespace langue {
namespace {

// The characters of bytes 0x80 to 0xFF.
constexpr char32_t kHaut[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

// Bytes below 0x80 stand for themselves; the others index kHaut from 0, so 0x82 reads kHaut[2],
// U+00E9. The unsigned parameter keeps the index within 0 to 127.
char32_t CaractereCp437(unsigned char octet) {
    return octet < 0x80 ? char32_t(octet) : kHaut[octet - 0x80];
}

// The inverse of CaractereCp437, by a linear search of kHaut: U+00E9 is found at 2 and gives 0x82.
// A character the code page lacks gives -1.
int OctetCp437(char32_t c) {
    if (c < 0x80) return int(c);
    for (int i = 0; i < 128; ++i)
        if (kHaut[i] == c) return 0x80 + i;
    return -1;
}

// Returns the number of bytes written, with no terminating zero. U+00E9 takes two: 0xC0 | 3 =
// 0xC3, then 0x80 | 0x29 = 0xA9. The characters of kHaut need three at most.
std::size_t EcrireUtf8(char32_t c, char sortie[4]) {
    if (c < 0x80) {
        sortie[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        sortie[0] = char(0xC0 | (c >> 6));
        sortie[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        sortie[0] = char(0xE0 | (c >> 12));
        sortie[1] = char(0x80 | ((c >> 6) & 0x3F));
        sortie[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    sortie[0] = char(0xF0 | (c >> 18));
    sortie[1] = char(0x80 | ((c >> 12) & 0x3F));
    sortie[2] = char(0x80 | ((c >> 6) & 0x3F));
    sortie[3] = char(0x80 | (c & 0x3F));
    return 4;
}

// Returns the length of the sequence, or 0 when the first byte or a following one does not fit; c
// may then hold a partial value. The terminating zero is no continuation byte, so a sequence cut
// short by the end of the text stops there.
int LireUtf8(const char* texte, char32_t& c) {
    const auto* s = reinterpret_cast<const unsigned char*>(texte);
    int n = s[0] < 0x80 ? 1 : (s[0] >> 5) == 0x6 ? 2 : (s[0] >> 4) == 0xE ? 3
          : (s[0] >> 3) == 0x1E ? 4 : 0;
    if (n == 0) return 0;
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    c = n == 1 ? s[0] : s[0] & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (s[i] & 0x3F);
    }
    return n;
}

std::string Cp437VersUtf8(const char* texte) {
    std::string sortie;
    char octets[4];
    // octets is filled while append's arguments are evaluated, before append copies from it.
    for (const char* p = texte; *p; ++p)
        sortie.append(octets, EcrireUtf8(CaractereCp437(static_cast<unsigned char>(*p)), octets));
    return sortie;
}

std::string Utf8VersCp437(const char* texte) {
    std::string sortie;
    while (*texte) {
        char32_t c = 0;
        int n = LireUtf8(texte, c);
        int octet = n > 0 ? OctetCp437(c) : -1;
        sortie += octet < 0 ? '?' : static_cast<char>(octet);
        // A malformed byte is skipped alone and gives one '?', and decoding resumes at the next
        // byte; a well-formed character outside the code page is skipped whole, so U+20AC's three
        // bytes give a single '?'.
        texte += n > 0 ? n : 1;
    }
    return sortie;
}

}  // namespace langue
