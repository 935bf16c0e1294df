// lien_web: the hook, exported to the page's script; it reads the program's
// editor (session.h) and writes its start pattern as RLE.
#include "lien_web.h"

#include <emscripten/emscripten.h>

#include <string>

#include "regle/formats/formats.h"
#include "session.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* jeuvie_editeur_lien() {
    static std::string rle;
    rle = EcrireRle(session_editeur().m.depart());
    return rle.c_str();
}
