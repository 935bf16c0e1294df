#!/usr/bin/env python3
"""check-layers: the include rules of src/ and apps/, checked from the sources.

Reads every `#include "..."` of the C and C++ files under src/ and apps/ and
prints each offence as `file: includes header (why)`; exit status 1 when
there is any, else `layers: N files, no offence` and status 0.

The rules (see docs/architecture.md):

1. Top layers: jeuvie -> perso -> platform. src/platform/ includes nothing of
   src/perso, src/jeuvie, src/programme or apps/; src/perso includes nothing of
   src/jeuvie, src/programme or apps/.
2. Inside src/platform/, by folder, each layer includes only itself and the
   layers below it:
       dos > machine > {video, capture} > events > {picture, system}
   video and capture are peers and must not include each other, nor must
   picture and system; video/terminal/ counts as video. The public faces
   src/platform/{graphics,console,dos,testing}.h sit above dos: files of
   dos/ may include them, lower layers may not (that points up to dos).
   src/platform/system.h is the face of system/ (temporary files, unusable
   settings), which the game needs beside the old interface: it ranks with
   system/. A face is installed for programmers, so it includes only other
   faces. A
   folder of src/platform/ that is none of these layers is an offence, so
   that a new folder gets its place in the order.
3. Outside src/platform/ (src/jeuvie, src/perso, src/programme, apps/) only
   the faces are included: a header under src/platform/<folder>/ is internal.
4. No cycles: two modules that include each other (a .cpp and the .h of the
   same stem in the same folder are one module), or headers that include one
   another in a longer cycle.
5. No backend is told by its name: in src/platform/, a line that holds
   `strcmp(`, `==`, `!=` or `is(` together with one of the literals "sdl",
   "terminal", "none" or "canvas" is an offence, except in
   src/platform/video/{desktop,web}/select.cpp, the one place that parses
   JEUVIE_VIDEO.
   Code asks the backend what it can do instead. The rule is a plain regex
   on each line (comment lines skipped): simple on purpose.

An include is looked up beside the including file first, then under src/ (the
include root). A header that exists in neither place is placed by its
spelling ("platform/video/x.h" is still a video header), so a missing file
cannot hide an offence; the compiler reports it as missing.

Usage: tools/check-layers.py [--root DIR]   (DIR: the tree, default the repository)
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".inc", ".c", ".cc", ".cpp", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

# Rank of each layer of src/platform/: a file may include its own layer and
# any of a lower rank; one of a higher rank points up, one of the same rank
# but another name is a peer.
LAYER_RANK = {
    "face": 5,
    "dos": 4,
    "machine": 3,
    "video": 2,
    "capture": 2,
    "events": 1,
    "picture": 0,
    "system": 0,
}
FACES = {"graphics.h", "console.h", "dos.h", "testing.h", "system.h"}

# Top layers of src/ and apps/, highest first: a layer may include its own
# and those after it. programme (the shared command line) and apps sit with
# the game: they are programs on top of the toolkit.
TOP_RANK = {"apps": 2, "jeuvie": 2, "programme": 2, "perso": 1, "platform": 0}

BACKENDS = r'"(?:sdl|terminal|none|canvas)"'
BACKEND_COMPARISON = re.compile(
    r"strcmp\s*\(.*" + BACKENDS
    + r"|(?:==|!=)\s*" + BACKENDS
    + r"|" + BACKENDS + r"\s*(?:==|!=)"
    + r"|\bis\s*\(.*" + BACKENDS
)
# The one place allowed to read a backend's name: the choice of JEUVIE_VIDEO.
BACKEND_PARSER = re.compile(r"^src/platform/video/(desktop|web)/select\.cpp$")


def source_files(root):
    """Every C or C++ file under src/ and apps/, as paths relative to root."""
    found = []
    for top in ("src", "apps"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return found


def resolve(root, including, spelled):
    """The path, relative to root, of the header `spelled` included by `including`."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), spelled)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    under_src = os.path.normpath(os.path.join("src", spelled)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, under_src)):
        return under_src
    # Missing: placed by its spelling when it names a top layer of src/.
    if spelled.split("/")[0] in TOP_RANK and spelled.split("/")[0] != "apps":
        return under_src
    return beside


def top_layer(path):
    """'platform', 'perso', 'jeuvie', 'programme', 'apps', or None."""
    parts = path.split("/")
    if parts[0] == "apps":
        return "apps"
    if parts[0] == "src" and len(parts) > 2:
        return parts[1] if parts[1] in TOP_RANK else None
    return None


# Faces that belong to a layer below dos, and rank with it.
LAYER_FACES = {"system.h": "system"}


def platform_layer(path):
    """The layer of a file of src/platform/: 'face', a folder's name, or None outside."""
    parts = path.split("/")
    if parts[:2] != ["src", "platform"] or len(parts) < 3:
        return None
    if len(parts) == 3:
        return "face" if parts[2] in FACES else parts[2]
    return parts[2]


def face_layer(path):
    """The layer a face ranks with: 'face' above dos, or the layer it belongs to."""
    parts = path.split("/")
    return LAYER_FACES.get(parts[2], "face") if len(parts) == 3 else platform_layer(path)


