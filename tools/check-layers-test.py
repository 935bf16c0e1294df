#!/usr/bin/env python3
"""check-layers-test: tools/check-layers.py run on tiny trees made for each case.

Each case of the table is a tree of a few files written into a temporary
folder; the checker must pass it (status 0, `layers: N files, no offence`,
N the files of src/ and apps/, the only ones it reads) or
fail it (status 1) with exactly the offences named, each recognised by a part
of its line. A case that gets another status, another number of offences or
lines without the expected reasons fails the test.

Usage: tools/check-layers-test.py   (exit 0 when every case holds)
"""

import os
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py")


def inc(*headers):
    """A file's text that includes the headers given: "<x>" is an angle include."""
    return "".join(f"#include {header}\n" if header.startswith("<") else f'#include "{header}"\n'
                   for header in headers)


# A tree where every layer includes what it may: the base of most cases.
CLEAN = {
    # Functions declared in a layer and defined in it or below it (a face's in dos).
    "src/platform/graphics.h": inc("<cstdint>") + "void line(int x1, int y1, int x2, int y2);\n",
    "src/platform/console.h": inc("platform/graphics.h"),
    "src/platform/dos/graphics.cpp": inc("platform/graphics.h", "platform/machine/display.h")
                                     + "void line(int x1, int y1, int x2, int y2) { platform::presenter(); }\n",
    "src/platform/machine/display.h": "namespace platform {\nvoid presenter();\n}\n",
    "src/platform/machine/display.cpp": inc("platform/machine/display.h", "platform/video/backend.h",
                                            "platform/capture/recorder.h")
                                        + "namespace platform {\nvoid presenter() {}\n}\n",
    "src/platform/video/backend.h": inc("platform/events/input.h"),
    "src/platform/video/terminal/terminal.cpp": inc("platform/video/backend.h", "platform/events/input.h",
                                                    "platform/picture/framebuffer.h"),
    "src/platform/capture/recorder.h": inc("platform/picture/framebuffer.h"),
    "src/platform/events/input.h": inc("platform/picture/framebuffer.h", "platform/system/settings.h"),
    "src/platform/picture/framebuffer.h": "",
    "src/platform/picture/framebuffer.cpp": inc("platform/picture/framebuffer.h"),
    "src/platform/system/settings.h": "",
    "src/platform/video/desktop/select.cpp": 'if (std::strcmp(name, "sdl") == 0) return make_sdl();\n',
    "src/perso/gui.h": inc("platform/graphics.h"),
    "src/perso/gui.cpp": inc("perso/gui.h", "platform/console.h"),
    "src/jeuvie/jeu.cpp": inc("perso/gui.h", "platform/graphics.h", "jeuvie/grille.h"),
    "src/jeuvie/grille.h": "",
    "src/jeuvie/grille.cpp": inc("jeuvie/grille.h"),
    "apps/gallery/main.cpp": inc("textes.h", "perso/gui.h", "jeuvie/grille.h"),
    "apps/gallery/textes.h": "",
    # The rule: itself and the standard and system headers only.
    "src/regle/grille.h": inc("<cstdint>") + "void InitGrille(int16_t* g);\n",
    "src/regle/grille.cpp": inc("regle/grille.h", "<cstring>", "<immintrin.h>", "<sys/stat.h>", "<limits.h>")
                            + "void InitGrille(int16_t* g) { std::memset(g, 0, 2); }\n",
    "src/regle/formats/texte.h": inc("<string>", "<vector>"),
    "src/regle/formats/rle.cpp": inc("texte.h", "regle/grille.h", "<unistd.h>", "<fcntl.h>", "<pthread.h>"),
    # The command line, on its own too; the game and the programs stand on it.
    "src/programme/options.h": inc("<cstdio>", "<optional>") + "namespace programme { int lire(int n); }\n",
    "src/programme/options.cpp": inc("programme/options.h")
                                 + "namespace programme {\nint lire(int n) { return n; }\n}\n",
    "src/jeuvie/main.cpp": inc("jeuvie/grille.h", "regle/grille.h", "programme/options.h"),
    # What the programs share, reached through apps/ and through its own folder.
    "apps/commun/lecture.h": "",
    "apps/commun/lecture.cpp": inc("lecture.h"),
    "apps/gallery/vue.cpp": inc("commun/lecture.h", "lecture.h", "regle/grille.h", "programme/options.h",
                                "platform/graphics.h"),
}


