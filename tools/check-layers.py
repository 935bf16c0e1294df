#!/usr/bin/env python3
"""check-layers: the include rules of src/ and apps/, checked from the sources.

Reads every `#include` of the C and C++ files under src/ and apps/, and the
functions their headers declare and their sources define, and prints each
offence as `file: includes header (why)`, `file: declares name (why)` or
`folder: why`; exit status 1 when there is any, else
`layers: N files, no offence` and status 0.

The rules (see docs/architecture.md):

1. Top layers, each standing on the ones named:
       langue (the words' language)            under all
       regle (the rule), platform, programme   on langue, apart
       perso (the toolkit)                     on platform
       jeuvie (the game)                       on perso, regle and programme
       apps/                                   on jeuvie and programme
   A layer includes its own files and those of the layers it stands on,
   directly or through another (apps/ reach platform through the game and
   the toolkit). Including a layer above points up; including one it does
   not stand on, nor stands on it (regle and platform, perso and regle), is
   reaching one apart. A folder of src/ that is none of these layers, or a
   file right under src/, is an offence, so that a new folder gets its rank.
2. The rule (src/regle), the command line (src/programme) and the words'
   language (src/langue) are whole on their own: a quoted include must be a
   file of their own folder or of src/langue, an angle
   include a header of the C or C++ standard library, of POSIX or Linux, or
   a compiler's intrinsics (STANDARD_HEADERS, an explicit list); <SDL.h>,
   <png.h>, <gif_lib.h>, <zlib.h> and the like are offences.
3. Inside src/platform/, by folder, each layer includes only itself and the
   layers below it:
       dos > machine > {video, capture} > events > {picture, system}
   video and capture are peers and must not include each other, nor must
   picture and system; video/terminal/ counts as video. The public faces
   src/platform/{graphics,console,dos,testing}.h sit above dos: files of
   dos/ may include them, lower layers may not (that points up to dos).
   src/platform/system.h is the face of system/ (temporary files, unusable
   settings), which the game needs beside the old interface: it ranks with
   system/. A face is installed for programmers, so it includes only other
   faces. A folder of src/platform/ that is none of these layers is an
   offence, so that a new folder gets its place in the order.
4. Outside src/platform/ (src/jeuvie, src/perso, apps/) only the faces are
   included: a header under src/platform/<folder>/ is internal.
5. A header never declares a function that a higher layer defines: for each
   function a header declares at namespace scope (rule 1's layers, and in
   the platform rule 3's, the faces above dos) no source of a layer above
   the header's may define it, nor one of a layer apart (regle and platform,
   video and capture): the header would make its layer depend on that one
   behind the includes' back. Told as `declared in X, defined in the higher
   Y`. Read with a plain regular-expression parse, simple on purpose:
   comments, literals and preprocessor lines are blanked, braces give the
   scopes (namespace, extern "C", class, anything else); a declaration is a
   `;`-ended statement at namespace scope whose name stands before its
   first `(` after a return type, a definition the same ended by `{` in a
   source. A function is known by its namespaces and its name. Its limits:
   overloads share their name (an overload defined higher counts); both
   branches of an #if are read, so braces that differ between branches
   lose the scopes; members (declared in a class, defined as Class::name),
   operators, names in capitals (macros), static functions and those of an
   anonymous namespace are left out; an inline function a header defines
   is not a declaration; `T name(x);` is taken for a declaration.
6. No cycles: two modules that include each other (a .cpp and the .h of the
   same stem in the same folder are one module), or headers that include one
   another in a longer cycle.
7. No backend is told by its name: in src/platform/, a line that holds
   `strcmp(`, `==`, `!=` or `is(` together with one of the literals "sdl",
   "terminal", "none" or "canvas" is an offence, except in
   src/platform/video/{desktop,web}/select.cpp, the one place that parses
   JEUVIE_VIDEO.
   Code asks the backend what it can do instead. The rule is a plain regex
   on each line (comment lines skipped): simple on purpose.

A quoted include is looked up the ways the build finds it: beside the
including file (relative spellings followed, "../../apps/x/y.h" included),
in the including app's own folder, under src/ (the include root), under
apps/ (the include root of apps/commun: "commun/lecture.h"), in every folder
of apps/ (each app's folder is an include folder of its own target and of
those that link it), then at the top of the tree. So an include of src/
that lands in apps/ by any route is seen. A header found nowhere is placed
by its spelling: "platform/video/x.h" is still a video header, "commun/x.h"
is of apps/commun when apps/ has that folder, else it is beside the file;
a missing file cannot hide an offence (the compiler reports it missing).
Angle includes are read only for rule 2.

Usage: tools/check-layers.py [--root DIR]   (DIR: the tree, default the repository)
"""

import argparse
import os
import re
import sys

from cpp_scan import functions

SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".inc", ".c", ".cc", ".cpp", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')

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

