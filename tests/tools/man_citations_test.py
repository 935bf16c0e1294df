#!/usr/bin/env python3
"""man_citations_test: every program's words a man page quotes are the words
the program says in the page's language. An English page (docs/man/en/*.in)
quotes between \\(lq and \\(rq, and each quote must be an English text of
po/en.po (a msgstr) or a piece of one; a French page (docs/man/fr/*.in)
quotes between « and », and each quote must be a French text (a msgid) or a
piece of one. The texts are the page's program's own: those xgettext finds
in its folder (src/jeuvie for the game, apps/<program> and apps/commun for
the others) and in the libraries every program shares (src/ but the game),
read as tools/check-po.py reads them. A capital letter standing alone in a quote (N, P, S) may stand
for a number the program prints (%d, %s...). Whitespace is compared folded,
as a quote runs over lines. Limitations: words set in bold without quotes
are not checked; the few quotes that are not the programs' words are listed
below, by page.
Usage: man_citations_test.py <source tree> [xgettext]
"""
import pathlib
import re
import runpy
import sys
import types

# Quoted words that are no program's: what another program or device shows.
NOT_PROGRAM_WORDS = {
    "jeuvie-editeur.6.in": {"Paste", "Coller"},  # a phone's menu entry
}

DIRECTIVE = r"%[-+ #0'*.\d]*(?:hh|h|ll|l|z|j|t)?[dsuxXfgc]"


def check_po(root):
    """tools/check-po.py, for its reading of the sources and of the catalogue."""
    return types.SimpleNamespace(**runpy.run_path(str(root / "tools" / "check-po.py")))


def program_msgids(po, root, xgettext, page):
    """The French texts the program of a page marks, its shared libraries' included."""
    program = page.name.split(".")[0]
    own = ["src/jeuvie"] if program == "jeuvie" else ["apps/" + program, "apps/commun"]
    files = [f for f in po.sources(str(root))
             if any(f.startswith(d + "/") for d in own)
             or (f.startswith("src/") and not f.startswith("src/jeuvie/"))]
    utf8, cp437 = po.marked(xgettext, str(root), files)
    return set(utf8) | set(cp437)


def fold(s):
    return " ".join(s.split())


def roff_text(s):
    """The words a roff source line shows, as far as a quote needs them."""
    s = re.sub(r"\\f[BIRP]", "", s)
    s = s.replace("\\-", "-").replace("\\(aq", "'").replace("\\&", "").replace("\\ ", " ")
    return s.replace("\\e", "\\")


def quotes(text, start, end):
    """Every quote of a page, its whitespace folded."""
    body = " ".join(line for line in text.splitlines() if not line.startswith(".\\\""))
    return [fold(roff_text(q)) for q in re.findall(re.escape(start) + r"(.*?)" + re.escape(end), body)]


def pattern(quote):
    """A quote as a regular expression: a lone capital also matches a printf directive."""
    parts = re.split(r"\b([A-Z]|\d+)\b", quote)
    out = []
    for i, part in enumerate(parts):
        out.append("(?:%s|%s)" % (re.escape(part), DIRECTIVE) if i % 2 else re.escape(part))
    return re.compile("".join(out))


def composed(texts):
    """The texts, and each text with a %s given another text in its place."""
    texts = [fold(t) for t in texts if t]
    pieces = [t for t in texts if "%" not in t]
    out = list(texts)
    for t in texts:
        if "%s" in t:
            out += [t.replace("%s", p, 1) for p in pieces]
    return out


def unknown(quoted, texts):
    folded = composed(texts)
    return [q for q in quoted if not any(pattern(q).search(t) for t in folded)]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    xgettext = sys.argv[2] if len(sys.argv) > 2 else "xgettext"
    po = check_po(root)
    catalogue = {m: s for m, s, _ in po.read_po((root / "po" / "en.po").read_text(encoding="utf-8"))}
    marks = {"en": ("\\(lq", "\\(rq"), "fr": ("«", "»")}
    failures, seen = 0, 0
    for language, (start, end) in marks.items():
        for page in sorted((root / "docs" / "man" / language).glob("*.in")):
            msgids = program_msgids(po, root, xgettext, page)
            texts = [catalogue.get(m, "") for m in msgids] if language == "en" else msgids
            quoted = [q for q in quotes(page.read_text(encoding="utf-8"), start, end)
                      if q not in NOT_PROGRAM_WORDS.get(page.name, set())]
            seen += len(quoted)
            for q in unknown(quoted, texts):
                print(f"{language}/{page.name}: the program never says {start}{q}{end}")
                failures += 1
    if seen == 0:
        print("no quote found: the pages or their quotes' marks have moved")
        return 1
    print(f"{seen} quotes checked, {failures} not the programs' words")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
