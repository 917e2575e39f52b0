#!/usr/bin/env python3
"""tressil-cli print, read back with poppler-utils: the texts of the sheet (pdftotext
-layout), its page count (pdfinfo), the column positions in landscape (pdftotext -bbox), the
stripes of the rows, absent in fax mode (pdftoppm), page ranges and a PDF that cannot be
written."""
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

CLI = sys.argv[1]
TOOL = sys.argv[2]
STRIPE = (255, 255, 192)
BAND = (128, 0, 0)


def run(*args):
    return subprocess.run(list(args), capture_output=True, timeout=120)


def pages_of(pdf):
    out = run("pdfinfo", pdf).stdout.decode()
    return int(re.search(r"^Pages:\s+(\d+)", out, re.M).group(1))


def page_size(pdf):
    out = run("pdfinfo", pdf).stdout.decode()
    m = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", out, re.M)
    return float(m.group(1)), float(m.group(2))


def text_pages(pdf):
    out = run("pdftotext", "-layout", pdf, "-").stdout.decode("utf-8")
    return out.split("\f")[:-1]


def words(pdf, page=1):
    """(text, xMin, yMin) of each word of a page, from pdftotext -bbox."""
    out = run("pdftotext", "-bbox", "-f", str(page), "-l", str(page), pdf, "-").stdout
    root = ET.fromstring(out.decode("utf-8").replace('xmlns="http://www.w3.org/1999/xhtml"', ""))
    return [(w.text, float(w.get("xMin")), float(w.get("yMin"))) for w in root.iter("word")]


def colours(pdf, page=1):
    """Set of the colours of a page rendered at 30 dpi (a binary PPM from pdftoppm)."""
    data = run("pdftoppm", "-r", "30", "-f", str(page), "-l", str(page), pdf).stdout
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P6", fields[:4]
    pixels = fields[4]
    return {tuple(pixels[i:i + 3]) for i in range(0, len(pixels) - 2, 3)}


class PrintPdf(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.day = os.path.join(cls.tmp.name, "sheet.tsl")
        r = run(TOOL, "fixture", cls.day, "14")
        assert r.returncode == 0, r.stderr.decode()

    def pdf(self, name, *options):
        out = os.path.join(self.tmp.name, name)
        r = run(CLI, "print", self.day, "--pdf", out, *options)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        return out, r.stdout.decode().strip()

    def test_fixture_day_read_back(self):
        out, count = self.pdf("portrait.pdf")
        self.assertEqual(count, "2")
        self.assertEqual(pages_of(out), 2)
        pages = text_pages(out)
        self.assertEqual(len(pages), 2)
        for number, page in enumerate(pages, 1):
            lines = [l for l in page.splitlines() if l.strip()]
            # The header on every page, the page number at the end of the footer.
            self.assertIn("Feuille de pointage", lines[0])
            self.assertIn("Samedi 12/07/2010", page)
            self.assertTrue(re.search(r"Heure\s+Cat\.\s+Joueur A\s+Joueur B\s+Score\s+Match suivant", page), page)
            self.assertTrue(lines[-1].rstrip().endswith(str(number)), lines[-1])
            self.assertIn("V=victoire D=défaite", lines[-1])
        first = pages[0]
        self.assertIn(" 12.50 - 1234567A", first)        # balance in six characters
        self.assertIn("0.00 - _ _ _ _ _ _ _ _", first)     # no licence
        self.assertIn("[X] Prévenu", first)
        self.assertRegex(first, r"\[ +\] Prévenu")
        self.assertIn("12/07/2010 14:00", first)         # next call-up
        self.assertIn("(E)", first)
        # A player id the list does not hold: his "(E)", amounts and certificate left blank.
        self.assertRegex(first, r"espèces +certificat\s*\n")
        postponed = [l for l in first.splitlines() if "MATCH REPORTE" in l]
        self.assertEqual(len(postponed), 1)
        self.assertNotIn("9/9", first)
        self.assertNotIn("Prévenu", postponed[0])
        self.assertIn("6/4 7/5", first)
        # The club name is cut to stay in the player's block.
        self.assertNotIn("de la vallée", first)
        self.assertIn("Association", first)

    def test_page_range_and_errors(self):
        out, count = self.pdf("second.pdf", "--pages", "2-2")
        self.assertEqual(count, "1")
        self.assertEqual(pages_of(out), 1)
        page = text_pages(out)[0]
        self.assertIn("Feuille de pointage", page)
        self.assertTrue([l for l in page.splitlines() if l.strip()][-1].rstrip().endswith("2"))
        # Pages the day does not have, or a file that cannot be written: status 1, a message,
        # and an older PDF left whole.
        with open(out, "rb") as f:
            before = f.read()
        r = run(CLI, "print", self.day, "--pdf", out, "--pages", "3")
        self.assertEqual(r.returncode, 1)
        self.assertIn("2 page", r.stderr.decode())
        r = run(CLI, "print", self.day, "--pdf", os.path.join(self.tmp.name, "none", "x.pdf"))
        self.assertEqual(r.returncode, 1)
        self.assertIn("ne peut pas être écrit", r.stderr.decode())
        for bad in (["--pages", "2-1"], ["--pages", "0"], ["--pages", "x"], ["--bogus"]):
            r = run(CLI, "print", self.day, "--pdf", out, *bad)
            self.assertEqual(r.returncode, 1, bad)
        with open(out, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(os.listdir(self.tmp.name).count("second.pdf.part"), 0)
        r = run(CLI, "print", "--help")
        self.assertEqual(r.returncode, 0)
        self.assertIn("--pdf", r.stdout.decode())

    def test_landscape_columns_stretch(self):
        portrait, _ = self.pdf("p.pdf")
        landscape, count = self.pdf("l.pdf", "--landscape")
        self.assertEqual(count, "2")
        w, h = page_size(landscape)
        self.assertGreater(w, h)

        def heading(pdf, word):
            return [x for t, x, y in words(pdf) if t == word][0]

        # Offsets from the first column, in character widths: 8 and 14 become
        # int(27 x w/h) and int(77 x w/h) from the base table 0, 7, 15, 18, 27, ...
        # Column positions in character widths: Heure 0, Joueur A 15, Joueur B 55, Score 95
        # in portrait; each times width / height, truncated, in landscape.
        for pdf, stretch in ((portrait, 1.0), (landscape, w / h)):
            col = lambda base: int(base * stretch)
            left = heading(pdf, "Heure")
            a, b = [x for t, x, y in words(pdf) if t == "Joueur"][:2]
            score = heading(pdf, "Score")
            cw = (score - a) / (col(95) - col(15))
            self.assertAlmostEqual((a - left) / cw, col(15), delta=0.6)
            self.assertAlmostEqual((b - a) / cw, col(55) - col(15), delta=0.6)

    def test_fax_mode_has_no_stripes(self):
        plain, _ = self.pdf("plain.pdf")
        fax, _ = self.pdf("fax.pdf", "--fax")
        plain_colours = colours(plain)
        fax_colours = colours(fax)
        self.assertIn(STRIPE, plain_colours)
        self.assertNotIn(STRIPE, fax_colours)
        self.assertIn(BAND, fax_colours)
        self.assertEqual(text_pages(plain), text_pages(fax))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]])
