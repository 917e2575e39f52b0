#!/usr/bin/env python3
"""tressil-cli dump, import and export, checked from outside: exit statuses, files left
behind, the JSON through Python's json module, the export through its XML parser."""
import json
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

CLI = sys.argv[1]
FIXTURES = sys.argv[2]
DAY = os.path.join(FIXTURES, "day.pgx")

TOURNOI = ["src", "date", "iJour", "version", "id", "type", "nom", "clubNom", "dateDebut",
           "dateFin", "epreuves", "courts"]
BOITE = ["id", "vainqueur", "iTableau", "date", "heure", "score", "court", "formatMatch",
         "bPrevenu", "bPrevenu1", "bPrevenu2", "note"]
MATCH = ["cle", "duree", "debut", "fin", "heureArrivee1", "heureArrivee2", "heureLancement",
         "courtLancement", "heureFin", "bReporte", "iEpreuve", "iColonne", "labelTab", "idTab",
         "labelEpr", "labelEprDesc", "idEpr", "iJoueur1", "iJoueur2", "nomJoueur1",
         "nomJoueur2", "bEntrant1", "bEntrant2", "boite", "prochain"]
JOUEUR = ["bEquipe", "bCertificat", "bModifie", "id", "licence", "nom", "prenom", "adresse1",
          "adresse2", "codePostal", "ville", "telephone1", "telephone2", "dateNais", "solde",
          "clastSimple", "clastDouble", "sexe", "club", "email", "inscription",
          "commentaire", "soldeType", "nationalite", "etranger", "assimile", "montantCheque",
          "montantEspece", "nEquipier", "iEquipier"]
CHARS = {"formatMatch", "sexe", "soldeType"}
FLOATS = {"solde", "montantCheque", "montantEspece"}
LISTS = {"epreuves", "courts", "iEquipier"}
OBJECTS = {"boite", "prochain"}


def run(*args):
    return subprocess.run([CLI, *args], capture_output=True, timeout=60)


def dump(path):
    r = run("dump", path)
    assert r.returncode == 0, r.stderr.decode()
    assert r.stderr == b"", r.stderr.decode()
    return json.loads(r.stdout.decode("utf-8"))


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def listing(folder):
    out = []
    for root, dirs, files in os.walk(folder):
        out += [os.path.relpath(os.path.join(root, f), folder) for f in files]
    return sorted(out)


