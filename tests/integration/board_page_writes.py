#!/usr/bin/env python3
"""The players' side of the court board in a real browser (Debian's chromium, headless,
through selenium), against a desk without a screen (board_desk_tool) serving the demo day
with the writes on: a followed player's match called at the desk shows a banner within 2 s,
and his choice survives a reload; "Je suis arrivé" from the page reaches the desk's list,
is confirmed there and ticks the arrival; "Notre score" confirmed at the desk becomes the
board's result. The answers in words: a wrong code, "passez au bureau", nothing left to
arrive for, a result taken, a differing one in conflict. Screenshots are kept beside the test.

A followed player's match that moves is told once it has moved by 15 minutes or more, small
steps adding up, and a page coming back into view fetches the board again: boards made by
the test, served by a small HTTP server that has no event stream.

usage: board_page_writes.py TRESSIL_CLI BOARD_DESK_TOOL BOARD_PAGE_TOOL DEMO.pgx SCREENSHOT_DIR"""
import copy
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
import urllib.request

from board_serve import NO_BROWSER, NO_BROWSER_REASON, PageWaits, cli_runner, headless_chromium

CLI, TOOL, PAGE_TOOL, DEMO, OUT = sys.argv[1:6]
run = cli_runner(CLI)

try:
    from selenium.common.exceptions import StaleElementReferenceException
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select
except ImportError:  # pragma: no cover
    By = Select = StaleElementReferenceException = None


@unittest.skipIf(NO_BROWSER, NO_BROWSER_REASON)
class PlayersOnThePage(PageWaits, unittest.TestCase):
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

    def text(self, css):
        """What an element shows, read in one go: the board may be redrawn meanwhile."""
        return self.driver.execute_script(
            "return document.querySelector(arguments[0]).innerText", css)

    def click(self, css):
        """A click on what `css` finds, found again if a redraw replaced it."""
        for _ in range(20):
            try:
                self.driver.find_element(By.CSS_SELECTOR, css).click()
                return
            except StaleElementReferenceException:
                time.sleep(0.05)
        self.fail("always replaced: " + css)

    def search(self, player):
        """Types a player's name in the search; the css of his "Suivre" in his row."""
        box = self.driver.find_element(By.ID, "cherche")
        box.clear()
        box.send_keys(player["nom"])
        button = '#liste-joueurs .row button[data-key="suivre-%d"]' % player["id"]
        self.wait_for("return !!document.querySelector(arguments[0])", 3, player["nom"], button)
        return button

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
        follow = self.search(player)
        self.click(follow)
        self.wait_for("return !!document.querySelector('#suivis')", 2, "followed players")
        self.assertIn(name, self.text("#suivis"))
        self.assertEqual(d.execute_script(
            "return document.querySelector(arguments[0]).getAttribute('aria-pressed')", follow),
            "true")
        d.refresh()
        self.wait_for("return !!document.querySelector('#suivis .player')", 5, "kept")
        self.assertEqual(d.execute_script(
            "return [...document.querySelectorAll('#suivis .name')].map(e => e.textContent)"),
            [name])
        self.assertTrue(d.find_element(By.ID, "alerte").get_attribute("hidden"),
                        "no alert for what was already so")

        # The desk calls his match: the banner says so within 2 s, the title calls.
        self.click("#suivis button.arm")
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
        self.click("#suivis button.propose")
        self.assertFalse(d.find_element(By.ID, "score").get_attribute("hidden"))
        self.assertIn(name, self.text("#score .winner"))
        d.find_element(By.ID, "vainqueur-1").click()
        d.find_element(By.ID, "score-texte").send_keys("6/4 6/3")
        d.find_element(By.ID, "score-code").send_keys(code)
        d.find_element(By.CSS_SELECTOR, "#score button.send").click()
        self.answer_is("#score", "r\u00e9sultat propos\u00e9, attendez la confirmation du bureau")
        self.fits_a_phone()
        d.save_screenshot(os.path.join(OUT, "board_score.png"))
        # Another score for the same match: a conflict, said as such; the desk refuses it.
        d.find_element(By.ID, "score-texte").clear()
        d.find_element(By.ID, "score-texte").send_keys("6/4 6/2")
        d.find_element(By.CSS_SELECTOR, "#score button.send").click()
        self.answer_is("#score", "un autre résultat attend déjà le bureau")
        waiting = json.loads(self.at_desk("proposals"))
        self.assertEqual([(p["score"], p["conflit"]) for p in waiting],
                         [("6/4 6/3", True), ("6/4 6/2", True)])
        self.assertEqual(self.at_desk("refuse %d" % waiting[1]["id"]), "ok")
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
        result = '#resultats .match[data-id="%s"]' % key
        self.assertIn("6/4 6/3", self.text(result))
        self.assertIn(name, self.text(result + " .side.winner"))
        self.assertEqual(json.loads(self.at_desk("match " + key))["vainqueur"], 1)


