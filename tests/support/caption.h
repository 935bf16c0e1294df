// caption: a widget's caption as obtenir_libelle gives it, read into a
// 30-byte buffer followed by guard bytes that must stay untouched.
// Limitations: for the widgets whose captions hold at most 29 characters.
#pragma once

#include <cstring>
#include <string>

struct Caption {
    std::string text;   // up to the terminating zero, at most 30 bytes
    bool guard_intact;  // nothing written past the 30 bytes
};

template <class W>
Caption caption_of(const W& w) {
    char buffer[30 + 8];
    std::memset(buffer, '#', sizeof buffer);
    w.obtenir_libelle(buffer);
    bool intact = true;
    for (size_t i = 30; i < sizeof buffer; ++i) intact = intact && buffer[i] == '#';
    return {std::string(buffer, strnlen(buffer, 30)), intact};
}
