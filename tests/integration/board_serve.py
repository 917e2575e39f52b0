"""What the court board's integration tests share: running tressil-cli, the end of a
`tressil-cli board --serve`, a headless chromium."""
import os
import shutil
import subprocess
import time


def stop(server):
    """Ends the server as Ctrl+C would, killing it only if it does not go."""
    server.terminate()
    try:
        server.wait(timeout=10)
    except subprocess.TimeoutExpired:
        server.kill()


def cli_runner(cli):
    """A function running one tressil-cli command to its end, its stdout as text."""
    def run(*args):
        r = subprocess.run([cli, *args], capture_output=True, timeout=60)
        if r.returncode != 0:
            raise AssertionError(f"{args}: {r.stderr.decode()}")
        return r.stdout.decode("utf-8")
    return run


CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
except ImportError:  # pragma: no cover
    webdriver = None
NO_BROWSER = webdriver is None or not os.path.exists(CHROMIUM) or not os.path.exists(DRIVER)
NO_BROWSER_REASON = "chromium, chromium-driver or python3-selenium missing (scripts/deps.sh)"


def headless_chromium(size="360,740", script=True):
    """Debian's chromium, headless (a phone's window unless told), driven by selenium."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--no-first-run", "--disable-extensions", "--window-size=" + size):
        options.add_argument(a)
    if not script:
        options.add_experimental_option(
            "prefs", {"profile.managed_default_content_settings.javascript": 2})
    return webdriver.Chrome(service=Service(DRIVER), options=options)


class PageWaits:
    """For a test case with a `driver`: waits until a script answers true in the page."""

    def wait_for(self, script, seconds, what, *args):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.driver.execute_script(script, *args):
                return time.monotonic()
            time.sleep(0.05)
        self.fail(f"not seen within {seconds} s: {what}")
