// lien_web: the web page's hook into the editor, built in the web build only:
// the page's "Lien" button asks for the start pattern through it, to put it
// in the page's address.
#pragma once

// The start pattern as the game's RLE writer writes it (the whole board,
// read back where it was); valid until the next call.
extern "C" const char* jeuvie_editeur_lien();
