#!/usr/bin/env python3
"""The fax and print commands against a real CUPS scheduler started here: a private cupsd
in a temporary folder (its own socket and port on 127.0.0.1, file devices allowed,
CUPS_SERVER pointing at it, stopped by its pid), an ordinary queue and a fax queue whose
devices are files. Checks the printer list as tressil-cli sees it, that the fax job reached
the fax queue without stripes while the desk's printer kept its queue and orientation, and
that the following print went to the ordinary queue."""
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

CLI = sys.argv[1]
TOOL = sys.argv[2]
STRIPE = (255, 255, 192)

PPD = """*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TRESSIL.PPD"
*Manufacturer: "Tressil"
*Product: "(Tressil test)"
*ModelName: "Tressil test file"
*ShortNickName: "Tressil test file"
*NickName: "Tressil test file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*cupsVersion: 2.4
*cupsFilter: "application/pdf 0 {filter}"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def colours(pdf, page=1):
    data = subprocess.run(["pdftoppm", "-r", "30", "-f", str(page), "-l", str(page), pdf],
                          capture_output=True, timeout=60).stdout
    fields = data.split(maxsplit=4)
    pixels = fields[4]
    return {tuple(pixels[i:i + 3]) for i in range(0, len(pixels) - 2, 3)}


class PrivateCups:
    def __init__(self):
        if not shutil.which("cupsd", path="/usr/sbin:/usr/bin:" + os.environ.get("PATH", "")):
            raise unittest.SkipTest("cupsd is not installed (scripts/deps.sh installs cups-daemon)")
        self.tmp = tempfile.mkdtemp(prefix="tressil-cups-")
        # The scheduler runs filters as the user lp: the folders must let it through.
        os.chmod(self.tmp, 0o755)
        d = self.tmp
        for sub in ("spool", "spool/tmp", "cache", "state", "log", "run", "ppd"):
            os.makedirs(os.path.join(d, sub), exist_ok=True)
        self.out = os.path.join(d, "out")
        os.makedirs(self.out)
        os.chmod(self.out, 0o777)
        self.socket = os.path.join(d, "run", "cups.sock")
        port = free_port()
        with open(os.path.join(d, "cupsd.conf"), "w") as f:
            f.write(f"""Listen 127.0.0.1:{port}
Listen {self.socket}
LogLevel info
Browsing Off
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow from 127.0.0.1
  Allow from @LOCAL
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
""")
        with open(os.path.join(d, "cups-files.conf"), "w") as f:
            f.write(f"""FileDevice Yes
ServerRoot {d}
RequestRoot {d}/spool
CacheDir {d}/cache
StateDir {d}/state
TempDir {d}/spool/tmp
AccessLog {d}/log/access_log
ErrorLog {d}/log/error_log
PageLog {d}/log/page_log
""")
        # The queues hand the document on as it came: the file device receives the PDF.
        self.filter = os.path.join(d, "pass")
        with open(self.filter, "w") as f:
            f.write('#!/bin/sh\nif [ -n "$6" ]; then exec cat "$6"; else exec cat; fi\n')
        os.chmod(self.filter, 0o755)
        self.ppd = os.path.join(d, "file.ppd")
        with open(self.ppd, "w") as f:
            f.write(PPD.format(filter=self.filter))
        self.env = dict(os.environ, CUPS_SERVER=self.socket, QT_QPA_PLATFORM="offscreen")
        self.proc = subprocess.Popen(
            ["cupsd", "-f", "-c", os.path.join(d, "cupsd.conf"), "-s", os.path.join(d, "cups-files.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if self.run("lpstat", "-r").stdout.strip() == b"scheduler is running":
                return
            time.sleep(0.1)
        self.stop()
        raise AssertionError("the private cupsd did not start")

    def run(self, *args, check=False):
        r = subprocess.run(list(args), capture_output=True, timeout=120, env=self.env)
        if check:
            assert r.returncode == 0, (args, r.stderr.decode())
        return r

    def add_queue(self, name, uri):
        self.run("lpadmin", "-p", name, "-E", "-v", uri, "-P", self.ppd, check=True)

    def wait_done(self, count):
        for _ in range(200):
            done = self.run("lpstat", "-W", "completed", "-o").stdout.decode().split("\n")
            done = [l.split()[0] for l in done if l.strip()]
            if len(done) >= count:
                return done
            time.sleep(0.1)
        raise AssertionError("jobs not completed: " + self.run("lpstat", "-o").stdout.decode())

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)


class PrintCups(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cups = PrivateCups()

    @classmethod
    def tearDownClass(cls):
        cls.cups.stop()

    def test_fax_then_print(self):
        cups = self.cups
        bureau = os.path.join(cups.out, "bureau.pdf")
        fax = os.path.join(cups.out, "faxout")
        # A queue named "fax" on a host whose name holds "fax" is no fax queue.
        cups.add_queue("fax-bureau", "ipp://fairfax-office/printers/laser")
        cups.add_queue("bureau", "file://" + bureau)
        cups.add_queue("telecopie", "file://" + fax)
        cups.run("lpadmin", "-d", "bureau", check=True)
        self.assertIn("telecopie", cups.run("lpstat", "-v").stdout.decode())

        r = cups.run(CLI, "printers", check=True)
        lines = sorted(r.stdout.decode().splitlines())
        self.assertEqual(lines, sorted([
            f"bureau\tfile://{bureau}",
            "fax-bureau\tipp://fairfax-office/printers/laser",
            f"telecopie\tfile://{fax}\tfax",
        ]))

        day = os.path.join(cups.tmp, "day.tsl")
        cups.run(TOOL, "fixture", day, "3", check=True)
        r = cups.run(TOOL, "desk", day, os.path.join(cups.tmp, "data"))
        out = r.stdout.decode()
        self.assertEqual(r.returncode, 0, out + r.stderr.decode())
        self.assertIn("printers 3 fax 2", out)
        self.assertIn("dialog on telecopie, 1 page(s)", out)
        self.assertIn("after start: bureau landscape", out)
        self.assertIn("after fax: bureau landscape", out)
        self.assertIn("after print: bureau landscape", out)
        messages = [l for l in out.splitlines() if "feuille de pointage" in l.lower()]
        self.assertEqual(len(messages), 2, out)
        self.assertIn("32516:", messages[0])
        self.assertIn("file d'impression telecopie", messages[0])
        self.assertIn("file d'impression bureau", messages[1])
        self.assertNotIn("envoy", out.lower())

        done = cups.wait_done(2)
        self.assertTrue(any(j.startswith("telecopie-") for j in done), done)
        self.assertTrue(any(j.startswith("bureau-") for j in done), done)
        fax_job = max(int(j.split("-")[-1]) for j in done if j.startswith("telecopie-"))
        print_job = max(int(j.split("-")[-1]) for j in done if j.startswith("bureau-"))
        self.assertLess(fax_job, print_job)

        # What each queue's device received: the sheet, landscape, striped only on paper.
        for path, striped in ((fax, False), (bureau, True)):
            self.assertTrue(os.path.getsize(path) > 0, path)
            text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True).stdout.decode()
            self.assertIn("Feuille de pointage", text)
            info = subprocess.run(["pdfinfo", path], capture_output=True).stdout.decode()
            w, h = map(float, re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info).groups())
            self.assertGreater(w, h, path)
            self.assertEqual(STRIPE in colours(path), striped, path)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]])
