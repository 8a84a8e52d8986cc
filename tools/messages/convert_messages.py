#!/usr/bin/env python3
"""Generates the message catalogue's texts from the Markdown message lists.

Run by hand from the repository root whenever the lists or the French
translations change, then commit what it writes:

    python3 tools/messages/convert_messages.py <message lists .md>

Reads the raw Markdown (never a rendered view: blanks inside the quotes
matter), plus tools/messages/french_added.tsv when it exists, and writes
src/messages/message_texts_part1.cpp .. part4.cpp and
tools/messages/french_missing.txt.

Writing conventions of the lists: an entry is `- <number> "<text>"`, the
lines of a multi-line text are joined by the word CR (one carriage return,
code 13), a doubled quote inside a text is one quote, and a padded heading
states its width as "(<n> characters)". The language of an entry follows
from the heading line above its list.
"""

import os
import re
import sys

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FRENCH_ADDED = os.path.join(REPO, "tools", "messages", "french_added.tsv")
FRENCH_MISSING = os.path.join(REPO, "tools", "messages", "french_missing.txt")
OUT_DIR = os.path.join(REPO, "src", "messages")

BLOCKS = [(1, 1, 199), (2, 200, 399), (3, 400, 599), (4, 600, 717)]
GAPS = {63, 446, 447}

# Marks where entry 475 takes the open tournament's number-system name; must
# match NumberSystemNameMark in message_table.h.
NUMBER_SYSTEM_NAME_MARK = "<NumberSystemName>"

# The French entries that the lists say read in English.
FRENCH_READS_ENGLISH = {
    132, 182, 185, 186, 191,
    206, 213, 277, 292, 310, 315, 323, 335, 340, 366, 368,
    411, 412, 413, 416, 420, 422, 426, 427, 429, 432, 478, 493, 498, 503,
    504, 505, 513, 517, 519, 524, 525, 526, 541, 542, 557, 563, 573, 577,
    586,
    606, 613, 614, 617, 620, 623, 624, 625, 660, 705, 708, 709, 711, 712,
    715, 716, 717,
}
# French texts of their own that are the same as the English.
FRENCH_SAME_AS_ENGLISH = {19, 35, 43, 52, 53, 54, 112, 156, 410}
# French captions that the lists give in running prose, not as list items.
FRENCH_IN_PROSE = {
    642: "Inverser",
    650: "&Annuler",
    652: "&Quitter",
    656: "Sauver et &quitter",
    661: "Accep&ter",
    664: "&Show (montrer)",
    668: "Sauver et &quitter",
    713: "&Pourcentage de victoires",
    714: "Total de &ratios",
}
# The one German text the lists only describe: a short exclamation on one
# line; the caller appends the round number directly.
GERMAN_OWN_WORDING = {
    131: "Nein, das geht nicht! Cut nach Runde ",
}

ENTRY_LINE = re.compile(r'^\s*- (\d+) (?=["`])')
LENGTH = re.compile(r'\((\d+) characters')


def fail(message):
    sys.exit("convert_messages: " + message)


def parse_text(rest, where):
    """Parses the quoted pieces of one entry; returns (text, stated length)."""
    text = []
    i = 0
    n = len(rest)
    while i < n:
        c = rest[i]
        if c == " ":
            i += 1
        elif c == '"':
            i += 1
            piece = []
            while True:
                if i >= n:
                    fail("unterminated text at " + where)
                if rest[i] == '"':
                    if i + 1 < n and rest[i + 1] == '"':
                        piece.append('"')
                        i += 2
                        continue
                    i += 1
                    break
                piece.append(rest[i])
                i += 1
            text.append("".join(piece))
        elif rest.startswith("CR", i) and (i + 2 == n or rest[i + 2] == " "):
            text.append("\r")
            i += 2
        elif rest.startswith("`NumberSystemName`", i):
            text.append(NUMBER_SYSTEM_NAME_MARK)
            i += len("`NumberSystemName`")
        elif rest.startswith("followed at once by", i):
            i += len("followed at once by")
        elif c == "(":
            break
        else:
            fail("unexpected %r at %s" % (rest[i:i + 20], where))
    stated = None
    m = LENGTH.match(rest[i:])
    if m:
        stated = int(m.group(1))
    return "".join(text), stated


