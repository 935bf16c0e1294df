#!/usr/bin/env python3
"""check-layers-test: tools/check-layers.py run on tiny trees made for each case.

Each case of the table is a tree of a few files written into a temporary
folder; the checker must pass it (status 0, `layers: N files, no offence`) or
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
    """A file's text that includes the headers given."""
    return "".join(f'#include "{header}"\n' for header in headers)


# A tree where every layer includes what it may: the base of most cases.
CLEAN = {
    "src/platform/graphics.h": "#include <cstdint>\n",
    "src/platform/console.h": inc("platform/graphics.h"),
    "src/platform/dos/graphics.cpp": inc("platform/graphics.h", "platform/machine/display.h"),
    "src/platform/machine/display.h": "",
    "src/platform/machine/display.cpp": inc("platform/machine/display.h", "platform/video/backend.h",
                                            "platform/capture/recorder.h"),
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
    if not expected:
        want = f"layers: {len(files)} files, no offence"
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
    if not lines[-1].startswith(f"layers: {len(files)} files, {len(expected)} offence"):
        return f"last line '{lines[-1]}' does not count {len(files)} files and {len(expected)} offences"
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
