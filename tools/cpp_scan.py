"""cpp_scan: the functions a C or C++ file declares and defines at namespace
scope, found by a light scan of its text, for tools/check-layers.py.

Comments, literals and preprocessor lines are blanked first; then braces are
followed to tell namespaces, extern "C" blocks, classes and function bodies
apart. Limitations: overloads share their name; both branches of an #if are
read; members, operators, names in capitals (macros), static functions and
those of an anonymous namespace are left out; an inline definition in a
header is not a declaration; `T name(x);` is taken for a declaration.
"""

import re

RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(')
KEYWORDS = {
    "alignas", "alignof", "asm", "auto", "bool", "char", "char8_t", "char16_t", "char32_t", "const",
    "constexpr", "consteval", "constinit", "decltype", "delete", "double", "explicit", "extern", "float",
    "friend", "if", "inline", "int", "long", "new", "noexcept", "operator", "return", "short", "signed",
    "sizeof", "static", "static_assert", "switch", "template", "this", "typedef", "typeid", "typename",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "for", "__attribute__",
    "__declspec",
}


def directive_end(text, start):
    """Where the preprocessor line starting at `start` ends, continuations included."""
    at = start
    while True:
        end = text.find("\n", at)
        if end < 0:
            return len(text)
        if text[at:end].rstrip("\r").endswith("\\"):
            at = end + 1
            continue
        return end


def literal_end(text, start):
    """Where the string or character literal opening at `start` ends (past its quote)."""
    quote, at = text[start], start + 1
    while at < len(text) and text[at] != quote and text[at] != "\n":
        at += 2 if text[at] == "\\" else 1
    return at + 1


def digit_separator(text, at):
    """Whether the ' at `at` separates digits (1'000) rather than opens a character."""
    begin = at
    while begin > 0 and (text[begin - 1].isalnum() or text[begin - 1] in "_."):
        begin -= 1
    return begin < at and text[begin].isdigit()


def blank_code(text):
    """The text with comments, literals and preprocessor lines blanked (newlines kept)."""
    out, at, size, line_start = [], 0, len(text), True
    while at < size:
        c = text[at]
        if c in " \t\r\f\v\n":
            out.append(c)
            line_start = line_start or c == "\n"
            at += 1
            continue
        if text.startswith("//", at):
            end = text.find("\n", at)
            at = size if end < 0 else end
            continue
        if text.startswith("/*", at):
            end = text.find("*/", at + 2)
            end = size if end < 0 else end + 2
            out.append(" " + "\n" * text.count("\n", at, end))
            at = end
            continue
        if line_start and c == "#":
            end = directive_end(text, at)
            out.append("\n" * text.count("\n", at, end))
            at = end
            continue
        line_start = False
        raw = RAW_STRING.match(text, at)
        if raw and (at == 0 or not (text[at - 1].isalnum() or text[at - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', raw.end())
            end = size if end < 0 else end + len(raw.group(1)) + 2
            out.append('""' + "\n" * text.count("\n", at, end))
            at = end
            continue
        if c == '"' or (c == "'" and not digit_separator(text, at)):
            end = literal_end(text, at)
            out.append(c + c)
            at = end
            continue
        out.append(c)
        at += 1
    return "".join(out)


def tidy_head(head):
    """A statement's text with attributes and a leading template<...> taken off, on one line."""
    head = re.sub(r"\[\[.*?\]\]", " ", head, flags=re.S)
    head = re.sub(r"__attribute__\s*\(\(.*?\)\)", " ", head, flags=re.S)
    head = " ".join(head.split())
    while head.startswith("template"):
        depth, at = 0, len("template")
        while at < len(head):
            depth += {"<": 1, ">": -1}.get(head[at], 0)
            at += 1
            if depth == 0 and head[at - 1] == ">":
                break
        head = head[at:].strip()
    return head


def function_head(head):
    """(qualifiers, name, internal) of a function head `ret name(params) ...`, or None."""
    if re.match(r"(typedef|using|static_assert|return|namespace)\b", head):
        return None
    open_at = head.find("(")
    if open_at < 0 or head.count("(") != head.count(")"):
        return None
    before = head[:open_at]
    if "=" in before:
        return None
    found = re.search(r"((?:\w+\s*::\s*)*)(\w+)\s*$", before)
    if not found or found.group(2) in KEYWORDS or re.fullmatch(r"[A-Z0-9_]+", found.group(2)):
        return None
    if not before[:found.start()].strip():
        return None  # no return type: a constructor, a macro's use
    params = head[open_at + 1:].lstrip()
    if params[:1].isdigit() or params[:1] in ('"', "'", "-", "{", "&"):
        return None  # a variable given a value
    qualifiers = [part.strip() for part in found.group(1).split("::") if part.strip()]
    internal = re.search(r"\bstatic\b", before[:found.start()]) is not None
    return qualifiers, found.group(2), internal


def opened_scope(head):
    """What a '{' after `head` opens: ('namespace', names), ('extern',), ('function', qualifiers, name,
    internal), ('class',) or ('block',)."""
    named = re.fullmatch(r"(?:inline )?namespace(?: ([\w:]+))?", head)
    if named:
        return ("namespace", named.group(1).split("::") if named.group(1) else None)
    if re.fullmatch(r'extern ""', head):
        return ("extern",)
    if re.match(r"(?:class|struct|union|enum)\b", head):
        if "(" not in re.split(r"(?<!:):(?!:)", head, maxsplit=1)[0]:
            return ("class",)  # its name and bases; a function returning a struct has a '(' there
    function = function_head(head)
    if function:
        return ("function",) + function
    return ("block",)


def functions(text):
    """(declared, defined): the functions of a file at namespace scope, each (namespaces, name),
    namespaces joined by '::'. Static ones and those of an anonymous namespace are left out."""
    code = blank_code(text)
    declared, defined = [], []
    scopes = []  # ('namespace', names) with names None for an anonymous one, ('extern',), others
    head_start = 0
    for at, c in enumerate(code):
        if c not in "{};":
            continue
        head = tidy_head(code[head_start:at])
        head_start = at + 1
        at_namespace = all(scope[0] in ("namespace", "extern") for scope in scopes)
        anonymous = any(scope[0] == "namespace" and scope[1] is None for scope in scopes)
        names = [name for scope in scopes if scope[0] == "namespace" and scope[1] for name in scope[1]]
        if c == "}":
            if scopes:
                scopes.pop()
            continue
        if c == ";":
            function = function_head(head) if at_namespace and not anonymous else None
            if function and not function[2] and not function[0]:
                declared.append(("::".join(names), function[1]))
            continue
        scope = opened_scope(head)
        if scope[0] == "function" and at_namespace and not anonymous and not scope[3]:
            defined.append(("::".join(names + scope[1]), scope[2]))
        scopes.append(scope)
    return declared, defined
