#!/usr/bin/env python3
"""Builds res/translations/LangEnglish.ts: the string table (context "Strings") from
src/core/document/Strings.cpp, with the English texts of english.py, plus any contexts
already present in the .ts file (interface texts added by hand or by lupdate)."""
import re, sys, os
from xml.sax.saxutils import escape
sys.path.insert(0, os.path.dirname(__file__))
from english import EN

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
src = open(os.path.join(root, 'src/core/document/Strings.cpp'), encoding='utf-8').read()
table = {}
for m in re.finditer(r'^    \{(\d+), "((?:[^"\\]|\\.)*)"\},$', src, re.M):
    text = m.group(2).encode('utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8')
    table[int(m.group(1))] = text
missing = sorted(set(table) - set(EN))
if missing:
    sys.exit(f"no English text for ids {missing}")
ts_path = os.path.join(root, 'res/translations/LangEnglish.ts')
others = ''
if os.path.exists(ts_path):
    old = open(ts_path, encoding='utf-8').read()
    for ctx in re.findall(r'<context>.*?</context>', old, re.S):
        if '<name>Strings</name>' not in ctx:
            others += ctx + '\n'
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