def language_of_heading(line):
    s = line.strip()
    if s.startswith("**"):
        return 0
    if s.startswith("English texts"):
        return 1
    if s.startswith("German text"):
        return 2
    if s.startswith("French texts") or s.startswith("French column:"):
        return 3
    if s.startswith("Column widths"):
        return 0
    return None


def read_lists(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for line in lines:
        # The lists name these entries in running prose; the sets above must
        # hold every one of them.
        if line.startswith("- French fallback list"):
            listed = {int(n) for n in re.findall(r"\b(\d{3})\b", line.split(":", 1)[1])}
            if not listed <= FRENCH_READS_ENGLISH:
                fail("French fallback entries not known: %s" % sorted(listed - FRENCH_READS_ENGLISH))
    texts = {}  # (number, language) -> text
    stated = []  # (number, language, length)
    in_lists = False
    language = 0
    for lineno, line in enumerate(lines, 1):
        if line.startswith("# Part "):
            in_lists = bool(re.match(r"# Part 6\.10[2-5]:", line))
            language = 0
            continue
        if not in_lists:
            continue
        if not line.lstrip().startswith("-"):
            heading = language_of_heading(line)
            if heading is not None:
                language = heading
            continue
        m = ENTRY_LINE.match(line)
        if not m or language == 0:
            continue
        number = int(m.group(1))
        text, length = parse_text(line[m.end():], "line %d" % lineno)
        key = (number, language)
        if key in texts:
            fail("entry %d language %d given twice (line %d)" % (number, language, lineno))
        texts[key] = text
        if length is not None:
            if len(text) != length:
                fail("entry %d language %d: %d characters, the list states %d (line %d)"
                     % (number, language, len(text), length, lineno))
            stated.append((number, language, length))
    return texts, stated


def read_french_added():
    added = {}
    if not os.path.exists(FRENCH_ADDED):
        return added
    with open(FRENCH_ADDED, encoding="utf-8", newline="") as f:
        for lineno, raw in enumerate(f.read().split("\n"), 1):
            line = raw[:-1] if raw.endswith("\r") else raw
            if not line or line.startswith("#"):
                continue
            number, tab, text = line.partition("\t")
            if not tab or not number.strip().isdigit():
                print("french_added.tsv line %d: no <number><TAB><text>, ignored" % lineno)
                continue
            if any(ord(ch) < 32 or ord(ch) > 126 for ch in text):
                print("french_added.tsv line %d: not plain ASCII, ignored" % lineno)
                continue
            added[int(number)] = text
    return added


def edge_blanks(text):
    return len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" "))


def cpp_literal(text):
    data = text.encode("cp1252")
    out = ['"']
    for b in data:
        if b == 13:
            out.append("\\r")
        elif b == 34:
            out.append('\\"')
        elif b == 92:
            out.append("\\\\")
        elif 32 <= b < 127:
            out.append(chr(b))
        else:
            out.append("\\%03o" % b)  # octal: never swallows a following digit
    out.append('"')
    return "".join(out)


def write_block(part, first, last, texts):
    rows = []
    for number in range(first, last + 1):
        for language in (1, 2, 3):
            text = texts.get((number, language))
            if text:
                rows.append("    {%d, %d, %s}," % (number, language, cpp_literal(text)))
    body = "\n".join(rows)
    source = f"""// Generated by tools/messages/convert_messages.py from the message lists;
// edit the lists or tools/messages/french_added.tsv and rerun it instead.
// Texts are Windows-1252; a carriage return separates the lines of a text.
#include "messages/message_texts.h"

namespace tavrock {{

namespace {{
// clang-format off
constexpr MessageText kTexts[] = {{
{body}
}};
// clang-format on
}}  // namespace

std::span<const MessageText> MessageTextsPart{part}() {{ return kTexts; }}

}}  // namespace tavrock
"""
    path = os.path.join(OUT_DIR, "message_texts_part%d.cpp" % part)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(source)