def tree(**changes):
    """The clean tree with files added or replaced: a path's '/' is spelled '__'
    and its last '.' is spelled '_' (src__perso__gui_cpp is src/perso/gui.cpp)."""
    files = dict(CLEAN)
    for name, text in changes.items():
        stem, _, suffix = name.rpartition("_")
        files[stem.replace("__", "/") + "." + suffix] = text
    return files


UP = "nothing points up"
PEERS = "are peers"
FACE_UP = "that points up to dos"
INTERNAL = "an internal platform header"
BACKEND = "compares the backend name"
APART = "are apart: neither includes the other"
WHOLE = "includes only its own files and the standard library"
NOT_STANDARD = "is no standard or system header"
HIGHER = "defined in the higher"

# (case, files, expected offences: a part of each line; none means it passes)
CASES = [
    ("every layer including what it may", CLEAN, []),
    ("a header found beside the file comes first",
     tree(apps__gallery__graphics_h="", apps__gallery__vue_cpp=inc("graphics.h")), []),
    ("the backend parser and a comment may name backends",
     tree(src__platform__video__web__select_cpp='return std::strcmp(w, "none") == 0 ? a() : b();\n',
          src__platform__machine__pause_cpp='// never strcmp(name, "sdl") here\n'), []),
    ("a .cpp and its own header are one module",
     tree(src__perso__chaine_h=inc("perso/chaine.h"), src__perso__chaine_cpp=inc("perso/chaine.h")), []),
    ("machine includes dos code",
     tree(src__platform__dos__line_input_h="",
          src__platform__machine__pause_cpp=inc("platform/dos/line_input.h")), ["machine is below dos: " + UP]),
    ("events includes video", tree(src__platform__events__mouse_cpp=inc("platform/video/backend.h")),
     ["events is below video: " + UP]),
    ("video/terminal includes machine",
     tree(src__platform__video__terminal__cells_cpp=inc("platform/machine/display.h")),
     ["video is below machine: " + UP]),
    ("picture includes events", tree(src__platform__picture__pointer_cpp=inc("platform/events/input.h")),
     ["picture is below events: " + UP]),
    ("video includes capture", tree(src__platform__video__sdl_cpp=inc("platform/capture/recorder.h")),
     ["video and capture " + PEERS]),
    ("capture includes video", tree(src__platform__capture__recorder_cpp=inc("platform/video/backend.h")),
     ["capture and video " + PEERS]),
    ("picture includes system", tree(src__platform__picture__palette_cpp=inc("platform/system/settings.h")),
     ["picture and system " + PEERS]),
    ("system includes picture", tree(src__platform__system__settings_cpp=inc("platform/picture/framebuffer.h")),
     ["system and picture " + PEERS]),
    ("a lower layer includes a public face",
     tree(src__platform__events__input_cpp=inc("platform/console.h"),
          src__platform__video__none_cpp=inc("platform/graphics.h")),
     ["events includes a public face: " + FACE_UP, "video includes a public face: " + FACE_UP]),
    ("system's face ranks with system: its layer and those above take it, picture does not",
     tree(src__platform__system__clock_cpp=inc("platform/system.h"),
          src__platform__video__select_cpp=inc("platform/system.h"),
          src__platform__picture__palette_cpp=inc("platform/system.h")),
     ["picture and system " + PEERS]),
    ("a public face includes an internal header",
     tree(src__platform__dos_h=inc("platform/picture/framebuffer.h")), ["includes only other faces"]),
    ("a header missing from the tree still counts by its spelling",
     tree(src__platform__events__input_cpp=inc("platform/video/gone.h")), ["events is below video: " + UP]),
    ("an unknown folder of the platform",
     tree(src__platform__gadgets__x_cpp=inc("platform/picture/framebuffer.h")), ["gadgets is no known layer"]),
    ("the game includes an internal platform header",
     tree(src__jeuvie__saisie_cpp=inc("platform/machine/display.h")), [INTERNAL]),
    ("an application includes an internal platform header",
     tree(apps__gallery__dessin_cpp=inc("platform/picture/framebuffer.h")), [INTERNAL]),
    ("the toolkit includes the game", tree(src__perso__objet_cpp=inc("jeuvie/grille.h")),
     ["perso is below jeuvie: " + UP]),
    ("the platform includes the toolkit", tree(src__platform__dos__intr_cpp=inc("perso/gui.h")),
     ["platform is below perso: " + UP]),
    ("two modules include each other",
     tree(src__jeuvie__lignes_h=inc("jeuvie/grille.h"), src__jeuvie__grille_cpp=inc("jeuvie/lignes.h")),
     ["modules src/jeuvie/grille and src/jeuvie/lignes include each other"]),
    ("three headers in a cycle",
     tree(src__jeuvie__a_h=inc("jeuvie/b.h"), src__jeuvie__b_h=inc("jeuvie/c.h"),
          src__jeuvie__c_h=inc("jeuvie/a.h")),
     ["headers in a cycle: src/jeuvie/a.h -> src/jeuvie/b.h -> src/jeuvie/c.h -> src/jeuvie/a.h"]),
    ("backend names compared outside the parser",
     tree(src__platform__dos__keyboard_cpp='if (std::strcmp(name, "sdl") == 0) return true;\n',
          src__platform__machine__display_cpp='return std::strcmp(state().name, "none") != 0;\n',
          src__platform__machine__console_choice_cpp='if (is(video, "terminal")) return stdio;\n',
          src__platform__video__sdl_cpp='bool web = kind == "canvas";\n',
          src__platform__capture__recorder_cpp='bool t = "terminal" != kind;\n'),
     [BACKEND + ' "sdl"', BACKEND + ' "none"', BACKEND + ' "terminal"', BACKEND + ' "canvas"',
      BACKEND + ' "terminal"']),
    ("a backend name that is not compared", tree(src__platform__video__none_cpp='name_ = "none";\n'), []),
    # The ranks of the top layers.
    ("the rule and the platform are apart",
     tree(src__regle__destin_cpp=inc("platform/graphics.h"), src__platform__picture__motif_cpp=inc("regle/grille.h")),
     ["regle and platform " + APART, "platform and regle " + APART]),
    ("the rule includes the game, the toolkit, a program",
     tree(src__regle__catalogue_cpp=inc("jeuvie/grille.h", "perso/gui.h", "commun/lecture.h")),
     ["regle is below jeuvie: " + UP, "regle and perso " + APART, "regle is below apps: " + UP]),
    ("the command line includes the platform and the toolkit",
     tree(src__programme__options_cpp=inc("programme/options.h", "platform/console.h", "perso/gui.h")),
     ["programme and platform " + APART, "programme and perso " + APART]),
    ("the toolkit stands on the platform only",
     tree(src__perso__chaine_cpp=inc("regle/grille.h", "programme/options.h")),
     ["perso and regle " + APART, "perso and programme " + APART]),
    ("the game includes a program's header by every route",
     tree(apps__jeuvie_editeur__modele_h="",
          src__jeuvie__jeu_cpp=inc("commun/lecture.h", "textes.h", "../../apps/jeuvie-editeur/modele.h",
                                   "apps/commun/lecture.h", "commun/gone.h")),
     ["includes commun/lecture.h (jeuvie is below apps: " + UP,
      "includes textes.h (jeuvie is below apps: " + UP,
      "includes ../../apps/jeuvie-editeur/modele.h (jeuvie is below apps: " + UP,
      "includes apps/commun/lecture.h (jeuvie is below apps: " + UP,
      "includes commun/gone.h (jeuvie is below apps: " + UP]),
    ("the platform and the toolkit include a program's header",
     tree(src__platform__dos__intr_cpp=inc("../../../apps/gallery/textes.h"),
          src__perso__gui_v2__liste_cpp=inc("lecture.h")),
     ["platform is below apps: " + UP, "perso is below apps: " + UP]),
    ("a folder of src/ with no rank, and a file right under src/",
     tree(src__outils__a_cpp=inc("outils/b.h"), src__outils__b_h="", src__config_h="",
          src__jeuvie__menu_cpp=inc("outils/b.h")),
     ["src/outils: is no known layer", "src/config.h: belongs to no layer"]),
    # The rule and the command line whole on their own.
    ("the rule includes picture, compression and window libraries",
     tree(src__regle__formats__gif_cpp=inc("<gif_lib.h>", "<png.h>", "<zlib.h>", "<SDL.h>", "<cstdio>")),
     ["<gif_lib.h> " + NOT_STANDARD, "<png.h> " + NOT_STANDARD, "<zlib.h> " + NOT_STANDARD,
      "<SDL.h> " + NOT_STANDARD]),
    ("the command line includes a library's header", tree(src__programme__aide_cpp=inc("<SDL.h>")),
     ["the command line " + WHOLE]),
    ("the rule's quoted include lands outside src/regle",
     tree(tests__support__files_h="", src__regle__bits_cpp=inc("zlib.h", "../../tests/support/files.h")),
     ["includes zlib.h (the rule " + WHOLE, "includes ../../tests/support/files.h (the rule " + WHOLE]),
    # Functions declared below and defined above.
    ("a lower platform layer declares what a higher one defines",
     tree(src__platform__machine__text_mode_h="namespace platform {\nvoid line_input_reset();  // tests\n}\n",
          src__platform__dos__line_input_cpp=inc("platform/machine/text_mode.h")
          + "namespace platform {\nnamespace {\nint n;\n}\nvoid line_input_reset() {\n    n = 0;\n}\n}\n",
          src__platform__system_h="namespace platform {\nbool temp_file(const char* name);\n}\n",
          src__platform__events__keys_cpp="bool platform::temp_file(const char* name) { return name; }\n"),
     ["declares platform::line_input_reset (declared in machine, " + HIGHER + " dos: "
      "src/platform/dos/line_input.cpp)",
      "declares platform::temp_file (declared in system, " + HIGHER + " events"]),
    ("a lower top layer declares what a higher one defines",
     tree(src__regle__grille_h="void InitGrille(int16_t* g);\nvoid Dessiner(const int16_t* g);\n",
          src__jeuvie__jeu_cpp="#include <cstdint>\nvoid Dessiner(const int16_t* g)\n{\n}\n",
          src__perso__gui_h="namespace perso {\n[[nodiscard]] extern int lire_nom(char* nom, int taille);\n}\n",
          apps__gallery__noms_cpp="int perso::lire_nom(char* nom,\n                    int taille) {\n"
          "  return 0;\n}\n"),
     ["declares Dessiner (declared in regle, " + HIGHER + " jeuvie", "declares perso::lire_nom (declared in "
      "perso, " + HIGHER + " apps"]),
    ("a layer declares what one apart from it defines",
     tree(src__regle__destin_h="int Afficher(int x);\n",
          src__platform__picture__texte_cpp="int Afficher(int x) {}\n",
          src__platform__video__sdl_h="namespace platform { void enregistrer(); }\n",
          src__platform__capture__recorder_cpp="namespace platform { void enregistrer() {} }\n"),
     ["declares Afficher (declared in regle, defined in platform, apart", "declares platform::enregistrer "
      "(declared in video, defined in capture, apart"]),
    ("what is not the same function: members, static, anonymous, other namespaces, calls, comments",
     tree(src__platform__machine__text_mode_h="namespace platform {\nvoid reset();\nvoid vider();\nint compte();\n"
          "struct Ecran {\n    void tracer();\n    void effacer();\n};\n}\nvoid tracer();\nint lu = lire();\n",
          src__platform__dos__console_cpp="namespace platform {\nstatic void reset() {}\nnamespace {\n"
          "void vider() {}\n}\nint total = compte();\nvoid Ecran::tracer() {}\nvoid effacer() {}\n}\n"
          "namespace dos {\nint compte() { return 1; }\n}\n"
          '// void tracer() {}\nconst char* t = "; void tracer() {";\nint n = 1\'000;\n'
          'void platform::Ecran::tracer(int) {}\nint lire(int n) { return n; }\n'),
     []),
]


