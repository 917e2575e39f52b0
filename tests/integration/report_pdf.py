#!/usr/bin/env python3
"""tressil-cli report on the demo day, played match by match through tressil-cli desk with
a set clock: the JSON's delays and causes, and the PDF read back with poppler-utils. Every
court is named on the chart's line, and each line carries the planned bars and, where a
match was played, the actual ones (pixels of their colours in the rendered page)."""
import glob
import json
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

CLI = sys.argv[1]
DEMO = sys.argv[2]
DATE = "19/06/2010"
PLANNED = (150, 180, 225)
ACTUAL = (30, 130, 70)
OPEN = (150, 210, 165)  # an actual bar still in progress
DPI = 50
# The day's courts, then one a match is planned on that the list lacks.
COURTS = ["Court 1", "Court 2", "Court 3", "Court 4", "Court 5", "Terre battue 1",
          "Terre battue 2", "Court couvert"]


def run(*args):
    return subprocess.run([CLI, *args], capture_output=True, timeout=120)


def court_label_bands(pdf):
    """Each court's name as it first appears on page 1 (the chart's line, above the text):
    (yMin, yMax) in points, from pdftotext -bbox."""
    out = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"],
                         capture_output=True, timeout=60).stdout.decode("utf-8")
    root = ET.fromstring(out.replace('xmlns="http://www.w3.org/1999/xhtml"', ""))
    words = [(w.text, float(w.get("xMin")), float(w.get("yMin")), float(w.get("yMax")))
             for w in root.iter("word")]
    bands = {}
    for court in COURTS:
        tokens = court.split()
        for i in range(len(words) - len(tokens) + 1):
            run_ = words[i:i + len(tokens)]
            if [w[0] for w in run_] == tokens and len({w[2] for w in run_}) == 1:
                bands[court] = (run_[0][1], run_[0][2], run_[0][3])
                break
    return bands


def render(pdf):
    """(width, height, pixels) of page 1 at DPI, from pdftoppm's binary PPM."""
    data = subprocess.run(["pdftoppm", "-r", str(DPI), "-f", "1", "-l", "1", pdf],
                          capture_output=True, timeout=60).stdout
    magic, width, height, _, pixels = data.split(maxsplit=4)
    assert magic == b"P6"
    return int(width), int(height), pixels


def count(image, colour, top, bottom, left):
    """Pixels of that colour between two heights (points), right of `left` (points)."""
    width, height, pixels = image
    px = lambda pt: int(pt * DPI / 72)
    n = 0
    for y in range(max(0, px(top)), min(height, px(bottom) + 1)):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        for x in range(px(left), width):
            if tuple(row[3 * x:3 * x + 3]) == colour:
                n += 1
    return n


class Report(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        data = os.path.join(cls.tmp.name, "data")
        r = run("import", DEMO, "--data-dir", data)
        assert r.returncode == 0, r.stderr.decode()
        cls.day = glob.glob(os.path.join(data, "**", "*.tsl"), recursive=True)[0]

        def desk(at, *action):
            r = run("desk", cls.day, "--at", f"{DATE} {at}", *action)
            assert r.returncode == 0, (action, r.stderr.decode())

        # Court 1 at 09:00: on time, 95 minutes. Court 2 at 09:00: its player 2 came at
        # 09:25. Court 1 at 10:30: held by the first match till 10:35, launched 10:40.
        # Court 4 at 09:00: launched on Court 5 (still in progress). Court 3: a walk-over.
        for m, n, at in [("11.1102.8", "1", "08:45"), ("11.1102.8", "2", "08:50"),
                         ("11.1102.9", "1", "08:50"), ("11.1102.9", "2", "09:25"),
                         ("11.1102.12", "1", "10:00"), ("11.1102.12", "2", "10:10"),
                         ("11.1102.11", "1", "08:40"), ("11.1102.11", "2", "08:40")]:
            desk(at, "arrive", m, n)
        desk("09:00", "launch", "11.1102.8")
        desk("09:30", "launch", "11.1102.9")
        desk("09:05", "launch", "11.1102.11", "--court", "Court 5")
        desk("10:35", "result", "11.1102.8", "--winner", "1", "--score", "6/4 6/4")
        desk("10:40", "launch", "11.1102.12")
        desk("11:00", "result", "11.1102.9", "--winner", "2", "--score", "6/2 6/2")
        desk("09:10", "result", "11.1102.10", "--winner", "1", "--wo")

    def test_json(self):
        r = run("report", self.day, "--json")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        report = json.loads(r.stdout)
        self.assertEqual([c["nom"] for c in report["courts"]], COURTS)
        worst = {w["match"]: (w["retard"], w["cause"]) for w in report["retards"]["pires"]}
        self.assertEqual(worst, {"11.1102.9": (30, "joueur_en_retard"),
                                 "11.1102.12": (10, "court_occupe"),
                                 "11.1102.11": (5, "")})
        self.assertIn("11.1102.10", [w["match"] for w in report["wo"]])
        self.assertEqual(report["durees"][0]["matchs"], 2)
        actual = {c["nom"]: [b["match"] for b in c["reel"]] for c in report["courts"]}
        self.assertEqual(actual["Court 5"], ["11.1102.11"])
        self.assertEqual(actual["Court 1"], ["11.1102.8", "11.1102.12"])

    def test_pdf_names_every_court_beside_its_bars(self):
        pdf = os.path.join(self.tmp.name, "report.pdf")
        # The helper that draws the PDF writes the same JSON as tressil-cli.
        r = run("report", self.day, "--json", "--pdf", pdf)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertEqual([c["nom"] for c in json.loads(r.stdout)["courts"]], COURTS)
        bands = court_label_bands(pdf)
        self.assertEqual(sorted(bands), sorted(COURTS))
        image = render(pdf)
        played = {"Court 1", "Court 2", "Court 5"}
        for court, (x, top, bottom) in bands.items():
            # The line's bars lie within a name's height above and below its middle.
            middle, reach = (top + bottom) / 2, 0.8 * (bottom - top)
            planned = count(image, PLANNED, middle - reach, middle + reach, x + 60)
            actual = sum(count(image, colour, middle - reach, middle + reach, x + 60)
                         for colour in (ACTUAL, OPEN))
            self.assertGreater(planned, 20, court)
            if court in played:
                self.assertGreater(actual, 5, court)
            else:
                self.assertEqual(actual, 0, court)

    def test_pdf_not_written_over_a_good_one_on_failure(self):
        missing = os.path.join(self.tmp.name, "no-such-folder", "report.pdf")
        r = run("report", self.day, "--pdf", missing)
        self.assertEqual(r.returncode, 1)
        self.assertIn("ne peut pas être écrit", r.stderr.decode())
        self.assertEqual(r.stdout, b"")
        self.assertFalse(os.path.exists(os.path.dirname(missing)))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
