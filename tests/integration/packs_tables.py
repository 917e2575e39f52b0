#!/usr/bin/env python3
"""The language tables' checks: make_packs.py names a text whose French changed since it
was translated (and writes no pack), and convert_tables.py brings another branch's
old-format additions and changes into the current tables with the sources' French.

usage: packs_tables.py SOURCE_DIR"""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(sys.argv[1], 'scripts'))
import convert_tables  # noqa: E402
import make_packs  # noqa: E402


class Tables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.table = {136: 'Enregistrer les modifications apportées à', 190: 'Date invalide'}
        cls.board = {'titre': 'Tableau des courts', 'pasAvant': 'pas avant %s'}

    def build(self, strings, board):
        with tempfile.TemporaryDirectory() as tmp:
            os.makedirs(os.path.join(tmp, 'res/translations'))
            root, make_packs.ROOT = make_packs.ROOT, tmp
            try:
                faults = make_packs.build('Test', 'de', strings, board, {}, self.table,
                                          self.board, [])
                written = os.path.exists(os.path.join(tmp, 'res/translations/LangTest.ts'))
            finally:
                make_packs.ROOT = root
        return faults, written

    def test_a_changed_french_is_named_and_nothing_written(self):
        good_strings = {136: (self.table[136], 'Änderungen am'),
                        190: (self.table[190], 'Ungültiges Datum')}
        good_board = {'titre': ('Tableau des courts', 'Platzübersicht'),
                      'pasAvant': ('pas avant %s', 'nicht vor %s')}
        self.assertEqual(self.build(good_strings, good_board), ([], True))
        cases = [
            # (what is wrong, strings, board, the fault's beginning)
            ('French of a string changed', {**good_strings, 190: ('Date erronée', 'Ungültig')},
             good_board, "id 190: the French changed since it was translated: was 'Date erronée'"),
            ('French of a board text changed', good_strings,
             {**good_board, 'titre': ('Tableau', 'Platzübersicht')},
             "board titre: the French changed since it was translated"),
            ('old format', {**good_strings, 136: 'Änderungen am'}, good_board,
             'id 136: not (French, translation)'),
            ('a text the sources lost', {**good_strings, 999: ('Parti', 'Weg')}, good_board,
             'id 999: not in the string table any more'),
            ('conversions', good_strings, {**good_board, 'pasAvant': ('pas avant %s', 'nie')},
             'board pasAvant: conversions'),
        ]
        for what, strings, board, fault in cases:
            with self.subTest(what):
                faults, written = self.build(strings, board)
                self.assertFalse(written)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(fault), faults)

    def test_old_format_changes_of_another_branch_are_brought_in(self):
        current = ('# German.\nDE = {\n'
                   '136: ("Enregistrer les modifications apportées à", "Änderungen am"),\n'
                   '}\n\nDE_BOARD = {\n'
                   "'titre': (\"Tableau des courts\", \"Platzübersicht\"),\n}\n\n"
                   'DE_GUI = {\n    # Menus.\n    "Fermer": "Schliessen",\n'
                   '    "Vainqueur": "Sieger",\n}\n')
        base = {'DE': {136: 'Änderungen speichern:'}, 'DE_GUI': {'Fermer': 'Schliessen',
                                                                  'Vainqueur': 'Sieger'}}
        other = {'DE': {136: 'Änderungen speichern:', 190: 'Ungültiges Datum', 777: 'Weg'},
                 'DE_GUI': {'Fermer': 'Schliessen!', 'Nouveau': 'Neu'}}
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, 'deutsch.py')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(current)
            notes = convert_tables.apply_changes(path, ('DE', 'DE_BOARD', 'DE_GUI'), base,
                                                 other, self.table, self.board)
            text = convert_tables.read(path)
            tables = convert_tables.read_old(text)
        # This side's own change stays; the other's addition comes with today's French.
        self.assertEqual(tables['DE'], {136: (self.table[136], 'Änderungen am'),
                                        190: ('Date invalide', 'Ungültiges Datum')})
        self.assertEqual(tables['DE_BOARD'], {'titre': ('Tableau des courts', 'Platzübersicht')})
        self.assertEqual(tables['DE_GUI'], {'Fermer': 'Schliessen!', 'Nouveau': 'Neu'})
        self.assertIn('# Menus.', text)
        self.assertIn('DE 777: not in the sources, left out', notes)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
