#!/usr/bin/env python3
"""Builds the language packs res/translations/Lang<Name>.ts: the string table (context
"Strings") from src/core/text/Strings.cpp, the court board's texts (context "Board") from
src/core/board/BoardTexts.cpp and the interface texts that lupdate finds in src/gui, each
translated from one table per language (english.py, italiano.py, deutsch.py).

Run it after adding or changing a text. A pack whose table lacks a text, or whose text takes
other printf conversions than the French one, is not written and the script fails naming it.
  make_packs.py            every pack
  make_packs.py Deutsch    only the packs named"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import deutsch
import english
import italiano

# Pack name (the options sheet lists it as is), language code, string table by id, board
# texts by key, interface texts by French source.
PACKS = [
    ('English', 'en', english.EN, english.EN_BOARD, english.EN_GUI),
    ('Italiano', 'it', italiano.IT, italiano.IT_BOARD, italiano.IT_GUI),
    ('Deutsch', 'de', deutsch.DE, deutsch.DE_BOARD, deutsch.DE_GUI),
]

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LUPDATE = '/usr/lib/qt6/bin/lupdate'

def conversions(text):
    """The printf conversions of `text` in order, read as the program's SameConversions reads
    them (flags and widths may differ between languages, the letters and their order may not);
    None for a format it would refuse."""
    out, i = [], 0
    while i < len(text):
        if text[i] != '%':
            i += 1
            continue
        i += 1
        if i >= len(text):
            return None
        if text[i] == '%':
            i += 1
            continue
        spec = ''
        while i < len(text) and text[i] in '-+ #0':
            i += 1
        for part in range(2):
            if part == 1:
                if i < len(text) and text[i] == '.':
                    i += 1
                else:
                    break
            if i < len(text) and text[i] == '*':
                spec += '*'
                i += 1
            else:
                while i < len(text) and text[i].isdigit():
                    i += 1
        while i < len(text) and text[i] in 'hlLqjzt':
            spec += text[i]
            i += 1
        if i >= len(text) or text[i] not in 'diouxXeEfFgGaAcsp':
            return None
        out.append(spec + text[i])
        i += 1
    return out


def string_table():
    src = open(os.path.join(ROOT, 'src/core/text/Strings.cpp'), encoding='utf-8').read()
    table = {}
    # An entry may run over several lines as adjacent literals.
    for m in re.finditer(r'^\s*\{(\d+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\},', src, re.M):
        literal = ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2)))
        text = literal.encode('utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8')
        table[int(m.group(1))] = text
    if not table:
        sys.exit('no string table found in src/core/text/Strings.cpp')
    return table


def board_table():
    """{key: French} of the court board's page."""
    src = open(os.path.join(ROOT, 'src/core/board/BoardTexts.cpp'), encoding='utf-8').read()
    table = {}
    for m in re.finditer(r'^\s*\{"(\w+)",\s*"((?:[^"\\]|\\.)*)"\},', src, re.M):
        table[m.group(1)] = m.group(2).encode('utf-8').decode('unicode_escape').encode(
            'latin-1').decode('utf-8')
    if not table:
        sys.exit('no board texts found in src/core/board/BoardTexts.cpp')
    return table


def interface_texts():
    """[(context, [source, ...])] in lupdate's order."""
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, 'gui.ts')
        subprocess.run([LUPDATE, '-silent', '-no-obsolete', '-locations', 'none',
                        os.path.join(ROOT, 'src/gui'), '-ts', ts], check=True)
        tree = ET.parse(ts)
    contexts = []
    for ctx in tree.getroot().iter('context'):
        sources = [m.findtext('source') for m in ctx.iter('message')]
        contexts.append((ctx.findtext('name'), sources))
    return contexts


def problems(french, text):
    """What is wrong with `text` as the translation of `french`, or None."""
    if not text:
        return 'empty'
    if conversions(french) != conversions(text):
        return f'conversions {conversions(text)} instead of {conversions(french)}'
    if sorted(re.findall(r'%\d', french)) != sorted(re.findall(r'%\d', text)):
        return 'places (%1, %2 ...) changed'
    # A menu text's shortcut is a key, not a word: it stays as it is.
    if '\t' in french and french.split('\t')[-1].startswith(('Ctrl+', 'F', 'Shift+', 'Alt+')):
        if french.split('\t')[-1] != text.split('\t')[-1]:
            return 'shortcut changed'
    return None


def build(name, lang, strings, board, gui, table, board_texts, contexts):
    """Writes Lang<name>.ts; returns the list of faults (nothing is written when there are any)."""
    faults = []
    for k in sorted(table):
        if k not in strings:
            faults.append(f'id {k}: no text')
        elif (p := problems(table[k], strings[k])):
            faults.append(f'id {k}: {p}')
    for k in board_texts:
        if k not in board:
            faults.append(f'board {k}: no text')
        elif (p := problems(board_texts[k], board[k])):
            faults.append(f'board {k}: {p}')
    for _, sources in contexts:
        for s in sources:
            if s not in gui:
                faults.append(f'{s!r}: no text')
            elif (p := problems(s, gui[s])):
                faults.append(f'{s!r}: {p}')
    if faults:
        return faults
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
           f'<TS version="2.1" language="{lang}" sourcelanguage="fr">']

    def context(ctx_name, pairs):
        out.extend(['<context>', f'    <name>{escape(ctx_name)}</name>'])
        for source, translation in pairs:
            out.extend(['    <message>',
                        f'        <source>{escape(source)}</source>',
                        f'        <translation>{escape(translation)}</translation>',
                        '    </message>'])
        out.append('</context>')

    context('Strings', [(table[k], strings[k]) for k in sorted(table)])
    context('Board', [(board_texts[k], board[k]) for k in board_texts])
    for ctx_name, sources in contexts:
        context(ctx_name, [(s, gui[s]) for s in sources])
    out.append('</TS>')
    path = os.path.join(ROOT, 'res/translations', f'Lang{name}.ts')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out) + '\n')
    return []


def main(argv):
    wanted = argv[1:] or [p[0] for p in PACKS]
    unknown = set(wanted) - {p[0] for p in PACKS}
    if unknown:
        sys.exit(f'unknown pack(s) {sorted(unknown)}; packs: {[p[0] for p in PACKS]}')
    table = string_table()
    board_texts = board_table()
    contexts = interface_texts()
    failed = False
    for name, lang, strings, board, gui in PACKS:
        if name not in wanted:
            continue
        faults = build(name, lang, strings, board, gui, table, board_texts, contexts)
        if faults:
            failed = True
            print(f'Lang{name}.ts not written:', file=sys.stderr)
            for fault in faults:
                print(f'  {fault}', file=sys.stderr)
        else:
            print(f'Lang{name}.ts: {len(table)} strings, {len(board_texts)} board texts, '
                  f'{sum(len(s) for _, s in contexts)} interface texts')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