class Dump(unittest.TestCase):
    def check_members(self, obj, names):
        self.assertEqual(list(obj.keys()), names)
        for k, v in obj.items():
            if k in CHARS:
                self.assertIsInstance(v, str, k)
                self.assertEqual(len(v), 1, k)
            elif k in FLOATS:
                self.assertIsInstance(v, (int, float), k)
                self.assertEqual(round(v, 2), v, k)
            elif k in LISTS:
                self.assertIsInstance(v, list, k)
            elif k in OBJECTS:
                self.check_members(v, BOITE)
            else:
                self.assertIsInstance(v, (int, str), k)
                self.assertNotIsInstance(v, bool, k)

    def test_exchange_file_as_an_import_leaves_it(self):
        d = dump(DAY)
        self.assertEqual(list(d.keys()), ["tournoi", "matches", "attente", "joueurs"])
        self.check_members(d["tournoi"], TOURNOI)
        self.assertEqual(d["tournoi"]["clubNom"], "T.C. Saint-Éloi")
        self.assertEqual(d["tournoi"]["courts"], ["Central", "Court 2", "Court 3"])
        m = d["matches"]
        self.assertEqual(list(m.keys()), ["duree", "debut", "fin", "list"])
        self.assertEqual((m["duree"], m["debut"], m["fin"]), (90, 480, 1500))
        for match in m["list"]:
            self.check_members(match, MATCH)
        self.assertEqual([x["boite"]["heure"] for x in m["list"]], ["09:30", "10:00", "11:00", ""])
        # Columns from the courts and names from the players; the 10:00 and 11:00 matches
        # share the Central court and are not moved apart by a dump.
        self.assertEqual([x["iColonne"] for x in m["list"]], [2, 0, 0, 0])
        self.assertEqual(m["list"][0]["nomJoueur1"], "Œuvray Luc")
        self.assertEqual(m["list"][1]["boite"]["formatMatch"], "B")
        self.assertEqual(m["list"][1]["boite"]["note"], "Balles & eau")
        self.assertEqual(d["attente"], [])
        for j in d["joueurs"]:
            self.check_members(j, JOUEUR)
            self.assertEqual(len(j["iEquipier"]), 5)
            self.assertTrue(all(isinstance(x, int) for x in j["iEquipier"]))
        dupont = d["joueurs"][0]
        self.assertEqual((dupont["solde"], dupont["montantCheque"], dupont["soldeType"]),
                         (12.5, 20.0, "R"))
        team = d["joueurs"][2]
        self.assertEqual((team["bEquipe"], team["nEquipier"], team["iEquipier"]),
                         (1, 2, [4, 5, 0, 0, 0]))

    def test_archive_with_a_waiting_list(self):
        d = dump(os.path.join(FIXTURES, "waiting.tsl"))
        self.assertEqual(d["attente"], [0])
        self.assertEqual(d["matches"]["list"][0]["heureArrivee2"], "10:05")
        self.assertEqual(d["joueurs"][0]["sexe"], "H")
        self.assertEqual(d["joueurs"][0]["bModifie"], 1)

    def test_bad_files_fail_with_nothing_on_stdout(self):
        with tempfile.TemporaryDirectory() as tmp:
            good = read_bytes(os.path.join(FIXTURES, "waiting.tsl"))
            cases = {
                "truncated.tsl": good[:len(good) // 2],
                "count.tsl": good[:100] + b"\xff\xff\x00\x28\x6b\xee" + good[100:],
                "empty.tsl": b"",
                "garbage.pgx": b"\x00\x01 not a planning",
            }
            for name, data in cases.items():
                path = os.path.join(tmp, name)
                write_bytes(path, data)
                r = run("dump", path)
                self.assertEqual(r.returncode, 1, name)
                self.assertEqual(r.stdout, b"", name)
                self.assertIn(b"tressil-cli:", r.stderr, name)
            for args in (["dump"], ["dump", "a", "b"], ["nope"], [], ["dump", os.path.join(tmp, "absent.tsl")]):
                r = run(*args)
                self.assertEqual(r.returncode, 1, args)
                self.assertEqual(r.stdout, b"", args)


class ImportExport(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.data = os.path.join(self.tmp.name, "data")
        self.archive = os.path.join(self.data, "Planning", "T C  SAINT ELOI - Open D Ete",
                                    "Samedi 12_07_2010.tsl")

    def tearDown(self):
        self.tmp.cleanup()

    def doc_courant(self):
        root = ET.parse(os.path.join(self.data, "Tressil.xml")).getroot()
        return root.find("general/docCourant").text

    def test_round_trip_import_save_reopen_gives_the_same_dump(self):
        r = run("import", DAY, "--data-dir", self.data)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertEqual(r.stdout.decode().strip(), self.archive)
        self.assertTrue(os.path.isfile(self.archive))
        self.assertEqual(self.doc_courant(), self.archive)
        self.assertEqual(dump(self.archive), dump(DAY))

    def test_a_relative_data_folder_is_recorded_whole(self):
        # The desk, started from another folder, must find the current day.
        r = subprocess.run([CLI, "import", os.path.abspath(DAY), "--data-dir", "data"],
                           capture_output=True, timeout=60, cwd=self.tmp.name)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertEqual(r.stdout.decode().strip(), self.archive)
        self.assertEqual(self.doc_courant(), self.archive)

    def test_settings_in_one_line_are_kept_and_unreadable_ones_set_aside(self):
        os.makedirs(self.data)
        settings = os.path.join(self.data, "Tressil.xml")
        write_bytes(settings, b'<?xml version="1.0"?><options version="1"><messagerie>'
                              b'<serveur>smtp.club.fr</serveur></messagerie></options>')
        r = run("import", DAY, "--data-dir", self.data)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        root = ET.parse(settings).getroot()
        self.assertEqual(root.find("messagerie/serveur").text, "smtp.club.fr")
        self.assertEqual(self.doc_courant(), self.archive)

        write_bytes(settings, b"\x00\x01 not settings")
        r = run("import", DAY, "--data-dir", self.data, "--force")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertIn("illisible", r.stderr.decode("utf-8"))
        aside = [n for n in os.listdir(self.data) if n.startswith("Tressil.xml.illisible-")]
        self.assertEqual(len(aside), 1)
        self.assertEqual(read_bytes(os.path.join(self.data, aside[0])), b"\x00\x01 not settings")
        self.assertEqual(self.doc_courant(), self.archive)

    def test_demo_day_round_trip(self):
        demo = os.path.join(FIXTURES, "..", "..", "..", "res", "demo", "PLD-TSL.pgx")
        r = run("import", demo, "--data-dir", self.data)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        archive = r.stdout.decode().strip()
        self.assertEqual(dump(archive), dump(demo))

    def test_archived_day_is_replaced_only_with_force(self):
        self.assertEqual(run("import", DAY, "--data-dir", self.data).returncode, 0)
        before = read_bytes(self.archive)
        os.utime(self.archive, (1, 1))
        r = run("import", DAY, "--data-dir", self.data)
        self.assertEqual(r.returncode, 1)
        self.assertIn("existe déjà en archive", r.stderr.decode())
        self.assertEqual(os.stat(self.archive).st_mtime, 1)
        r = run("import", DAY, "--data-dir", self.data, "--force")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertNotEqual(os.stat(self.archive).st_mtime, 1)
        self.assertEqual(read_bytes(self.archive), before)

    def test_import_whose_settings_cannot_be_written_says_both_and_can_run_again(self):
        os.makedirs(os.path.join(self.data, "Tressil.xml"))  # in the way of the settings file
        for attempt in range(2):
            r = run("import", DAY, "--data-dir", self.data)
            err = r.stderr.decode()
            self.assertEqual(r.returncode, 1, attempt)
            self.assertNotIn("existe déjà en archive", err)
            self.assertIn("archivé dans " + self.archive, err)
            self.assertIn("réglages", err)
            self.assertTrue(err.rstrip().endswith(": " + os.strerror(21)), err)  # EISDIR
            self.assertTrue(os.path.isfile(self.archive))
        os.rmdir(os.path.join(self.data, "Tressil.xml"))
        r = run("import", DAY, "--data-dir", self.data)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertEqual(self.doc_courant(), self.archive)
        # Now that it is the current day, replacing it asks again.
        r = run("import", DAY, "--data-dir", self.data)
        self.assertEqual(r.returncode, 1)
        self.assertIn("existe déjà en archive", r.stderr.decode())

    def test_refused_imports_leave_the_data_folder_alone(self):
        for name in ("not_plandor.pgx", "old_version.pgx", "unreadable.pgx", "no_planning.pgx",
                     "absent.pgx"):
            r = run("import", os.path.join(FIXTURES, name), "--data-dir", self.data)
            self.assertEqual(r.returncode, 1, name)
            self.assertIn(b"tressil-cli:", r.stderr, name)
            self.assertEqual(r.stdout, b"", name)
            self.assertFalse(os.path.exists(self.data), name)

    def test_export_writes_the_export_form(self):
        self.assertEqual(run("import", DAY, "--data-dir", self.data).returncode, 0)
        for source in (self.archive, DAY):
            out = os.path.join(self.tmp.name, "TSL-PLD.pgx")
            r = run("export", source, out)
            self.assertEqual(r.returncode, 0, r.stderr.decode())
            root = ET.parse(out).getroot()
            self.assertEqual(root.tag, "planning")
            self.assertEqual(root.get("src"), "Tressil")
            self.assertEqual(root.get("version"), "0.9.9.9.3")
            self.assertEqual([c.tag for c in root], ["tournoi", "matches", "joueurs"])
            self.assertEqual(root.find("matches").get("nb"), "4")
            self.assertEqual(len(root.findall("matches/match")), 4)
            self.assertEqual(root.find("joueurs").get("nb"), "0")
            self.assertTrue(read_bytes(out).endswith(b"</planning>\r\n"))

    def test_failed_export_leaves_nothing_half_written(self):
        out = os.path.join(self.tmp.name, "missing", "TSL-PLD.pgx")
        r = run("export", DAY, out)
        self.assertEqual(r.returncode, 1)
        self.assertFalse(os.path.exists(os.path.dirname(out)))
        # Over an older file: a source that cannot be read changes nothing.
        old = os.path.join(self.tmp.name, "old.pgx")
        write_bytes(old, b"old")
        r = run("export", os.path.join(FIXTURES, "unreadable.pgx"), old)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(read_bytes(old), b"old")
        self.assertEqual(listing(self.tmp.name), ["old.pgx"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