# Top layers of src/ and apps/ and the layers each stands on directly: a
# layer may include its own files and those of every layer below it, through
# any chain. langue (the words' language) is under all; regle, platform and
# programme stand on it alone, apart.
STANDS_ON = {
    "langue": (),
    "regle": ("langue",),
    "platform": ("langue",),
    "programme": ("langue",),
    "perso": ("platform",),
    "jeuvie": ("perso", "regle", "programme"),
    "apps": ("jeuvie", "programme"),
}


def layers_below(layer):
    """Every layer `layer` stands on, directly or through others."""
    found, todo = set(), list(STANDS_ON[layer])
    while todo:
        lower = todo.pop()
        if lower not in found:
            found.add(lower)
            todo.extend(STANDS_ON[lower])
    return found


BELOW = {layer: layers_below(layer) for layer in STANDS_ON}

# The layers whole on their own: their own files, those of the layers they
# stand on (langue, itself whole on its own) and the standard library.
SELF_CONTAINED = {"regle": "the rule", "programme": "the command line", "langue": "the words' language"}

# What a self-contained layer may include with <...>: the C++ and C standard
# libraries, POSIX and Linux (glibc) system headers, compiler intrinsics.
STANDARD_HEADERS = set("""
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
    condition_variable coroutine deque exception execution expected filesystem flat_map flat_set format
    forward_list fstream functional future generator initializer_list iomanip ios iosfwd iostream istream
    iterator latch limits list locale map mdspan memory memory_resource mutex new numbers numeric optional
    ostream print queue random ranges ratio regex scoped_allocator semaphore set shared_mutex
    source_location span spanstream sstream stack stacktrace stdexcept stdfloat stop_token streambuf
    string string_view strstream syncstream system_error thread tuple type_traits typeindex typeinfo
    unordered_map unordered_set utility valarray variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg cstddef
    cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
    assert.h ctype.h errno.h fenv.h float.h inttypes.h iso646.h limits.h locale.h math.h setjmp.h
    signal.h stdalign.h stdarg.h stdatomic.h stdbool.h stddef.h stdint.h stdio.h stdlib.h stdnoreturn.h
    string.h tgmath.h threads.h time.h uchar.h wchar.h wctype.h
    aio.h arpa/inet.h dirent.h dlfcn.h fcntl.h fnmatch.h glob.h grp.h iconv.h langinfo.h libgen.h
    monetary.h net/if.h netdb.h netinet/in.h netinet/tcp.h nl_types.h poll.h pthread.h pwd.h regex.h
    sched.h semaphore.h spawn.h strings.h syslog.h termios.h unistd.h utime.h wordexp.h
    sys/mman.h sys/resource.h sys/select.h sys/socket.h sys/stat.h sys/statvfs.h sys/time.h sys/times.h
    sys/types.h sys/uio.h sys/un.h sys/utsname.h sys/wait.h
    sys/epoll.h sys/eventfd.h sys/inotify.h sys/ioctl.h sys/prctl.h sys/random.h sys/signalfd.h
    sys/sysinfo.h sys/timerfd.h endian.h execinfo.h libintl.h malloc.h
    immintrin.h emmintrin.h xmmintrin.h pmmintrin.h tmmintrin.h smmintrin.h nmmintrin.h x86intrin.h
    cpuid.h arm_neon.h
""".split())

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


def folders_of(root, top):
    """The names of the folders right under root/top, sorted."""
    where = os.path.join(root, top)
    if not os.path.isdir(where):
        return []
    return sorted(name for name in os.listdir(where) if os.path.isdir(os.path.join(where, name)))


def normal(path):
    return os.path.normpath(path).replace(os.sep, "/")


def include_roots(root, including):
    """The folders an include is looked up in after the including file's own."""
    apps = [f"apps/{name}" for name in folders_of(root, "apps")]
    parts = including.split("/")
    own = [f"apps/{parts[1]}"] if parts[0] == "apps" and len(parts) > 2 else []
    return own + ["src", "apps"] + [app for app in apps if app not in own] + ["."]


def resolve(root, including, spelled):
    """(path relative to root of the header `spelled` included by `including`, whether it exists)."""
    beside = normal(os.path.join(os.path.dirname(including), spelled))
    for candidate in [beside] + [normal(os.path.join(folder, spelled))
                                 for folder in include_roots(root, including)]:
        if not candidate.startswith("../") and os.path.isfile(os.path.join(root, candidate)):
            return candidate, True
    # Missing: placed by its spelling when it names a folder of src/ or of apps/.
    first = spelled.split("/")[0]
    if first != "apps" and (first in STANDS_ON or first in folders_of(root, "src")):
        return normal(os.path.join("src", spelled)), False
    if first in folders_of(root, "apps"):
        return normal(os.path.join("apps", spelled)), False
    if first == "apps":
        return normal(spelled), False
    return beside, False