def constant_name(text):
    """A C++ name for an entry from the first words of its English text."""
    words = re.findall(r"[A-Za-z0-9]+", text.replace("'", ""))
    name = "".join(w[:1].upper() + w[1:] for w in words[:5])
    return "Msg" + name


def write_names(texts):
    """message_names.h: one named constant per entry, the English text beside it."""
    numbers = sorted(n for (n, lang) in texts if lang == 1)
    names = {}
    count = {}
    for number in numbers:
        base = constant_name(texts[(number, 1)])
        count[base] = count.get(base, 0) + 1
        names[number] = base
    rows = []
    for number in numbers:
        name = names[number]
        if count[name] > 1 or name == "Msg":
            name = "%s_%d" % (name, number)
        english = texts[(number, 1)].replace("\r", " / ")
        english = english.replace("\\", "/")
        if len(english) > 70:
            english = english[:67] + "..."
        comment = english.encode("cp1252").decode("cp1252")
        comment = "".join(c if 32 <= ord(c) < 127 else "?" for c in comment)
        rows.append("inline constexpr int %s = %d;  // \"%s\"" % (name, number, comment))
    body = "\n".join(rows)
    source = f"""#pragma once
// Generated by tools/messages/convert_messages.py from the message lists;
// edit the lists and rerun it instead. One name for each catalogue entry,
// made of the first words of its English text (with the number added where
// two entries begin alike); the comment shows the English text.

namespace tavrock {{

// clang-format off
{body}
// clang-format on

}}  // namespace tavrock
"""
    with open(os.path.join(OUT_DIR, "message_names.h"), "w", encoding="ascii", newline="\n") as f:
        f.write(source)


def main():
    if len(sys.argv) != 2:
        fail("usage: convert_messages.py <message lists .md>")
    texts, stated = read_lists(sys.argv[1])

    for number, text in GERMAN_OWN_WORDING.items():
        texts.setdefault((number, 2), text)
    for number in FRENCH_SAME_AS_ENGLISH:
        if (number, 3) not in texts:
            texts[(number, 3)] = texts[(number, 1)]
    for number, text in FRENCH_IN_PROSE.items():
        texts.setdefault((number, 3), text)

    missing = []
    for _, first, last in BLOCKS:
        for number in range(first, last + 1):
            if number in GAPS:
                if any((number, lang) in texts for lang in (1, 2, 3)):
                    fail("gap %d has a text" % number)
                continue
            if (number, 1) not in texts:
                fail("entry %d has no English text" % number)
            if number in FRENCH_READS_ENGLISH:
                if (number, 3) in texts:
                    fail("entry %d should read English in French" % number)
            elif (number, 3) not in texts:
                missing.append(number)

    with open(FRENCH_MISSING, "w", encoding="ascii", newline="\n") as f:
        f.write("".join("%d\n" % n for n in missing))

    print("entries awaiting a French translation:", " ".join(str(n) for n in missing))
    widths = {number: length for number, language, length in stated if language == 1}
    added = read_french_added()
    used = 0
    for number, text in sorted(added.items()):
        if number not in missing:
            print("french_added.tsv: entry %d needs no translation, ignored" % number)
            continue
        if edge_blanks(text) != edge_blanks(texts[(number, 1)]):
            print("french_added.tsv: entry %d keeps other edge blanks than the English" % number)
        if number in widths and len(text) != widths[number]:
            print("french_added.tsv: entry %d is %d characters, the English heading %d"
                  % (number, len(text), widths[number]))
        texts[(number, 3)] = text
        used += 1

    for part, first, last in BLOCKS:
        write_block(part, first, last, texts)
    write_names(texts)

    still = [n for n in missing if (n, 3) not in texts]
    print("entries with an English text but no French text in the lists: %d" % len(missing))
    print("translations used from french_added.tsv: %d; still in English: %d" % (used, len(still)))
    print("stated lengths checked: %d" % len(stated))
    if "--lengths" in os.environ.get("CONVERT_MESSAGES_DEBUG", ""):
        for number, language, length in stated:
            print("    {%d, %d, %d}," % (number, language, length))


if __name__ == "__main__":
    main()
