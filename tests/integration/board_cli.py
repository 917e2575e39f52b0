#!/usr/bin/env python3
"""`tressil-cli board --serve` as run by hand: the address it prints for an IPv6 binding is
one a browser takes (in brackets), and a day file deleted under it is told on stderr while
the last board stays served, then read again once it is back. `board --at` makes the
expected start times for the moment given.

usage: board_cli.py TRESSIL_CLI DEMO.pgx"""
import json
import os
import queue
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from board_serve import stop
import urllib.request

CLI, DEMO = sys.argv[1:3]


def has_ipv6_loopback():
    try:
        with socket.socket(socket.AF_INET6) as s:
            s.bind(("::1", 0))
        return True
    except OSError:
        return False


class BoardEstimatesAtAMoment(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tressil-board-at-")
        r = subprocess.run([CLI, "import", DEMO, "--data-dir", os.path.join(self.tmp, "data")],
                           capture_output=True, timeout=60, check=True)
        self.day = r.stdout.decode("utf-8").strip()

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def board_at(self, moment):
        r = subprocess.run([CLI, "board", self.day, "--at", moment, "--json"],
                           capture_output=True, timeout=60)
        self.assertEqual(r.returncode, 0, r.stderr)
        return json.loads(r.stdout.decode("utf-8"))

    def test_the_moment_given(self):
        # The demo day (19/06/2010) as planned: nothing launched yet.
        early = self.board_at("19/06/2010 08:00")
        self.assertEqual(early["genere"], "08:00")
        court = early["courts"][0]
        self.assertEqual(court["retard"], 0)
        first, second = court["suivants"][0], court["suivants"][1]
        self.assertEqual(first["estime"], first["pasAvant"])
        self.assertEqual(first["retard"], 0)
        self.assertTrue(second["estime"] >= second["pasAvant"], second)
        # An hour after the first matches were due and none launched: the courts are stalled
        # and say how late they are, with no invented time.
        late = self.board_at("19/06/2010 10:00")
        court = late["courts"][0]
        self.assertEqual(court["suivants"][0]["estime"], "")
        self.assertEqual(court["retard"], 60)
        waiting = [p["prochain"] for p in late["joueurs"] if p["prochain"]["etat"] == "a_venir"]
        self.assertTrue(waiting)
        self.assertTrue(all("estime" in n and "retard" in n for n in waiting))
        # Another day than the board's: no estimate.
        other = self.board_at("20/06/2010 10:00")
        self.assertEqual(other["courts"][0]["suivants"][0]["estime"], "")
        self.assertEqual(other["courts"][0]["retard"], 0)

    def test_a_moment_that_is_none(self):
        for moment in ("32/06/2010 10:00", "19/06/2010", "19/06/2010 25:00"):
            r = subprocess.run([CLI, "board", self.day, "--at", moment, "--json"],
                               capture_output=True, timeout=60)
            self.assertEqual(r.returncode, 1, moment)
            self.assertIn("JJ/MM/AAAA HH:MM", r.stderr.decode("utf-8"))
            self.assertEqual(r.stdout, b"")


@unittest.skipIf(not has_ipv6_loopback(), "no IPv6 loopback on this machine")
class BoardServeFromTheCommandLine(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tressil-board-cli-")
        r = subprocess.run([CLI, "import", DEMO, "--data-dir", os.path.join(self.tmp, "data")],
                           capture_output=True, timeout=60, check=True)
        self.day = r.stdout.decode("utf-8").strip()
        self.server = subprocess.Popen([CLI, "board", self.day, "--serve", "0", "--bind", "::1"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.lines = queue.Queue()
        threading.Thread(target=self.read_stderr, daemon=True).start()

    def read_stderr(self):
        for line in self.server.stderr:
            self.lines.put(line.decode("utf-8"))

    def tearDown(self):
        stop(self.server)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def next_line(self, seconds):
        try:
            return self.lines.get(timeout=seconds)
        except queue.Empty:
            return ""

    def board(self, url):
        direct = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with direct.open(url + "board.json", timeout=5) as r:
            return json.loads(r.read().decode("utf-8"))

    def test_ipv6_address_and_a_deleted_file(self):
        line = self.next_line(10)
        m = re.search(r"http://\[::1\]:(\d+)/ ", line)
        self.assertTrue(m, line)
        url = m.group(0).strip()
        before = self.board(url)
        self.assertTrue(before["courts"])

        kept = self.day + ".kept"
        os.rename(self.day, kept)
        said = self.next_line(4)
        self.assertIn("fichier introuvable", said)
        self.assertIn(os.path.basename(self.day), said)
        self.assertEqual(self.next_line(2.5), "", "said once")
        self.assertEqual(self.board(url)["version"], before["version"], "the board stays up")

        os.rename(kept, self.day)
        end = time.monotonic() + 4
        while time.monotonic() < end and self.board(url)["version"] == before["version"]:
            time.sleep(0.2)
        after = self.board(url)
        self.assertGreater(after["version"], before["version"], "read again once back")
        self.assertEqual(after["courts"], before["courts"])
        self.assertIsNone(self.server.poll(), "still serving")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