def top_layer(path):
    """'regle', 'platform', 'programme', 'perso', 'jeuvie', 'apps', the name of
    another folder of src/, '' for a file right under src/, or None outside."""
    parts = path.split("/")
    if parts[0] == "apps":
        return "apps"
    if parts[0] == "src":
        return parts[1] if len(parts) > 2 else ""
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


def read_text(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
        return handle.read()


def check_top(source_top, header_top):
    """The reason why top layer `source_top` may not include `header_top`, or None."""
    if source_top == header_top or header_top in BELOW[source_top]:
        return None
    if source_top in BELOW[header_top]:
        return f"{source_top} is below {header_top}: nothing points up"
    return f"{source_top} and {header_top} are apart: neither includes the other"


def check_include(source, header, found=True):
    """The reason why `source` may not include `header`, or None."""
    source_top, header_top = top_layer(source), top_layer(header)
    if source_top not in STANDS_ON:
        return None  # told once for its folder
    if header_top in STANDS_ON:
        why = check_top(source_top, header_top)
        if why:
            return why
    own = header_top == source_top or header_top in BELOW[source_top]
    if source_top in SELF_CONTAINED and (not found or not own):
        return (f"{SELF_CONTAINED[source_top]} includes only its own files and the standard library: "
                f"{header} is {'no file' if not found else 'not a file'} of src/{source_top}")
    if source_top != "platform" and header_top == "platform":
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


def check_standard(source, header):
    """The reason why `source` may not include <header>, or None."""
    layer = top_layer(source)
    if layer in SELF_CONTAINED and header not in STANDARD_HEADERS:
        return (f"{SELF_CONTAINED[layer]} includes only its own files and the standard library: "
                f"<{header}> is no standard or system header")
    return None


def unknown_folders(files):
    """An offence for each folder of src/ with no rank, and each file right under src/."""
    offences, told = [], set()
    for path in files:
        layer = top_layer(path)
        if layer in STANDS_ON or layer is None:
            continue
        where = f"src/{layer}" if layer else path
        if where not in told:
            told.add(where)
            what = "is no known layer" if layer else "belongs to no layer"
            offences.append(f"{where}: {what} (give it its rank in tools/check-layers.py, STANDS_ON)")
    return offences


# --- Functions declared and defined (rule 5): cpp_scan.functions ---


def definition_layer(path):
    """The layer rule 5 compares: (top layer, platform layer or None), or None when it has no rank."""
    top = top_layer(path)
    if top not in STANDS_ON:
        return None
    if top != "platform":
        return (top, None)
    inner = face_layer(path)
    return ("platform", inner) if inner in LAYER_RANK else None


def stands_above(upper, lower):
    """Whether layer `upper` stands on `lower` (both from definition_layer)."""
    if upper[0] != lower[0]:
        return lower[0] in BELOW[upper[0]]
    if upper[0] == "platform":
        return LAYER_RANK[upper[1]] > LAYER_RANK[lower[1]]
    return False


def layer_name(layer, other):
    """A layer's name as told beside `other`: the platform's inner layer when both are of it."""
    if layer[0] == "platform" and other[0] == "platform":
        return "the public faces" if layer[1] == "face" else layer[1]
    return layer[0]


def check_functions(root, files):
    """Rule 5: offences for the functions a header declares and a higher (or apart) layer defines."""
    declared, defined = {}, {}
    for path in files:
        if definition_layer(path) is None:
            continue
        found_declared, found_defined = functions(read_text(root, path))
        if is_header(path):
            for function in found_declared:
                declared.setdefault(function, []).append(path)
        else:
            for function in found_defined:
                defined.setdefault(function, []).append(path)
    offences = []
    for function in sorted(declared):
        namespaces, name = function
        told = f"{namespaces}::{name}" if namespaces else name
        for header in sorted(set(declared[function])):
            low = definition_layer(header)
            for source in sorted(set(defined.get(function, ()))):
                high = definition_layer(source)
                if low == high or stands_above(low, high):
                    continue
                a, b = layer_name(low, high), layer_name(high, low)
                if stands_above(high, low):
                    why = f"declared in {a}, defined in the higher {b}: {source}"
                else:
                    why = f"declared in {a}, defined in {b}, apart from it: {source}"
                offences.append(f"{header}: declares {told} ({why})")
                break
    return offences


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
    offences = unknown_folders(files)
    includes = []  # (source, header, spelled)
    for source in files:
        lines = read_text(root, source).splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match and match.group(2):
                why = check_standard(source, match.group(2))
                if why:
                    offences.append(f"{source}: includes <{match.group(2)}> ({why})")
                continue
            if match:
                spelled = match.group(1)
                header, found = resolve(root, source, spelled)
                includes.append((source, header, spelled))
                why = check_include(source, header, found)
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
    offences += check_functions(root, files)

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
