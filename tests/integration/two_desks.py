#!/usr/bin/env python3
"""Two desks on one day, each the program itself (offscreen, a data folder of its own): the
first holds the day; the second asks before taking it over, then offers the work a gone
desk left, and, stopped by SIGTERM while its questions are open, goes without a word,
keeps that work aside and leaves the first one's lock, so that tressil-cli still refuses
the day. The first, stopped by SIGTERM, takes its lock with it.

usage: two_desks.py TRESSIL TRESSIL_CLI DAY.pgx"""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

TRESSIL, CLI, DAY = sys.argv[1:4]


def wait_for(what, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        value = what()
        if value:
            return value
        time.sleep(0.1)
    return None


class TwoDesks(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tressil-two-desks-")
        r = subprocess.run([CLI, "import", DAY, "--data-dir", os.path.join(self.tmp, "cli")],
                           capture_output=True, timeout=60)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.day = r.stdout.decode().strip()
        self.lock = self.day + ".verrou"
        self.desks = []

    def tearDown(self):
        for p in self.desks:
            if p.poll() is None:
                p.kill()
                p.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def start_desk(self, name):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        p = subprocess.Popen([TRESSIL, "--data-dir", os.path.join(self.tmp, name), self.day],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.desks.append(p)
        return p

    def holder(self):
        try:
            with open(self.lock) as f:
                lines = f.read().split("\n")
            return int(lines[1])
        except (OSError, ValueError, IndexError):
            return None

    def cli_note(self, text):
        return subprocess.run([CLI, "desk", self.day, "note", "0", text],
                              capture_output=True, timeout=60)

    def test_the_lock_belongs_to_its_desk_and_sigterm_needs_no_answer(self):
        first = self.start_desk("first")
        self.assertEqual(wait_for(lambda: self.holder() == first.pid), True,
                         "the first desk never held the day")
        # Work a desk killed on this host left in the second desk's archive.
        gone = subprocess.Popen(["true"])
        gone.wait()
        folder = os.path.join(self.tmp, "second", "Planning", os.path.basename(os.path.dirname(self.day)))
        os.makedirs(folder)
        name = os.path.basename(self.day)
        left = os.path.join(folder, f"{name}.recup.{socket.gethostname()}.{gone.pid}")
        shutil.copyfile(self.day, left)
        second = self.start_desk("second")
        # Its question is open (nobody answers offscreen): it has not taken the day.
        time.sleep(3)
        self.assertIsNone(second.poll())
        self.assertEqual(self.holder(), first.pid)
        with open(self.day, "rb") as f:
            before = f.read()
        r = self.cli_note("x")
        self.assertEqual(r.returncode, 1)
        self.assertIn(f"(processus {first.pid})", r.stderr.decode())

        # SIGTERM with the question open: the second desk goes without waiting for answers,
        # the work left is kept aside, the first one's lock stays.
        second.send_signal(signal.SIGTERM)
        self.assertEqual(second.wait(timeout=20), 0)
        kept = [f for f in os.listdir(folder) if f.startswith(name + ".recup")]
        self.assertEqual(len(kept), 1, kept)
        with open(os.path.join(folder, kept[0]), "rb") as f, open(self.day, "rb") as day:
            self.assertEqual(f.read(), day.read())
        self.assertEqual(self.holder(), first.pid)
        r = self.cli_note("x")
        self.assertEqual(r.returncode, 1, "the command line wrote a day a desk holds")
        with open(self.day, "rb") as f:
            self.assertEqual(f.read(), before)

        # The first desk stopped: its lock goes with it, the command line writes.
        first.send_signal(signal.SIGTERM)
        self.assertEqual(first.wait(timeout=20), 0)
        self.assertFalse(os.path.exists(self.lock))
        r = self.cli_note("written")
        self.assertEqual(r.returncode, 0, r.stderr.decode())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
