#!/usr/bin/env python3
"""include_cycles: no two modules include each other, and no header cycle.

Usage: include_cycles.py ROOT FOLDER...

Reads the #include "..." lines of every .h and .cpp under the folders given
(relative to ROOT), resolved against the including file's folder, ROOT/src and
ROOT/tests; an include that lands outside those folders is not followed. A
module is a file without its extension, so foo.cpp counts with foo.h. Prints
every pair of modules that include each other and every cycle among headers;
the status is 1 when there is any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def sources(root, folders):
    for folder in folders:
        for path, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    yield os.path.normpath(os.path.join(path, name))


def includes(root, path, scanned):
    bases = (os.path.dirname(path), os.path.join(root, "src"), os.path.join(root, "tests"))
    with open(path, errors="replace") as f:
        for line in f:
            m = INCLUDE.match(line)
            if not m:
                continue
            for base in bases:
                target = os.path.normpath(os.path.join(base, m.group(1)))
                if os.path.exists(target):
                    if target in scanned:
                        yield target
                    break


def module(root, path):
    return os.path.splitext(os.path.relpath(path, root))[0]


def pairs(root, edges):
    modules = {}
    for a, targets in edges.items():
        for b in targets:
            if module(root, a) != module(root, b):
                modules.setdefault(module(root, a), set()).add(module(root, b))
    return [(a, b) for a, bs in sorted(modules.items()) for b in sorted(bs)
            if a < b and a in modules.get(b, ())]


def header_cycles(root, edges):
    headers = {a: sorted(b for b in bs if b.endswith(".h"))
               for a, bs in edges.items() if a.endswith(".h")}
    state, cycles = {}, []

    def visit(node, path):
        state[node] = "open"
        for nxt in headers.get(node, ()):
            if state.get(nxt) == "open":
                cycle = path[path.index(nxt):] + [nxt]
                cycles.append(" -> ".join(os.path.relpath(p, root) for p in cycle))
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(headers):
        if node not in state:
            visit(node, [node])
    return cycles


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    root = sys.argv[1]
    scanned = set(sources(root, sys.argv[2:]))
    edges = {path: set(includes(root, path, scanned)) for path in scanned}
    found = [f"{a} <-> {b}" for a, b in pairs(root, edges)]
    found += [f"header cycle: {c}" for c in header_cycles(root, edges)]
    for line in found:
        print(line)
    print(f"{len(scanned)} files, {len(found)} include cycles")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
