#!/usr/bin/env python3
"""The planning as a real screen reader client sees it: Tressil on the demo day under Xvfb
with the accessibility bus of a private D-Bus session, read through AT-SPI (pyatspi). The
view is a list whose items are the match boxes, named "Court, HH:MM, event : player contre
player" and described by their state; a box is found by its name. (The focus after the arrow
keys is checked offscreen through Qt's interfaces: without a window manager, Xvfb gives the
window neither activation nor the keys injected through AT-SPI.)

usage: atspi_view.py TRESSIL   (re-runs itself inside dbus-run-session)"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

TRESSIL = sys.argv[1]
BOX = re.compile(r"^(?:(?P<court>[^,]+), )?(?:(?P<time>\d\d:\d\d), )?.* : .+ contre .+$")

try:
    import pyatspi
except ImportError:  # pragma: no cover
    pyatspi = None

NEEDED = [shutil.which("Xvfb"), shutil.which("dbus-run-session"),
          os.path.exists("/usr/libexec/at-spi-bus-launcher")]


def wait_for(what, timeout=20.0, step=0.2):
    end = time.time() + timeout
    while time.time() < end:
        value = what()
        if value:
            return value
        time.sleep(step)
    return None


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    # The planning's own items are read where the list is found.
    if node.getRoleName() == "list" and count > 20:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from descendants(child, depth + 1)


@unittest.skipIf(pyatspi is None or not all(NEEDED),
                 "python3-pyatspi, at-spi2-core, dbus or xvfb missing (scripts/deps.sh)")
class PlanningThroughAtSpi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tressil-atspi-")
        display = ":%d" % (90 + os.getpid() % 100)
        cls.xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        os.environ["DISPLAY"] = display
        time.sleep(1.0)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", LANG="fr_FR.UTF-8")
        # The accessibility bus is started first, so that the program finds it at start-up.
        pyatspi.Registry.getDesktop(0)
        cls.app = subprocess.Popen([TRESSIL, "--demo", "--data-dir", cls.tmp], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            cls.planning = wait_for(cls.find_planning, timeout=30)
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.app.terminate()
        try:
            cls.app.wait(10)
        except subprocess.TimeoutExpired:
            cls.app.kill()
        cls.xvfb.terminate()
        cls.xvfb.wait(10)
        shutil.rmtree(cls.tmp, ignore_errors=True)

    @classmethod
    def find_planning(cls):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or "tressil" not in (app.name or "").lower():
                continue
            for node in descendants(app):
                try:
                    if node.getRoleName() == "list" and node.childCount > 20:
                        return node
                except Exception:
                    continue
        return None

    def boxes(self):
        return [self.planning.getChildAtIndex(i) for i in range(self.planning.childCount)]

    def test_boxes_are_named_and_described(self):
        self.assertIsNotNone(self.planning, "no list of match boxes in Tressil's tree")
        names = [b.name for b in self.boxes()]
        self.assertGreater(len(names), 20)
        for name in names:
            self.assertRegex(name, BOX)
        # A box found by its name, as a reader's search does.
        wanted = names[len(names) // 2]
        found = pyatspi.findDescendant(self.planning, lambda n: n.name == wanted)
        self.assertIsNotNone(found)
        self.assertEqual(found.getRoleName(), "list item")
        self.assertTrue(found.description)


if __name__ == "__main__":
    if os.environ.get("TRESSIL_ATSPI_SESSION") != "1" and shutil.which("dbus-run-session"):
        env = dict(os.environ, TRESSIL_ATSPI_SESSION="1")
        sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable, *sys.argv], env=env))
    unittest.main(argv=sys.argv[:1])