def run(files):
    with tempfile.TemporaryDirectory(prefix="check-layers-") as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as handle:
                handle.write(text)
        done = subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


def failure(files, expected, status, lines):
    """What is wrong with the checker's answer, or None."""
    counted = sum(path.startswith(("src/", "apps/")) for path in files)  # what the checker reads
    if not expected:
        want = f"layers: {counted} files, no offence"
        if status != 0 or lines != [want]:
            return f"want status 0 and '{want}', got status {status}: {lines}"
        return None
    if status != 1:
        return f"want status 1, got {status}: {lines}"
    offences = lines[:-1]
    if len(offences) != len(expected):
        return f"want {len(expected)} offences, got {len(offences)}: {offences}"
    left = list(offences)
    for reason in expected:
        match = next((line for line in left if reason in line), None)
        if match is None:
            return f"no offence says '{reason}': {offences}"
        left.remove(match)
    if not lines[-1].startswith(f"layers: {counted} files, {len(expected)} offence"):
        return f"last line '{lines[-1]}' does not count {counted} files and {len(expected)} offences"
    return None


def main():
    failed = 0
    for name, files, expected in CASES:
        status, lines = run(files)
        wrong = failure(files, expected, status, lines)
        print(f"{'FAIL' if wrong else 'ok  '} {name}" + (f": {wrong}" if wrong else ""))
        failed += bool(wrong)
    print(f"check-layers-test: {len(CASES) - failed} of {len(CASES)} cases hold")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
