#!/usr/bin/env python3
"""check-po: every French text the sources mark has its English in po/en.po.

Runs xgettext over the C++ files of src/ and apps/ twice: once for the UTF-8
texts (marked _ and N_), once for the screen's texts in code page 437
(marked _437 and N_437), read as ISO-8859-1 so that each byte stays one
character and then taken back to its code page 437 meaning. Then checks that
po/en.po holds each of them translated (not empty, not fuzzy), that it holds
no text the sources no longer mark, and that the English of a code page 437
text can be written in code page 437. Prints each offence and exits 1, else
`po: N texts, all translated` and 0.

Limits: the PO reader knows what xgettext and a hand write (comments, flags,
msgctxt is not used, the escapes \\n \\t \\" \\\\); plural forms are not
used by the programs.
"""
import argparse
import os
import subprocess
import sys

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "a": "\a", "r": "\r"}


def unquote(line):
    """The text of one quoted PO line."""
    body, out, i = line.strip()[1:-1], [], 0
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body):
            out.append(ESCAPES.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


def read_po(text):
    """Entries of a PO text: (msgid, msgstr, fuzzy), the header left out."""
    entries, current, field = [], None, None

    def close():
        if current and current["msgid"]:
            entries.append((current["msgid"], current.get("msgstr", ""), current["fuzzy"]))

    fuzzy = False
    for line in text.split("\n"):  # not splitlines: U+0085 (CP437 à read as Latin-1) is no line end
        if line.startswith("#,"):
            fuzzy = fuzzy or "fuzzy" in line
        elif line.startswith("#~"):
            continue
        elif line.startswith("msgid "):
            close()
            current, field = {"msgid": unquote(line[6:]), "fuzzy": fuzzy}, "msgid"
            fuzzy = False
        elif line.startswith("msgstr "):
            current["msgstr"], field = unquote(line[7:]), "msgstr"
        elif line.startswith('"') and current is not None:
            current[field] += unquote(line)
    close()
    return entries


def sources(root):
    found = []
    for top in ("src", "apps"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            found += [os.path.relpath(os.path.join(folder, f), root)
                      for f in files if f.endswith((".cpp", ".h"))]
    return sorted(found)


def extract(xgettext, root, files, keywords, code):
    args = [xgettext, "--from-code=" + code, "--language=C++", "-k", "-o", "-"]
    args += ["-k" + k for k in keywords]
    done = subprocess.run(args + files, cwd=root, capture_output=True, check=True)
    return [m for m, _, _ in read_po(done.stdout.decode("utf-8"))]


def marked(xgettext, root, files):
    """The texts files mark: (the UTF-8 ones, the code page 437 ones), both as text."""
    utf8 = extract(xgettext, root, files, ["_", "N_"], "UTF-8")
    cp437 = [m.encode("latin-1").decode("cp437")
             for m in extract(xgettext, root, files, ["_437", "N_437"], "ISO-8859-1")]
    return utf8, cp437


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--xgettext", default="xgettext")
    options = parser.parse_args()
    utf8, cp437 = marked(options.xgettext, options.root, sources(options.root))
    with open(os.path.join(options.root, "po", "en.po"), encoding="utf-8") as handle:
        catalogue = {m: (s, f) for m, s, f in read_po(handle.read())}
    offences = []
    for msgid in sorted(set(utf8) | set(cp437)):
        if msgid not in catalogue:
            offences.append(f"no English: {msgid!r}")
            continue
        msgstr, fuzzy = catalogue[msgid]
        if not msgstr or fuzzy:
            offences.append(f"{'fuzzy' if fuzzy else 'untranslated'}: {msgid!r}")
        elif msgid in cp437:
            try:
                msgstr.encode("cp437")
            except UnicodeEncodeError:
                offences.append(f"English not in code page 437: {msgstr!r}")
    for msgid in sorted(set(catalogue) - set(utf8) - set(cp437)):
        offences.append(f"no longer in the sources: {msgid!r}")
    for offence in offences:
        print(offence)
    if offences:
        return 1
    print(f"po: {len(set(utf8) | set(cp437))} texts, all translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
