#!/usr/bin/env python3
"""Brings language tables written in the old format into the current one. In the current
format a numbered string or a board text holds the French it was translated from beside its
translation (`136: ("Enregistrer les modifications apportées à", "Änderungen am"),`), so
that make_packs.py can name a text whose French changed since; interface texts are keyed by
their French already and stay as they are.

  convert_tables.py
      converts the working tree's english.py, italiano.py and deutsch.py where they are
      still in the old format, taking the French from the sources as they stand.
  convert_tables.py BASE OTHER
      for a merge where one side's tables are in the old format: take the tables of the
      side in the current format (`git checkout --ours` or `--theirs` on the three files),
      then run this with BASE the merge base and OTHER the side in the old format (git
      revisions): `$(git merge-base HEAD MERGE_HEAD) MERGE_HEAD` when merging an old-format
      branch, `$(git merge-base HEAD MERGE_HEAD) HEAD` when merging the converted tables into
      a branch that changed old-format ones. Each text OTHER added, changed or removed since
      BASE is done the same in the working tree's tables, with the French as the sources now
      have it (a text already there is rewritten the same). A text whose id the sources no
      longer have is left out and named: a board text added as a numbered string moves by
      hand to src/core/board/BoardTexts.cpp and the *_BOARD tables.
Then run make_packs.py."""
import ast
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_packs

ROOT = make_packs.ROOT
# File, and the names of its three tables: numbered strings, board texts, interface texts.
TABLES = [
    ('english', 'EN', 'EN_BOARD', 'EN_GUI'),
    ('italiano', 'IT', 'IT_BOARD', 'IT_GUI'),
    ('deutsch', 'DE', 'DE_BOARD', 'DE_GUI'),
]


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def literal(text):
    # A JSON string is a Python string literal too; non-ASCII letters stay readable.
    return json.dumps(text, ensure_ascii=False)


def blocks(lines):
    """{table name: (index of its opening line, index of its closing line)}."""
    out, name, start = {}, None, 0
    for i, line in enumerate(lines):
        if line.rstrip().endswith('= {') and not line.startswith((' ', '#')):
            name, start = line.split('=')[0].strip(), i
        elif line.rstrip() == '}' and name:
            out[name] = (start, i)
            name = None
    return out


def entry(line):
    """(key, value) of a table's one-line entry, None for a comment or a blank line."""
    text = line.strip()
    if not text or text.startswith('#'):
        return None
    return next(iter(ast.literal_eval('{' + text + '}').items()))


def read_old(source):
    """The tables of an old-format file's text: {table name: {key: translation}}."""
    names = {}
    exec(compile(source, '<tables>', 'exec'), names)
    return names


def new_line(key, value, indent=''):
    if isinstance(value, tuple):
        text = f'({literal(value[0])}, {literal(value[1])})'
    else:
        text = literal(value)
    return f'{indent}{key}: {text},' if isinstance(key, int) else f'{indent}{literal(key)}: {text},'


def french_of(name, key, strings, board):
    if name.endswith('_BOARD'):
        return board.get(key)
    return strings.get(key)


def convert_in_place(path, names, strings, board):
    """Old-format entries of the numbered and board tables get their French beside them."""
    lines = read(path).split('\n')
    changed = 0
    for name in names[:2]:
        span = blocks(lines).get(name)
        if not span:
            continue
        for i in range(span[0] + 1, span[1]):
            e = entry(lines[i])
            if not e or isinstance(e[1], tuple):
                continue
            french = french_of(name, e[0], strings, board)
            if french is None:
                sys.exit(f'{path}: {name} {e[0]!r} is not in the sources')
            key_text = lines[i].split(':', 1)[0]
            lines[i] = f'{key_text}: ({literal(french)}, {lines[i].split(":", 1)[1].strip().rstrip(",")}),'
            changed += 1
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))
    return changed


def apply_changes(path, names, base, other, strings, board):
    """Does in the file what `other` did to its tables since `base` (both old format)."""
    lines = read(path).split('\n')
    notes = []
    for pos, name in enumerate(names):
        was, now = base.get(name, {}), other.get(name, {})
        if any(isinstance(v, tuple) for v in now.values()):
            sys.exit(f'{name} of the other side is in the current format already: merge it as is')
        edits = {k: v for k, v in now.items() if was.get(k) != v}
        removed = [k for k in was if k not in now]
        if not edits and not removed:
            continue
        span = blocks(lines).get(name)
        if not span:
            sys.exit(f'{path}: no table {name}')
        where = {}
        for i in range(span[0] + 1, span[1]):
            e = entry(lines[i])
            if e:
                where[e[0]] = i
        indent = '    ' if pos == 2 else ''
        added = []
        for key, text in edits.items():
            if pos < 2:
                french = french_of(name, key, strings, board)
                if french is None:
                    notes.append(f'{name} {key!r}: not in the sources, left out')
                    continue
                value = (french, text)
            else:
                value = text
            if key in where:
                lines[where[key]] = new_line(key, value, indent)
            else:
                added.append(new_line(key, value, indent))
        for key in removed:
            if key in where:
                lines[where[key]] = None
        close = span[1]
        lines[close:close] = added
        lines = [l for l in lines if l is not None]
        notes.append(f'{name}: {len(edits)} added or changed, {len(removed)} removed')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))
    return notes


def at(revision, path):
    return subprocess.run(['git', 'show', f'{revision}:{path}'], cwd=ROOT, check=True,
                          capture_output=True).stdout.decode('utf-8')


def main(argv):
    if len(argv) == 2 and argv[1] in ('-h', '--help'):
        print(__doc__)
        return 0
    if len(argv) not in (1, 3):
        sys.exit(__doc__)
    strings = make_packs.string_table()
    board = make_packs.board_table()
    for module, *names in TABLES:
        path = os.path.join(ROOT, 'scripts', module + '.py')
        rel = os.path.relpath(path, ROOT)
        if len(argv) == 1:
            n = convert_in_place(path, names, strings, board)
            print(f'{rel}: {n} entries given their French')
            continue
        base = read_old(at(argv[1], rel))
        other = read_old(at(argv[2], rel))
        for note in apply_changes(path, names, base, other, strings, board):
            print(f'{rel}: {note}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
