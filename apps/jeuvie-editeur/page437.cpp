// page437: the characters 0x80 to 0xAF of code page 437 (the accented
// letters, the currencies, the quotation marks), and a few of the last row.
#include "page437.h"

#include <cstddef>

namespace {

// The character each byte 0x80..0xAF stands for.
constexpr char32_t kLettres[48] = {
    0xC7, 0xFC,   0xE9, 0xE2, 0xE4, 0xE0, 0xE5,   0xE7,   // 0x80
    0xEA, 0xEB,   0xE8, 0xEF, 0xEE, 0xEC, 0xC4,   0xC5,   // 0x88
    0xC9, 0xE6,   0xC6, 0xF4, 0xF6, 0xF2, 0xFB,   0xF9,   // 0x90
    0xFF, 0xD6,   0xDC, 0xA2, 0xA3, 0xA5, 0x20A7, 0x192,  // 0x98
    0xE1, 0xED,   0xF3, 0xFA, 0xF1, 0xD1, 0xAA,   0xBA,   // 0xA0
    0xBF, 0x2310, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB,   0xBB,   // 0xA8
};

struct Signe {
    char32_t code;
    unsigned char octet;
};
constexpr Signe kAutres[] = {
    {0xDF, 0xE1}, {0xB5, 0xE6}, {0xB1, 0xF1}, {0xF7, 0xF6},
    {0xB0, 0xF8}, {0xB7, 0xFA}, {0xB2, 0xFD}, {0xA0, 0xFF},
};

int octet_de(char32_t code) {
    if (code < 0x80) return static_cast<int>(code);
    for (int i = 0; i < 48; ++i)
        if (kLettres[i] == code) return 0x80 + i;
    for (const Signe& s : kAutres)
        if (s.code == code) return s.octet;
    return '?';
}

// The character at s's start and its length in bytes; 0 bytes when it is
// not UTF-8.
size_t lire(std::string_view s, char32_t& code) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    size_t n = c < 0x80             ? 1
               : (c & 0xE0) == 0xC0 ? 2
               : (c & 0xF0) == 0xE0 ? 3
               : (c & 0xF8) == 0xF0 ? 4
                                    : 0;
    if (n == 0 || n > s.size()) return 0;
    code = n == 1 ? c : c & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        unsigned char suite = static_cast<unsigned char>(s[i]);
        if ((suite & 0xC0) != 0x80) return 0;
        code = (code << 6) | (suite & 0x3F);
    }
    return n;
}

}  // namespace

std::string VersPage437(std::string_view utf8) {
    std::string page;
    while (!utf8.empty()) {
        char32_t code = 0;
        size_t n = lire(utf8, code);
        page += n == 0 ? '?' : static_cast<char>(octet_de(code));
        utf8.remove_prefix(n == 0 ? 1 : n);
    }
    return page;
}