def module(path):
    """A .cpp and the header of the same stem in the same folder are one module."""
    return os.path.splitext(path)[0]


def is_header(path):
    return path.endswith((".h", ".hpp", ".hh", ".inc"))


def read_lines(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
        return handle.read().splitlines()


def check_include(source, header):
    """The reason why `source` may not include `header`, or None."""
    source_top, header_top = top_layer(source), top_layer(header)
    if source_top and header_top and TOP_RANK[header_top] > TOP_RANK[source_top]:
        return f"{source_top} is below {header_top}: nothing points up"
    if source_top in TOP_RANK and source_top != "platform" and header_top == "platform":
        if platform_layer(header) != "face":
            return "an internal platform header: outside src/platform/ include only the public faces"
        return None
    source_layer, header_layer = platform_layer(source), platform_layer(header)
    if source_layer is None or header_layer is None:
        return None
    if source_layer == "face" and header_layer == "face":
        return None
    source_layer, header_layer = face_layer(source), face_layer(header)
    for layer in (source_layer, header_layer):
        if layer not in LAYER_RANK:
            return f"src/platform/{layer} is no known layer: give it its place in the order"
    if source_layer == header_layer:
        return None
    if source_layer == "face":
        return "a public face is installed alone: it includes only other faces"
    if header_layer == "face":
        if source_layer == "dos":
            return None
        return f"{source_layer} includes a public face: that points up to dos"
    source_rank, header_rank = LAYER_RANK[source_layer], LAYER_RANK[header_layer]
    if header_rank > source_rank:
        return f"{source_layer} is below {header_layer}: nothing points up"
    if header_rank == source_rank:
        return f"{source_layer} and {header_layer} are peers: neither includes the other"
    return None


def strongly_connected(graph):
    """Tarjan's components of a graph {node: set(nodes)}, each a sorted list."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(start):
        # Iterative, so that a long chain of headers cannot overflow Python's stack.
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for successor in successors:
                if successor not in index:
                    index[successor] = low[successor] = counter[0]
                    counter[0] += 1
                    stack.append(successor)
                    on_stack.add(successor)
                    work.append((successor, iter(sorted(graph.get(successor, ())))))
                    advanced = True
                    break
                if successor in on_stack:
                    low[node] = min(low[node], index[successor])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def cycle_in(component, graph):
    """One cycle through the first node of a component, as a list of nodes."""
    members = set(component)
    start = component[0]
    paths = {start: [start]}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for successor in sorted(graph.get(node, ())):
            if successor == start:
                return paths[node] + [start]
            if successor in members and successor not in paths:
                paths[successor] = paths[node] + [successor]
                queue.append(successor)
    return component + [start]


def check(root):
    """(number of files read, list of offences as printed)."""
    files = source_files(root)
    offences = []
    includes = []  # (source, header, spelled)
    for source in files:
        lines = read_lines(root, source)
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match:
                spelled = match.group(1)
                header = resolve(root, source, spelled)
                includes.append((source, header, spelled))
                why = check_include(source, header)
                if why:
                    offences.append(f"{source}: includes {spelled} ({why})")
                continue
            if source.startswith("src/platform/") and not BACKEND_PARSER.match(source):
                stripped = line.lstrip()
                if stripped.startswith(("//", "*", "/*")):
                    continue
                found = BACKEND_COMPARISON.search(line)
                if found:
                    name = re.search(BACKENDS, found.group(0)).group(0)
                    offences.append(
                        f"{source}:{number}: compares the backend name {name} (ask the backend what "
                        f"it can do; only src/platform/video/select*.cpp parses JEUVIE_VIDEO)")

    # Two modules that include each other, once a pair, shown at the first include.
    modules = {}
    first_include = {}
    for source, header, spelled in includes:
        a, b = module(source), module(header)
        if a != b:
            modules.setdefault(a, set()).add(b)
            first_include.setdefault((a, b), (source, spelled))
    for a in sorted(modules):
        for b in sorted(modules[a]):
            if a < b and a in modules.get(b, ()):
                source, spelled = first_include[(a, b)]
                offences.append(f"{source}: includes {spelled} (modules {a} and {b} include each other)")

    # Headers in a longer cycle (pairs are told above as modules).
    headers = {}
    spelling = {}
    for source, header, spelled in includes:
        if is_header(source) and is_header(header) and source != header:
            headers.setdefault(source, set()).add(header)
            spelling[(source, header)] = spelled
    for component in strongly_connected(headers):
        if len(component) < 3:
            continue
        path = cycle_in(component, headers)
        offences.append(f"{path[0]}: includes {spelling[(path[0], path[1])]} "
                        f"(headers in a cycle: {' -> '.join(path)})")
    return len(files), offences


def main():
    parser = argparse.ArgumentParser(description="Check the include rules of src/ and apps/.")
    default_root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--root", default=default_root, help="the tree to check (default: this repository)")
    arguments = parser.parse_args()
    count, offences = check(arguments.root)
    for offence in offences:
        print(offence)
    if offences:
        print(f"layers: {count} files, {len(offences)} offence{'s' if len(offences) != 1 else ''}")
        return 1
    print(f"layers: {count} files, no offence")
    return 0


if __name__ == "__main__":
    sys.exit(main())
