#!/usr/bin/env python3
"""The Debian package as a user would get it: built by CPack, unpacked into a temporary root,
tressil-cli and tressil run from there, the installed files where the desktop looks for them,
the desktop entry and the metainfo through their validators when those are installed."""
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

BUILD = sys.argv[1]
DAY = sys.argv[2]


def run(*args, **kw):
    return subprocess.run(list(args), capture_output=True, timeout=240, **kw)


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        out = os.path.join(cls.tmp.name, "dist")
        r = run("cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-G", "DEB", "-B", out)
        assert r.returncode == 0, r.stdout.decode() + r.stderr.decode()
        debs = glob.glob(os.path.join(out, "*.deb"))
        assert len(debs) == 1, debs
        cls.deb = debs[0]
        cls.root = os.path.join(cls.tmp.name, "root")
        r = run("dpkg-deb", "-x", cls.deb, cls.root)
        assert r.returncode == 0, r.stderr.decode()
        cls.usr = os.path.join(cls.root, "usr")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_control_fields(self):
        fields = {}
        for key in ("Package", "Version", "Architecture", "Depends"):
            r = run("dpkg-deb", "-f", self.deb, key)
            self.assertEqual(r.returncode, 0, key)
            fields[key] = r.stdout.decode().strip()
        self.assertEqual(fields["Package"], "tressil")
        self.assertRegex(fields["Version"], r"^\d+\.\d+\.\d+")
        self.assertIn("libqt6widgets6", fields["Depends"])
        self.assertIn("qt6-qpa-plugins", fields["Depends"])
        self.assertIn("qt6-translations-l10n", fields["Depends"])
        # What the pieces opened on first use need is a dependency all the same.
        for package in ("libqt6printsupport6", "libcups2", "libqt6multimedia6", "libqt6help6",
                        "libmicrohttpd12", "libqrencode4"):
            self.assertIn(package, fields["Depends"])

    @unittest.skipUnless(hasattr(os, "geteuid") and os.geteuid() == 0, "installing needs root")
    def test_installed_package_brings_qt_translations(self):
        # Installed for real, as a desk gets it: its dependencies must bring Qt's own French
        # texts where Qt looks for them, or the standard buttons stay in English.
        was = run("dpkg-query", "-W", "-f", "${Status}", "tressil")
        if was.returncode == 0 and b"installed" in was.stdout:
            self.skipTest("a tressil package is installed on this machine already")
        for _ in range(30):  # another dpkg (apt) may hold its lock for a while
            r = run("dpkg", "-i", self.deb)
            if r.returncode == 0 or b"lock" not in r.stderr:
                break
            time.sleep(2)
        try:
            self.assertEqual(r.returncode, 0, r.stdout.decode() + r.stderr.decode())
            r = run("dpkg-query", "-W", "-f", "${Status}", "tressil")
            self.assertEqual(r.stdout.decode(), "install ok installed")
            r = run("dpkg-query", "-L", "qt6-translations-l10n")
            self.assertEqual(r.returncode, 0, r.stderr.decode())
            qm = [p for p in r.stdout.decode().split() if p.endswith("/qtbase_fr.qm")]
            self.assertEqual(len(qm), 1, r.stdout.decode()[:400])
            self.assertTrue(os.path.isfile(qm[0]), qm[0])
            # Where Debian's Qt looks for its translations (QLibraryInfo::TranslationsPath).
            self.assertEqual(os.path.dirname(qm[0]), "/usr/share/qt6/translations")
            self.assertTrue(os.path.isfile("/usr/bin/tressil"))
            r = run("/usr/bin/tressil", "--version", env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            self.assertEqual(r.returncode, 0, r.stderr.decode())
        finally:
            run("dpkg", "-r", "tressil")

    def test_files_where_the_program_and_the_desktop_look(self):
        lib = os.path.join(self.usr, "lib", "tressil")
        for rel in ("bin/tressil-cli", "lib/tressil/tressil", "lib/tressil/tressil-cli-print",
                    "lib/tressil/tressil-cli-board",
                    "lib/tressil/translations/LangEnglish.qm",
                    "lib/tressil/tressil.qhc", "lib/tressil/tressil.qch",
                    "lib/tressil/sounds/notify.wav", "share/applications/tressil.desktop",
                    "lib/tressil/libtressil-print.so", "lib/tressil/libtressil-sound.so",
                    "lib/tressil/libtressil-help.so", "lib/tressil/libtressil-board.so",
                    "share/mime/packages/tressil.xml", "share/doc/tressil/screenshot.png",
                    "share/metainfo/org.tressil.Tressil.metainfo.xml"):
            self.assertTrue(os.path.isfile(os.path.join(self.usr, rel)), rel)
        link = os.path.join(self.usr, "bin", "tressil")
        self.assertTrue(os.path.islink(link))
        self.assertEqual(os.path.realpath(link), os.path.realpath(os.path.join(lib, "tressil")))
        # Every icon the desktop entry and the file types name is in the hicolor theme.
        names = set()
        with open(os.path.join(self.usr, "share/applications/tressil.desktop")) as f:
            names |= {l.split("=", 1)[1].strip() for l in f if l.startswith("Icon=")}
        ns = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
        mime = ET.parse(os.path.join(self.usr, "share/mime/packages/tressil.xml"))
        names |= {i.get("name") for i in mime.getroot().findall("m:mime-type/m:icon", ns)}
        self.assertEqual(names, {"tressil", "tressil-pgx"})
        globs = {g.get("pattern") for g in mime.getroot().findall("m:mime-type/m:glob", ns)}
        self.assertEqual(globs, {"*.tsl", "*.pgx"})
        for name in names:
            found = glob.glob(os.path.join(self.usr, "share/icons/hicolor/*/*", name + ".svg"))
            self.assertEqual(len(found), 1, name)
            ET.parse(found[0])  # a real SVG document
        # Nothing of the build's tests came along.
        everything = [os.path.relpath(os.path.join(d, f), self.usr)
                      for d, _, fs in os.walk(self.usr) for f in fs]
        self.assertFalse([p for p in everything if "test" in os.path.basename(p)], everything)

    def test_runs_from_the_unpacked_root(self):
        cli = os.path.join(self.usr, "bin", "tressil-cli")
        r = run(cli, "--version")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertRegex(r.stdout.decode(), r"^tressil-cli \d+\.\d+\.\d+\n$")
        r = run(cli, "dump", DAY)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        day = json.loads(r.stdout.decode("utf-8"))
        self.assertEqual(len(day["matches"]["list"]), 4)
        # print is handed to the program's own helper, found from the installed tressil-cli.
        pdf = os.path.join(self.tmp.name, "sheet.pdf")
        r = run(cli, "print", DAY, "--pdf", pdf)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertEqual(r.stdout.decode().strip(), "1")
        with open(pdf, "rb") as f:
            self.assertEqual(f.read(5), b"%PDF-")
        # board too, to a helper of its own.
        r = run(cli, "board", DAY, "--json")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertIn("courts", json.loads(r.stdout.decode("utf-8")))
        gui = os.path.join(self.usr, "bin", "tressil")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        r = run(gui, "--version", env=env)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertRegex(r.stdout.decode(), r"^tressil \d+\.\d+\.\d+\n$")

    @unittest.skipUnless(shutil.which("desktop-file-validate"), "desktop-file-utils not installed")
    def test_desktop_entry_validates(self):
        r = run("desktop-file-validate", os.path.join(self.usr, "share/applications/tressil.desktop"))
        self.assertEqual(r.returncode, 0, r.stdout.decode() + r.stderr.decode())
        self.assertEqual(r.stdout.decode().strip(), "")

    @unittest.skipUnless(shutil.which("appstreamcli"), "appstream not installed")
    def test_metainfo_validates_with_its_screenshot(self):
        path = os.path.join(self.usr, "share/metainfo/org.tressil.Tressil.metainfo.xml")
        r = run("appstreamcli", "validate", "--no-net", path)
        self.assertEqual(r.returncode, 0, r.stdout.decode() + r.stderr.decode())
        root = ET.parse(path).getroot()
        self.assertEqual(root.find("launchable").text, "tressil.desktop")
        self.assertTrue(root.find("screenshots/screenshot/image").text.endswith("screenshot.png"))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
