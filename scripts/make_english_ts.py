#!/usr/bin/env python3
"""Builds res/translations/LangEnglish.ts: the string table (context "Strings") from
src/core/text/Strings.cpp, and the interface texts that lupdate finds in src/gui, with
the English texts of english.py. Run it after adding a text; it fails on a text without an
English version."""
import re, sys, os, subprocess, tempfile, html
from xml.sax.saxutils import escape
sys.path.insert(0, os.path.dirname(__file__))
from english import EN, EN_GUI

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
src = open(os.path.join(root, 'src/core/text/Strings.cpp'), encoding='utf-8').read()
table = {}
for m in re.finditer(r'^    \{(\d+), "((?:[^"\\]|\\.)*)"\},$', src, re.M):
    text = m.group(2).encode('utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8')
    table[int(m.group(1))] = text
missing = sorted(set(table) - set(EN))
if missing:
    sys.exit(f"no English text for ids {missing}")
ts_path = os.path.join(root, 'res/translations/LangEnglish.ts')
with tempfile.TemporaryDirectory() as tmp:
    gui_ts = os.path.join(tmp, 'gui.ts')
    subprocess.run(['/usr/lib/qt6/bin/lupdate', '-silent', '-no-obsolete', '-locations', 'none',
                    os.path.join(root, 'src/gui'), '-ts', gui_ts], check=True)
    gui = open(gui_ts, encoding='utf-8').read()
others = ''
untranslated = []
for ctx in re.findall(r'<context>.*?</context>', gui, re.S):
    def fill(m):
        source = html.unescape(m.group(1))
        if source not in EN_GUI:
            untranslated.append(source)
            return m.group(0)
        return f'<source>{m.group(1)}</source>\n        <translation>{escape(EN_GUI[source])}</translation>'
    ctx = re.sub(r'<source>(.*?)</source>\s*<translation type="unfinished"></translation>', fill, ctx, flags=re.S)
    others += ctx + '\n'
if untranslated:
    sys.exit(f"no English text for {untranslated}")
out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
       '<TS version="2.1" language="en" sourcelanguage="fr">', '<context>',
       '    <name>Strings</name>']
for k in sorted(table):
    out.append('    <message>')
    out.append(f'        <source>{escape(table[k])}</source>')
    out.append(f'        <translation>{escape(EN[k])}</translation>')
    out.append('    </message>')
out.append('</context>')
out.append(others.rstrip('\n'))
out.append('</TS>')
open(ts_path, 'w', encoding='utf-8').write('\n'.join(l for l in out if l is not None) + '\n')
print(f"{len(table)} strings")