class Served(http.server.BaseHTTPRequestHandler):
    """The page and whatever board the test set last; anything else (the event stream) 404."""
    page = b""
    board = b""

    def do_GET(self):
        path = self.path.split("?")[0].split("#")[0]
        body, kind = {"/": (Served.page, "text/html"),
                      "/board.json": (Served.board, "application/json")}.get(path, (None, None))
        if body is None:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", kind + "; charset=utf-8")
        self.send_header("Cache-Control", "no-store")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


@unittest.skipIf(NO_BROWSER, NO_BROWSER_REASON)
class AFollowedMatchThatMoves(PageWaits, unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tressil-moves-")
        day = run("import", DEMO, "--data-dir", os.path.join(self.tmp, "data")).strip()
        self.base = json.loads(run("board", day, "--json"))
        first = os.path.join(self.tmp, "board.json")
        with open(first, "w", encoding="utf-8") as f:
            json.dump(self.base, f, ensure_ascii=False)
        page = os.path.join(self.tmp, "index.html")
        subprocess.run([PAGE_TOOL, first, page], check=True, timeout=30)
        with open(page, "rb") as f:
            Served.page = f.read()
        self.set_board(self.base)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Served)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.driver = headless_chromium()

    def tearDown(self):
        self.driver.quit()
        self.httpd.shutdown()
        shutil.rmtree(self.tmp, ignore_errors=True)

    @staticmethod
    def set_board(board):
        Served.board = json.dumps(board, ensure_ascii=False).encode("utf-8")

    def test_told_once_moved_by_a_quarter_of_an_hour(self):
        d = self.driver
        player = next(p for p in self.base["joueurs"]
                      if p["prochain"]["etat"] == "a_venir" and p["prochain"]["pasAvant"]
                      and p["prochain"]["court"] and "appel" not in p["prochain"])
        planned = player["prochain"]["pasAvant"]
        h, m = map(int, planned.split(":"))

        def later(minutes):
            return "%02d:%02d" % divmod(h * 60 + m + minutes, 60)

        d.get("http://127.0.0.1:%d/" % self.httpd.server_address[1])
        # The script draws the search box; on a loaded machine it may come after the load.
        self.wait_for("return !!document.getElementById('cherche')", 5, "the search box")
        box = d.find_element(By.ID, "cherche")
        box.send_keys(player["nom"])
        button = '#liste-joueurs .row button[data-key="suivre-%d"]' % player["id"]
        end = time.monotonic() + 5
        while not d.find_elements(By.CSS_SELECTOR, button):
            self.assertLess(time.monotonic(), end, "the player's row")
            time.sleep(0.05)
        d.find_element(By.CSS_SELECTOR, button).click()  # nothing redraws here but the test
        banner = d.find_element(By.ID, "alerte")
        version = self.base["version"]

        def publish(estime=None, court=None):
            """The next board, the player's next match expected at `estime`, on `court`;
            then the page comes back into view."""
            nonlocal version
            version += 1
            board = copy.deepcopy(self.base)
            board["version"] = version
            p = next(q for q in board["joueurs"] if q["id"] == player["id"])
            if estime:
                p["prochain"]["estime"] = estime
            if court:
                p["prochain"]["court"] = court
            self.set_board(board)
            d.execute_script("document.dispatchEvent(new Event('visibilitychange'))")
            # Drawn: the followed player's line carries the new court or time.
            end = time.monotonic() + 3
            want = court or estime
            while not d.execute_script("var s = document.getElementById('suivis');"
                                       "return !!s && s.textContent.includes(arguments[0])", want):
                self.assertLess(time.monotonic(), end, "board %d not fetched" % version)
                time.sleep(0.05)

        publish(estime=later(10))
        self.assertFalse(banner.is_displayed(), "10 minutes: not told")
        publish(estime=later(20))
        self.assertTrue(banner.is_displayed(), "20 minutes from what he was told")
        self.assertIn("%s : maintenant vers %s" % (player["nom"], later(20)), banner.text)
        d.find_element(By.CSS_SELECTOR, "#alerte button").click()
        publish(estime=later(25))
        self.assertFalse(banner.is_displayed(), "5 minutes after the last told")
        other = next(c["nom"] for c in self.base["courts"] if c["nom"] != player["prochain"]["court"])
        publish(estime=later(25), court=other)
        self.assertTrue(banner.is_displayed(), "another court")
        self.assertIn(other, banner.text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
