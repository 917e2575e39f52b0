#!/usr/bin/env python3
"""The players' side of the court board in a real browser (Debian's chromium, headless,
through selenium), against a desk without a screen (board_desk_tool) serving the demo day
with the writes on: a followed player's match called at the desk shows a banner within 2 s,
and his choice survives a reload; "Je suis arrivé" from the page reaches the desk's list,
is confirmed there and ticks the arrival; "Notre score" confirmed at the desk becomes the
board's result. The answers in words: a wrong code, "passez au bureau", nothing left to
arrive for, a result taken. Screenshots are kept beside the test.

usage: board_page_writes.py TRESSIL_CLI BOARD_DESK_TOOL DEMO.pgx SCREENSHOT_DIR"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

from board_serve import NO_BROWSER, NO_BROWSER_REASON, cli_runner, headless_chromium

CLI, TOOL, DEMO, OUT = sys.argv[1:5]
run = cli_runner(CLI)

try:
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select
except ImportError:  # pragma: no cover
    By = Select = None


@unittest.skipIf(NO_BROWSER, NO_BROWSER_REASON)
class PlayersOnThePage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tressil-writes-")
        cls.day = run("import", DEMO, "--data-dir", os.path.join(cls.tmp, "data")).strip()
        cls.dump = json.loads(run("dump", cls.day))
        cls.desk = subprocess.Popen([TOOL, cls.day], stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    text=True, encoding="utf-8")
        cls.url = cls.desk.stdout.readline().strip()
        if not cls.url.startswith("http://127.0.0.1:"):
            cls.desk.kill()
            raise AssertionError("no address: " + cls.url)
        cls.driver = headless_chromium()
        cls.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        try:
            cls.desk.stdin.write("quit\n")
            cls.desk.stdin.flush()
            cls.desk.wait(timeout=10)
        except (OSError, subprocess.TimeoutExpired):
            cls.desk.kill()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def at_desk(self, command):
        self.desk.stdin.write(command + "\n")
        self.desk.stdin.flush()
        return self.desk.stdout.readline().strip()

    def board(self):
        with urllib.request.urlopen(self.url + "board.json", timeout=10) as r:
            return json.loads(r.read().decode("utf-8"))

    def wait_for(self, script, seconds, what, *args):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.driver.execute_script(script, *args):
                return time.monotonic()
            time.sleep(0.05)
        self.fail(f"not seen within {seconds} s: {what}")

    def text(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css).text

    def row_of(self, name):
        """The search's row of a player: typed, then found by his name."""
        d = self.driver
        box = d.find_element(By.ID, "cherche")
        box.clear()
        box.send_keys(name)
        self.wait_for("return [...document.querySelectorAll('#liste-joueurs .row .name')]"
                      ".some(e => e.textContent === arguments[0])", 3, name, name)
        return next(r for r in d.find_elements(By.CSS_SELECTOR, "#liste-joueurs .row")
                    if r.find_element(By.CSS_SELECTOR, ".name").text == name)

    def answer_is(self, form, expected):
        self.wait_for("return document.querySelector(arguments[0] + ' .answer').textContent"
                      " === arguments[1]", 5, f"{form}: {expected}", form, expected)

    def fits_a_phone(self):
        self.assertLessEqual(
            self.driver.execute_script("return document.documentElement.scrollWidth"), 360)

    def choose(self):
        """A match still to play, with both sides known, and the board's player of its first
        side, whose next match it is. On the demo day he enters the draw at it: his arrival
        needs the desk ("passez au bureau")."""
        on_board = {p["id"]: p for p in self.board()["joueurs"]}
        for m in self.dump["matches"]["list"]:
            if -1 in (m["iJoueur1"], m["iJoueur2"]) or m["heureLancement"] or m["bReporte"] \
                    or m["boite"]["score"] or m["boite"]["vainqueur"] != -1 \
                    or m["heureArrivee1"] or m["heureArrivee2"]:
                continue
            p = on_board.get(m["iJoueur1"])
            if p and p["prochain"].get("match") == m["cle"] and "appel" not in p["prochain"]:
                self.assertTrue(m["bEntrant1"])
                return m["cle"], p
        self.fail("the demo has a match to play")

    def test_follow_check_in_and_score(self):
        d = self.driver
        key, player = self.choose()
        name = player["nom"]
        d.get(self.url)
        self.wait_for("return !!document.getElementById('cherche')", 5, "the page")

        # Followed: his next match at the top, and still after a reload.
        row = self.row_of(name)
        row.find_element(By.CSS_SELECTOR, "button.follow").click()
        self.wait_for("return !!document.querySelector('#suivis')", 2, "followed players")
        self.assertIn(name, self.text("#suivis"))
        self.assertEqual(self.row_of(name).find_element(By.CSS_SELECTOR, "button.follow")
                         .get_attribute("aria-pressed"), "true")
        d.refresh()
        self.wait_for("return !!document.querySelector('#suivis .player')", 5, "kept")
        self.assertEqual([e.text for e in d.find_elements(By.CSS_SELECTOR, "#suivis .name")],
                         [name])
        self.assertTrue(d.find_element(By.ID, "alerte").get_attribute("hidden"),
                        "no alert for what was already so")

        # The desk calls his match: the banner says so within 2 s, the title calls.
        d.find_element(By.CSS_SELECTOR, "#suivis button.arm").click()
        self.assertEqual(self.at_desk("call " + key), "ok")
        start = time.monotonic()
        seen = self.wait_for("var a = document.getElementById('alerte');"
                             "return !a.hidden && a.textContent.includes(arguments[0])",
                             2, "the call's banner", name + " : appel\u00e9 sur ")
        self.assertLess(seen - start, 2)
        self.assertTrue(d.title.startswith("(!) " + name), d.title)
        self.fits_a_phone()
        d.save_screenshot(os.path.join(OUT, "board_called.png"))

        # "Je suis arrivé", as the entrance poster opens it.
        code = self.at_desk("code")
        self.assertRegex(code, r"^\d{4,6}$")
        d.get(self.url + "#arrivee")
        self.wait_for("return !document.getElementById('arrivee').hidden && "
                      "!!document.querySelector('#arrivee-joueur option[value=\"%d\"]')"
                      % player["id"], 5, "the check-in form")
        Select(d.find_element(By.ID, "arrivee-joueur")).select_by_value(str(player["id"]))
        wrong = str((int(code) + 1) % 10 ** len(code)).zfill(len(code))
        d.find_element(By.ID, "arrivee-code").send_keys(wrong)
        d.find_element(By.CSS_SELECTOR, "#arrivee button.send").click()
        self.answer_is("#arrivee", "code erron\u00e9")
        self.assertEqual(self.at_desk("proposals"), "[]")
        d.find_element(By.ID, "arrivee-code").clear()
        d.find_element(By.ID, "arrivee-code").send_keys(code)
        d.find_element(By.CSS_SELECTOR, "#arrivee button.send").click()
        # Entering the draw at this match: to the desk first, and never an amount.
        self.answer_is("#arrivee", "passez au bureau")
        self.assertNotRegex(self.text("#arrivee"), r"\d+[.,]\d\d|\u20ac")
        self.fits_a_phone()
        d.save_screenshot(os.path.join(OUT, "board_arrival.png"))
        waiting = json.loads(self.at_desk("proposals"))
        self.assertEqual([(p["kind"], p["joueur"], p["match"]) for p in waiting],
                         [("arrivee", player["id"], key)])
        self.assertEqual(json.loads(self.at_desk("match " + key))["arrivee1"], "")
        self.assertEqual(self.at_desk("confirm-all"), "ok 1")
        self.assertRegex(json.loads(self.at_desk("match " + key))["arrivee1"], r"^\d\d:\d\d$")
        # Ticked at the desk: a second check-in has nothing left to arrive for.
        Select(d.find_element(By.ID, "arrivee-joueur")).select_by_value(str(player["id"]))
        d.find_element(By.CSS_SELECTOR, "#arrivee button.send").click()
        self.wait_for("return document.querySelector('#arrivee .answer').textContent"
                      ".startsWith('le tableau a chang\u00e9')", 5, "nothing left to arrive for")

        # On court: the followed player is told, and "Notre score" is offered on his line.
        self.assertEqual(self.at_desk("arrive %s 2" % key), "ok")
        self.assertEqual(self.at_desk("launch " + key), "ok")
        self.wait_for("var a = document.getElementById('alerte');"
                      "return !a.hidden && a.textContent.includes(arguments[0])",
                      2, "the launch's banner", name + " : match lanc\u00e9 sur ")
        self.wait_for("return !!document.querySelector('#suivis button.propose')", 3,
                      "Notre score on the followed player")
        d.find_element(By.CSS_SELECTOR, "#suivis button.propose").click()
        self.assertFalse(d.find_element(By.ID, "score").get_attribute("hidden"))
        self.assertIn(name, self.text("#score .winner"))
        d.find_element(By.ID, "vainqueur-1").click()
        d.find_element(By.ID, "score-texte").send_keys("6/4 6/3")
        d.find_element(By.ID, "score-code").send_keys(code)
        d.find_element(By.CSS_SELECTOR, "#score button.send").click()
        self.answer_is("#score", "r\u00e9sultat propos\u00e9, attendez la confirmation du bureau")
        self.fits_a_phone()
        d.save_screenshot(os.path.join(OUT, "board_score.png"))
        waiting = json.loads(self.at_desk("proposals"))
        self.assertEqual([(p["kind"], p["match"], p["vainqueur"], p["score"]) for p in waiting],
                         [("resultat", key, 1, "6/4 6/3")])
        # Nothing recorded before the desk confirms.
        self.assertEqual(json.loads(self.at_desk("match " + key))["score"], "")
        self.assertFalse(any(r["id"] == key for r in self.board()["resultats"]))

        self.assertEqual(self.at_desk("confirm-all"), "ok 1")
        start = time.monotonic()
        self.wait_for("return !!document.querySelector('#resultats .match[data-id=\"%s\"]')"
                      % key, 2, "the confirmed result on the board")
        result = d.find_element(By.CSS_SELECTOR, '#resultats .match[data-id="%s"]' % key)
        self.assertIn("6/4 6/3", result.text)
        self.assertIn(name, result.find_element(By.CSS_SELECTOR, ".side.winner").text)
        self.assertEqual(json.loads(self.at_desk("match " + key))["vainqueur"], 1)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
