#!/usr/bin/env python3
"""The court board in a real browser: Debian's chromium, headless, driven by selenium. The
demo day is served by `tressil-cli board --serve` on loopback and changed with
`tressil-cli desk`; the open page must show each change within 2 s without reloading, and
fit a 360 px wide phone; the clubhouse screen without a script must show every court in
turn. Screenshots are kept beside the test.

usage: board_browser.py TRESSIL_CLI DEMO.pgx SCREENSHOT_DIR"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from board_serve import NO_BROWSER, NO_BROWSER_REASON, PageWaits, cli_runner, headless_chromium, stop

CLI, DEMO, OUT = sys.argv[1:4]
run = cli_runner(CLI)

try:
    from selenium.webdriver.common.by import By
except ImportError:  # pragma: no cover
    By = None


@unittest.skipIf(NO_BROWSER, NO_BROWSER_REASON)
class BoardInBrowser(PageWaits, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tressil-board-")
        cls.day = run("import", DEMO, "--data-dir", os.path.join(cls.tmp, "data")).strip()
        cls.server = subprocess.Popen(
            [CLI, "board", cls.day, "--serve", "0", "--bind", "127.0.0.1"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        line = cls.server.stderr.readline().decode("utf-8")
        m = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
        if not m:
            cls.server.kill()
            raise AssertionError("no address: " + line)
        cls.url = m.group(0)
        cls.driver = headless_chromium()
        cls.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        stop(cls.server)
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_demo_day_live_on_a_phone(self):
        d = self.driver
        day = json.loads(run("dump", self.day))
        board = json.loads(run("board", self.day, "--json"))
        d.get(self.url)
        # The courts and the players of the demo day, drawn by the script (the search field
        # is its own).
        self.wait_for("return !!document.getElementById('cherche') && "
                      "document.querySelectorAll('#courts .court').length == %d"
                      % len(board["courts"]), 5, "the demo's courts")
        titles = [e.text for e in d.find_elements(By.CSS_SELECTOR, "#courts .court h3")]
        self.assertEqual(titles, [c["nom"] for c in board["courts"]])
        player = board["joueurs"][0]
        box = d.find_element(By.ID, "cherche")
        box.send_keys(player["nom"].split()[0][1:5].lower())
        names = [e.text for e in d.find_elements(By.CSS_SELECTOR, "#liste-joueurs .player .name")]
        self.assertIn(player["nom"], names)

        # Phone width: nothing scrolls sideways, type at least 16 px.
        self.assertEqual(d.execute_script("return window.innerWidth"), 360)
        self.assertLessEqual(
            d.execute_script("return document.documentElement.scrollWidth"), 360)
        smallest = d.execute_script(
            "return Math.min(...[...document.querySelectorAll('#board *')]"
            ".filter(e => e.childNodes.length && [...e.childNodes].some(n => n.nodeType == 3"
            " && n.textContent.trim()))"
            ".map(e => parseFloat(getComputedStyle(e).fontSize)))")
        self.assertGreaterEqual(smallest, 16)

        # A match to play: both sides known, not started.
        matches = day["matches"]["list"]
        index = next(i for i, m in enumerate(matches)
                     if m["iJoueur1"] != -1 and m["iJoueur2"] != -1 and not m["heureLancement"]
                     and m["boite"]["vainqueur"] == -1 and not m["boite"]["score"]
                     and not m["bReporte"])
        key = matches[index]["cle"]  # the board names a match by its key
        d.execute_script("window.notReloaded = true")
        at = day["tournoi"]["date"].split()[-1] + " 10:30"

        # Called to a court: its players' next match says so.
        run("desk", self.day, "--at", at[:-5] + "10:25", "call", str(index))
        called = json.loads(run("board", self.day, "--json"))
        player = next(p for p in called["joueurs"] if p["prochain"].get("match") == key)
        court = player["prochain"]["appel"]["court"]
        box = d.find_element(By.ID, "cherche")
        box.clear()
        box.send_keys(player["nom"])
        self.wait_for("return [...document.querySelectorAll('#liste-joueurs .player')]"
                      ".some(e => e.textContent.includes(%s))"
                      % json.dumps("appel\u00e9 10:25 \u00b7 " + court), 3, "the call")
        box.clear()
        run("desk", self.day, "--at", at, "arrive", str(index), "1")
        run("desk", self.day, "--at", at, "arrive", str(index), "2")
        run("desk", self.day, "--at", at, "launch", str(index))
        start = time.monotonic()
        seen = self.wait_for(
            "return !!document.querySelector('#courts .now .match[data-id=\"%s\"]')" % key, 2,
            "the launch")
        self.assertLess(seen - start, 2)
        self.assertIn("En cours depuis 10:30", d.find_element(
            By.CSS_SELECTOR, '#courts .now .match[data-id="%s"]' % key).text)

        run("desk", self.day, "--at", at, "result", str(index), "--winner", "1",
            "--score", "6463")
        start = time.monotonic()
        seen = self.wait_for(
            "return !!document.querySelector('#resultats .match[data-id=\"%s\"]')" % key, 2,
            "the result")
        self.assertLess(seen - start, 2)
        result = d.find_element(By.CSS_SELECTOR, '#resultats .match[data-id="%s"]' % key)
        self.assertIn("6/4 6/3", result.text)
        self.assertIn("changed", result.get_attribute("class"))
        self.assertTrue(d.execute_script("return window.notReloaded === true"),
                        "updated in place, not reloaded")
        self.assertLessEqual(
            d.execute_script("return document.documentElement.scrollWidth"), 360)
        d.save_screenshot(os.path.join(OUT, "board_phone.png"))

        # The screen form: no scroll bars at 1920 x 1080.
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1920, "height": 1080, "deviceScaleFactor": 1, "mobile": False})
        d.get(self.url + "?ecran=1")
        self.wait_for("return document.body.className == 'ecran' && "
                      "document.querySelectorAll('#courts .court').length > 0", 5, "screen form")
        self.assertLessEqual(d.execute_script("return document.documentElement.scrollHeight"),
                             1080)
        self.assertLessEqual(d.execute_script("return document.documentElement.scrollWidth"),
                             1920)
        d.save_screenshot(os.path.join(OUT, "board_screen.png"))

    def test_screen_without_script_shows_every_court_in_turn(self):
        # A clubhouse screen whose browser runs no script: the server pages the courts and
        # the page's refresh turns to the next.
        board = json.loads(run("board", self.day, "--json"))
        names = [c["nom"] for c in board["courts"]]
        self.assertGreater(len(names), 4, "the demo's courts take more than one page")
        d = headless_chromium("1280,720", script=False)
        try:
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 1280, "height": 720, "deviceScaleFactor": 1, "mobile": False})
            d.get(self.url + "?ecran=1")
            self.assertEqual(d.find_element(By.ID, "etat").text, "", "no script ran")

            def shown():
                seen = []
                for card in d.find_elements(By.CSS_SELECTOR, "#courts .court"):
                    if not card.is_displayed():
                        continue
                    r = card.rect
                    # Whole on the screen: its name and its match in progress at least.
                    self.assertGreaterEqual(r["x"], 0)
                    self.assertLessEqual(r["x"] + r["width"], 1280)
                    title = card.find_element(By.TAG_NAME, "h3")
                    self.assertLessEqual(title.rect["y"] + title.rect["height"], 720)
                    seen.append(title.text)
                return seen

            pages = [shown()]
            d.save_screenshot(os.path.join(OUT, "board_screen_noscript_1.png"))
            start = time.monotonic()
            while len(pages) < 2 and time.monotonic() - start < 25:
                time.sleep(0.5)
                if d.current_url.endswith("page=2"):
                    pages.append(shown())
            self.assertEqual(len(pages), 2, "turned to the second page: " + d.current_url)
            self.assertGreater(time.monotonic() - start, 10, "not before its time")
            d.save_screenshot(os.path.join(OUT, "board_screen_noscript_2.png"))
            self.assertEqual(pages[0] + pages[1], names, pages)
            self.assertTrue(all(pages), pages)
        finally:
            d.quit()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
