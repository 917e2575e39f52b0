#!/usr/bin/env python3
"""The court board's page is drawn twice from one snapshot: by the server for a browser
without a script (and for the first paint), and by the page's script as the board changes.
In a real browser (Debian's chromium, headless, through selenium), both must show the same
text for five boards: the demo day, an empty day, a day of teams, a day of odd cases (no
names yet, no scores, no courts, markup in names) and a day in another language. The player
list is compared player by player: without a script it lists everyone, with one it shows
those the search finds.

usage: board_drawn_once.py TRESSIL_CLI BOARD_PAGE_TOOL DEMO.pgx"""
import copy
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from board_serve import NO_BROWSER, NO_BROWSER_REASON, cli_runner, headless_chromium

CLI, TOOL, DEMO = sys.argv[1:4]
run = cli_runner(CLI)

try:
    from selenium.webdriver.common.by import By
except ImportError:  # pragma: no cover
    By = None


def match(key, cat, draw, a, b, **rest):
    m = {"id": key, "categorie": cat, "tableau": draw,
         "cotes": [{"nom": a[0], "club": a[1]}, {"nom": b[0], "club": b[1]}]}
    m.update(rest)
    return m


def boards(demo):
    """The five boards, by name."""
    empty = copy.deepcopy(demo)
    empty.update(courts=[], resultats=[], joueurs=[], version=2)

    team_a = ("DUPONT Jean / MARTIN Paul", "TC Lyon")
    team_b = ("ROSSI Anna / BIANCHI Lia", "")
    team_c = ("SCHMIDT Uwe / WEBER Jan", "TC Köln")
    teams = copy.deepcopy(demo)
    teams.update(version=3, courts=[
        {"nom": "Court 1", "enCours": [match("1.2.3", "Double Messieurs", "DM 4e série",
                                             team_a, team_c, court="Court 1", depuis="14:05")],
         "suivants": [match("1.2.4", "Double Mixte", "", team_b, ("", ""),
                            court="Court 1", pasAvant="15:30")]},
        {"nom": "Court 2", "enCours": [], "suivants": []}],
        resultats=[match("1.2.1", "Double Mixte", "DX", team_b, team_c, court="Court 2",
                         fin="12:40", vainqueur=1, score="6/4 7/5")],
        joueurs=[
            {"id": 7, "nom": team_a[0], "club": team_a[1], "resultats": [],
             "prochain": {"etat": "en_cours", "match": "1.2.3", "court": "Court 1",
                          "depuis": "14:05"}},
            {"id": 8, "nom": team_b[0], "club": "", "resultats": ["1.2.1"],
             "prochain": {"etat": "a_venir", "match": "1.2.4", "court": "Court 1",
                          "pasAvant": "15:30"}},
            {"id": 9, "nom": team_c[0], "club": team_c[1], "resultats": ["1.2.1"],
             "prochain": {"etat": "en_cours", "match": "1.2.3", "court": "Court 1",
                          "depuis": "14:05"}}])

    odd = copy.deepcopy(demo)
    odd.update(version=4, tournoi="", club="", date="", courts=[
        {"nom": "Central <b>", "enCours": [],
         "suivants": [match("9.9.1", "", "", ("<img src=x> & Co", "\"Club\""), ("", ""),
                            court="Central <b>", pasAvant="")]}],
        resultats=[match("9.9.2", "Simple", "", ("ÉLODIE Zoë", ""), ("", ""), court="",
                         fin="", vainqueur=0, score=""),
                   match("9.9.3", "", "Tab", ("A B", "X"), ("C D", "Y"), court="Court 9",
                         fin="11:00", vainqueur=2, score="WO")],
        joueurs=[
            {"id": 1, "nom": "A B", "club": "X", "resultats": ["9.9.3"],
             "prochain": {"etat": "reporte", "match": "9.9.4"}},
            {"id": 2, "nom": "C D", "club": "Y", "resultats": ["9.9.3", "absent"],
             "prochain": {"etat": "termine"}},
            {"id": 3, "nom": "<img src=x> & Co", "club": "\"Club\"", "resultats": [],
             "prochain": {"etat": "a_venir", "match": "9.9.1", "court": "", "pasAvant": ""}},
            {"id": 4, "nom": "ÉLODIE Zoë", "club": "", "resultats": ["9.9.2"],
             "prochain": {"etat": "termine"}}])

    other = copy.deepcopy(demo)
    other["version"] = 5
    other["textes"] = {k: "[%s]" % v for k, v in demo["textes"].items()}
    other["textes"]["langue"] = "de"
    return {"demo": demo, "empty": empty, "teams": teams, "odd": odd, "other": other}


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@unittest.skipIf(NO_BROWSER, NO_BROWSER_REASON)
class BoardDrawnOnce(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tressil-drawn-")
        day = run("import", DEMO, "--data-dir", os.path.join(cls.tmp, "data")).strip()
        cls.boards = boards(json.loads(run("board", day, "--json")))
        cls.site = os.path.join(cls.tmp, "site")
        for name, board in cls.boards.items():
            folder = os.path.join(cls.site, name)
            os.makedirs(folder)
            with open(os.path.join(folder, "board.json"), "w", encoding="utf-8") as f:
                json.dump(board, f, ensure_ascii=False)
            subprocess.run([TOOL, os.path.join(folder, "board.json"),
                            os.path.join(folder, "index.html")], check=True, timeout=30)
        cls.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Quiet, directory=cls.site))
        threading.Thread(target=cls.httpd.serve_forever, daemon=True).start()
        cls.url = "http://127.0.0.1:%d/" % cls.httpd.server_address[1]
        cls.plain = headless_chromium("1280,900", script=False)
        cls.live = headless_chromium("1280,900")

    @classmethod
    def tearDownClass(cls):
        cls.plain.quit()
        cls.live.quit()
        cls.httpd.shutdown()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def texts(self, d):
        return {part: d.find_element(By.CSS_SELECTOR, part).text
                for part in ("#board header", "#courts", "#resultats", "#joueurs h2")}

    def players(self, d):
        """Each shown player's text, by name."""
        out = {}
        for li in d.find_elements(By.CSS_SELECTOR, "#joueurs .player"):
            out.setdefault(li.find_element(By.CSS_SELECTOR, ".name").text, []).append(li.text)
        return out

    def test_script_and_server_draw_the_same_text(self):
        for name, board in self.boards.items():
            with self.subTest(board=name):
                self.plain.get(self.url + name + "/")
                self.assertEqual(self.plain.find_element(By.ID, "etat").text, "", "no script ran")
                # Not the script's: the server's board has no search field.
                self.assertEqual(self.plain.find_elements(By.ID, "cherche"), [])
                drawn = self.texts(self.plain)
                listed = self.players(self.plain)

                d = self.live
                d.get(self.url + name + "/")
                end = time.monotonic() + 5
                while not d.execute_script("return !!document.getElementById('cherche')"):
                    self.assertLess(time.monotonic(), end, "the script drew nothing")
                    time.sleep(0.05)
                self.assertEqual(self.texts(d), drawn)
                if name != "other":  # its texts are the board's, the page's the desk's
                    self.assertEqual(d.title, self.plain.title)
                    self.assertEqual(d.title, board["textes"]["titre"])

                # Every player as the search finds him, the same as listed without a script.
                self.assertEqual(sorted(listed), sorted({p["nom"] for p in board["joueurs"]}))
                for player in sorted(listed):
                    d.execute_script(
                        "var s = document.getElementById('cherche'); s.value = arguments[0];"
                        "s.dispatchEvent(new Event('input'));", player)
                    self.assertEqual(self.players(d).get(player), listed[player], player)
                if not board["joueurs"]:
                    self.assertEqual(listed, {})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
