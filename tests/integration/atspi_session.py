"""Tressil on the demo day under Xvfb with the accessibility bus of a private D-Bus session,
read through AT-SPI (pyatspi): the set-up the AT-SPI tests share.

A test file imports this module and runs main() (which re-runs it inside dbus-run-session)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

TRESSIL = sys.argv[1]

try:
    import pyatspi
except ImportError:  # pragma: no cover
    pyatspi = None

NEEDED = [shutil.which("Xvfb"), shutil.which("dbus-run-session"),
          shutil.which("dbus-update-activation-environment"),
          os.path.exists("/usr/libexec/at-spi-bus-launcher")]


def wait_for(what, timeout=20.0, step=0.2):
    end = time.time() + timeout
    while time.time() < end:
        value = what()
        if value:
            return value
        time.sleep(step)
    return None


def start_display():
    """An Xvfb of our own, once it takes clients: the accessibility registry started next
    reads the display once, and a busy machine may take more than a second to bring it up."""
    first = 90 + os.getpid() % 100
    for number in list(range(first, 190)) + list(range(90, first)):
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        if wait_for(lambda: xvfb.poll() is not None
                    or os.path.exists(f"/tmp/.X11-unix/X{number}"), timeout=30, step=0.05):
            if xvfb.poll() is None:
                return xvfb, f":{number}"
        else:
            xvfb.kill()
        xvfb.wait()  # taken meanwhile, or never came up: the next number
    raise RuntimeError("Xvfb did not start")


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
class TressilOnAtSpi(unittest.TestCase):
    """Tressil started on the demo day under Xvfb, read by AT-SPI; cls.planning is the list of
    match boxes once the window is up."""
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tressil-atspi-")
        cls.xvfb, display = start_display()
        os.environ["DISPLAY"] = display
        # The session's services (the accessibility registry) are started by its bus, with
        # the bus's environment: they are told of our display, not the caller's.
        subprocess.run(["dbus-update-activation-environment", f"DISPLAY={display}"], check=True)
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
        for node in descendants(cls.application()):
            try:
                if node.getRoleName() == "list" and node.childCount > 20:
                    return node
            except Exception:
                continue
        return None

    @classmethod
    def application(cls):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "tressil" in (app.name or "").lower():
                return app
        return None


def main():
    if os.environ.get("TRESSIL_ATSPI_SESSION") != "1" and shutil.which("dbus-run-session"):
        env = dict(os.environ, TRESSIL_ATSPI_SESSION="1")
        env.pop("DISPLAY", None)  # the caller's, perhaps gone: ours is set once Xvfb is up
        sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable, *sys.argv], env=env))
    unittest.main(argv=sys.argv[:1])
