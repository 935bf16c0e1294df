// lien_web: the web page's hook into the editor, built in the web build in
// place of main.cpp, which it takes in whole: the page's "Lien" button asks
// for the start pattern through it, to put it in the page's address. main.cpp
// keeps its editor to itself; compiled here in the same unit, the hook reads
// it without the editor giving anything else away.
#include <emscripten/emscripten.h>

#include <string>

#include "regle/formats/formats.h"
#include "main.cpp"

// The start pattern as the game's RLE writer writes it (the whole board,
// read back where it was); valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* jeuvie_editeur_lien() {
    static std::string rle;
    rle = EcrireRle(editeur.m.depart());
    return rle.c_str();
}
