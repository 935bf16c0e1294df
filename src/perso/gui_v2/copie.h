// copie: the bounded copy into the toolkit's fixed text arrays. A text longer
// than its array is cut to fit; the array always ends with its zero byte.
#pragma once

#include <cstddef>
#include <cstring>

constexpr int kLibelle = 30;  // bytes of a caption or a title: 29 characters and the zero

// Copies source into dest, cut to N - 1 characters; never writes past dest.
template <std::size_t N>
inline void copie(char (&dest)[N], const char* source) {
    static_assert(N > 0, "no room for the terminating zero");
    std::size_t n = strnlen(source, N - 1);
    std::memmove(dest, source, n);
    dest[n] = '\0';
}

// Characters of a caption or title as a 30-byte array keeps them.
inline int longueur_libelle(const char* source) {
    return static_cast<int>(strnlen(source, kLibelle - 1));
}
