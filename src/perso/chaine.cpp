// chaine: in-place editing of zero-terminated strings, decimal conversion and
// the character-class tests of the text field.
//
// Limitations: lengths are taken with strlen, so a string must be terminated;
// strreplace writes only below taille, but old and nwc must not lie inside the
// buffer being edited. inttostr pads to 29 characters at most.
#include "perso/chaine.h"

#include <cstdint>
#include <cstring>

namespace {

// Does sch (of length lsch) start at ch + i?
bool occurs_at(const char* ch, size_t i, const char* sch, size_t lsch) {
    return std::strncmp(ch + i, sch, lsch) == 0;
}

// Replaces the lold bytes at ch + i by nwc, keeping the result within cap
// characters and never writing at or past ch[cap + 1].
void replace_at(char* ch, size_t i, size_t lold, const char* nwc, size_t cap) {
    size_t len = std::strlen(ch);
    if (i >= cap) {
        ch[cap] = '\0';
        return;
    }
    size_t lnew = std::strlen(nwc);
    size_t tail_from = i + lold;
    size_t tail_to = i + lnew;
    size_t tail_len = len - tail_from;
    // The tail moves first: when nwc is longer it would overwrite the tail's start.
    if (tail_to < cap) {
        size_t kept = tail_len < cap - tail_to ? tail_len : cap - tail_to;
        std::memmove(ch + tail_to, ch + tail_from, kept);
        ch[tail_to + kept] = '\0';
    } else {
        ch[cap] = '\0';
    }
    size_t placed = lnew < cap - i ? lnew : cap - i;
    std::memcpy(ch + i, nwc, placed);
    ch[cap] = '\0';
}

}  // namespace

int16_t strcount(const char* ch, const char* sch) {
    size_t lch = std::strlen(ch);
    size_t lsch = std::strlen(sch);
    if (lch == 0 || lsch == 0 || lsch > lch) return 0;
    // The count is 16 bits: past INT16_MAX it stays there instead of wrapping.
    int16_t count = 0;
    for (size_t i = 0; i <= lch - lsch && count < INT16_MAX; ++i)
        if (occurs_at(ch, i, sch, lsch)) ++count;
    return count;
}

void strslice(char* dest, const char* source, int16_t debut, int16_t fin) {
    int len = static_cast<int>(std::strlen(source));
    int from = debut < 0 ? 0 : debut;
    int to = fin < 0 ? 0 : fin;
    if (to >= len) to = len - 1;
    if (from >= len) from = len - 1;
    if (len == 0 || from > to) {
        dest[0] = '\0';
        return;
    }
    int n = to - from + 1;
    std::memmove(dest, source + from, static_cast<size_t>(n));
    dest[n] = '\0';
}

void strdelchar(char* ch, char car) {
    if (car == '\0') return;
    size_t kept = 0;
    for (size_t i = 0; ch[i] != '\0'; ++i)
        if (ch[i] != car) ch[kept++] = ch[i];
    ch[kept] = '\0';
}

void strdelseparateur(char* ch) {
    strdelchar(ch, ' ');
    strdelchar(ch, '\n');
    strdelchar(ch, '\t');
}

void strchomp(char* ch) {
    size_t len = std::strlen(ch);
    if (len > 0 && ch[len - 1] == '\n') ch[len - 1] = '\0';
}

void strchop(char* ch) {
    size_t len = std::strlen(ch);
    if (len > 0) ch[len - 1] = '\0';
}

int16_t strreplace(char* ch, const char* old, const char* nwc, int16_t taille, int16_t nb) {
    if (taille < 1) return 0;
    if (nb <= 0) nb = 32767;
    size_t cap = static_cast<size_t>(taille) - 1;
    size_t lold = std::strlen(old);
    size_t len = std::strlen(ch);
    if (len == 0 || lold == 0 || lold > len) return 0;
    int16_t count = 0;
    // The search resumes one place after each occurrence's start, so it also
    // looks into the text just put in.
    for (size_t i = 0; len >= i + lold && count < nb; ++i) {
        if (occurs_at(ch, i, old, lold)) {
            replace_at(ch, i, lold, nwc, cap);
            ++count;
            len = std::strlen(ch);
        }
    }
    return count;
}

void inttostr(char* cl, int32_t sc, int16_t taille) {
    if (taille > 29) taille = 29;
    if (taille < 0) taille = 0;
    // The magnitude of -2147483648 does not fit an int32_t; it does fit here.
    uint32_t value = sc < 0 ? 0u - static_cast<uint32_t>(sc) : static_cast<uint32_t>(sc);
    char digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (sc < 0) digits[n++] = '-';
    int pad = taille > n ? taille - n : 0;
    std::memset(cl, ' ', static_cast<size_t>(pad));
    for (int k = 0; k < n; ++k) cl[pad + k] = digits[n - 1 - k];
    cl[pad + n] = '\0';
}

int16_t EstNumerique(char ch) {
    signed char c = static_cast<signed char>(ch);
    return c >= 0x30 && c <= 0x39;
}

int16_t EstAlphabetique(char ch) {
    signed char c = static_cast<signed char>(ch);
    return (c >= 0x61 && c <= 0x7A) || (c >= 0x41 && c <= 0x5A);
}

int16_t EstAlphanumerique(char ch) {
    signed char c = static_cast<signed char>(ch);
    return c >= 0x21 && c <= 0x7A;
}
