#!/usr/bin/env python3
"""tressil-cli desk and check, checked from outside: a day imported, worked on action by
action with a set clock, and read back through dump (Python's json module) and export
(Python's XML parser). Refused actions exit 1 and leave the file byte for byte."""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

CLI = sys.argv[1]
FIXTURES = sys.argv[2]
DAY = os.path.join(FIXTURES, "day.pgx")
DATE = "12/07/2010"


def run(*args):
    return subprocess.run([CLI, *args], capture_output=True, timeout=60)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class Desk(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tressil-desk-")
        # Match 1 (10:00, Dupont - Martin) sends its winner to box 6 of draw 7: the
        # untimed match 3 (Nguyen - Dupont) becomes that box.
        pgx = read_bytes(DAY).replace(b'<boite id="13">', b'<boite id="6">')
        source = os.path.join(self.tmp, "day.pgx")
        with open(source, "wb") as f:
            f.write(pgx)
        r = run("import", source, "--data-dir", os.path.join(self.tmp, "data"))
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.day = r.stdout.decode().strip()
        self.assertTrue(self.day.endswith(".tsl"))

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def desk(self, at, *action):
        r = run("desk", self.day, "--at", DATE + " " + at, *action)
        self.assertEqual(r.returncode, 0, (action, r.stderr.decode()))
        return r.stdout.decode("utf-8").splitlines()

    def dump(self):
        r = run("dump", self.day)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        return json.loads(r.stdout.decode("utf-8"))

    def check(self, at, *extra):
        r = run("check", self.day, "--at", at, *extra)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertEqual(r.stderr, b"")
        return r.stdout.decode("utf-8").splitlines()

    def export(self):
        out = os.path.join(self.tmp, "out.pgx")
        r = run("export", self.day, out)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        return ET.parse(out).getroot()

    def refused(self, *args):
        before = read_bytes(self.day)
        r = run(*args)
        self.assertEqual(r.returncode, 1, args)
        self.assertEqual(r.stdout, b"", args)
        self.assertTrue(r.stderr.decode().startswith("tressil-cli: "), args)
        self.assertEqual(read_bytes(self.day), before, args)

    def test_a_match_from_arrivals_to_result(self):
        out = self.desk("09:50", "arrive", "1", "1")
        self.assertEqual(out, ['matches.list[1].heureArrivee1 : "" -> "09:50"'])
        out = self.desk("09:55", "arrive", "1", "2")
        self.assertIn('matches.list[1].heureArrivee2 : "" -> "09:55"', out)
        self.assertIn("attente : [] -> [1]", out)
        d = self.dump()
        self.assertEqual(d["attente"], [1])

        # The checks on the day as stored.
        can = "Le match de 10:00\t\tDupont Jean - Martin Éric peut être lancé"
        self.assertEqual(self.check(DATE + " 09:55"), [])
        self.assertEqual(self.check(DATE + " 09:56"), [can])
        self.assertEqual(self.check(DATE + " 09:57", "--verif", "5"), [])
        self.assertEqual(self.check("13/07/2010 09:57"), [])
        late = "RETARD d'un joueur\t{}  convocation pour 11:00"
        self.assertEqual(self.check(DATE + " 11:01"),
                         [late.format("Lefèvre / Nguyen"), late.format("Lefèvre Zoé"), can])

        out = self.desk("10:02", "launch", "1")
        self.assertIn('matches.list[1].heureLancement : "" -> "10:02"', out)
        self.assertIn('matches.list[1].courtLancement : "" -> "Central"', out)
        self.assertEqual(self.dump()["attente"], [])
        self.assertEqual(self.check(DATE + " 10:03"), [])
        self.refused("desk", self.day, "launch", "1")  # in progress already
        self.refused("desk", self.day, "launch", "0")  # closed

        # Martin wins: he takes Dupont's slot in the next match, Nguyen keeps hers.
        out = self.desk("11:40", "result", "1", "--winner", "2", "--score", "643676", "--told")
        d = self.dump()
        m = d["matches"]["list"][1]
        self.assertEqual(m["boite"]["vainqueur"], 2)
        self.assertEqual(m["boite"]["score"], "6/4 3/6 7/6")
        self.assertEqual(m["boite"]["bPrevenu"], 1)
        self.assertEqual(m["heureFin"], "11:40")
        nxt = d["matches"]["list"][3]
        self.assertEqual((nxt["iJoueur1"], nxt["iJoueur2"]), (5, 2))
        self.assertEqual(nxt["nomJoueur2"], "Martin Éric")
        self.assertEqual(nxt["boite"]["bPrevenu2"], 1)
        self.assertIn("matches.list[3].iJoueur2 : 1 -> 2", out)

        root = self.export()
        boxes = {int(b.get("id")): b for b in root.iter("boite")}
        self.assertEqual(boxes[12].findtext("vainqueur"), "2")
        self.assertEqual(boxes[12].findtext("score"), "6/4 3/6 7/6")
        self.assertEqual(boxes[12].findtext("bPrevenu"), "1")
        match6 = [m for m in root.iter("match") if m.find("boite").get("id") == "6"][0]
        self.assertEqual(match6.findtext("iJoueur2"), "2")

        # Taking the result back takes Martin out again.
        self.desk("11:45", "result", "1", "--winner", "0")
        d = self.dump()
        self.assertEqual(d["matches"]["list"][1]["boite"]["score"], "")
        self.assertEqual(d["matches"]["list"][1]["boite"]["vainqueur"], -1)
        self.assertEqual(d["matches"]["list"][3]["iJoueur2"], -1)

    def test_the_carried_winner_takes_slot_1_when_it_is_free(self):
        # The demo day: Faure wins match 5 by walk-over; match 21 already held her in slot 2.
        demo = os.path.join(FIXTURES, "..", "..", "..", "res", "demo", "PLD-TSL.pgx")
        r = run("import", demo, "--data-dir", os.path.join(self.tmp, "demo"))
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        day = r.stdout.decode().strip()
        before = json.loads(run("dump", day).stdout.decode("utf-8"))["matches"]["list"][21]
        self.assertEqual((before["iJoueur1"], before["iJoueur2"]), (-1, 31))
        r = run("desk", day, "--at", "19/06/2010 10:00", "result", "5", "--winner", "1", "--wo",
                "--told")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        after = json.loads(run("dump", day).stdout.decode("utf-8"))["matches"]["list"][21]
        self.assertEqual((after["iJoueur1"], after["iJoueur2"]), (31, -1))
        self.assertEqual(after["nomJoueur1"], "FAURE Chloé")
        self.assertEqual(after["boite"]["bPrevenu1"], 1)

    def test_outcomes_notes_postponement_and_payment(self):
        # Each sheet opens on the result stored by the one before.
        for flags, score in ((["--wo"], "WO"), (["--ab"], "0/0 AB"),
                             (["--score", "6/4 2/1", "--ab"], "6/4 2/1 AB"),
                             (["--vd"], "6/4 2/1 VD"),
                             (["--vd", "--score", ""], " VD")):
            self.desk("12:00", "result", "2", "--winner", "1", *flags)
            self.assertEqual(self.dump()["matches"]["list"][2]["boite"]["score"], score, flags)

        note = "Terrain n°2 : balles neuves & eau"
        self.assertEqual(self.desk("12:05", "note", "2", note),
                         ['matches.list[2].boite.note : "" -> ' + json.dumps(note, ensure_ascii=False)])
        self.desk("12:05", "postpone", "1")
        self.assertEqual(self.dump()["matches"]["list"][1]["bReporte"], 1)
        root = self.export()
        self.assertEqual(root.find("matches").get("nb"), "3")
        self.assertNotIn("12", [b.get("id") for b in root.iter("boite")])
        self.desk("12:06", "postpone", "1", "--off")
        self.assertEqual(self.export().find("matches").get("nb"), "4")

        # 12.50 due and 20 paid by cheque: the rest paid in cash and by cheque, nothing due.
        self.desk("12:10", "pay", "1", "--cash", "5", "--cheque", "7,5", "--certificate", "yes")
        j = [p for p in self.dump()["joueurs"] if p["id"] == 1][0]
        self.assertEqual((j["montantEspece"], j["montantCheque"], j["bCertificat"], j["solde"]),
                         (5.0, 27.5, 1, 0.0))
        players = {p.get("id"): p for p in self.export().iter("joueur")}
        self.assertEqual(list(players), ["1"])  # only the one changed at the desk
        self.assertEqual(players["1"].findtext("montantEspece"), "5.00")
        self.assertEqual(players["1"].findtext("montantCheque"), "27.50")

    def test_a_match_named_by_its_key_and_a_payment_down_to_zero(self):
        matches = self.dump()["matches"]["list"]
        keys = [m["cle"] for m in matches]
        self.assertEqual(len(set(keys)), len(keys))
        self.assertEqual(keys[1], "11.701.12")  # event 11, draw 701, box 12: Dupont - Martin
        out = self.desk("09:50", "arrive", keys[1], "1")
        self.assertEqual(out, ['matches.list[1].heureArrivee1 : "" -> "09:50"'])
        self.desk("09:51", "note", keys[2], "par la clé")
        self.assertEqual(self.dump()["matches"]["list"][2]["boite"]["note"], "par la clé")
        self.refused("desk", self.day, "note", "11.701.99", "x")  # no such box
        # Part of what is due, then more than is left: the balance stops at zero and what
        # was paid is kept whole.
        def paid():
            j = [p for p in self.dump()["joueurs"] if p["id"] == 1][0]
            return (j["montantEspece"], j["montantCheque"], j["solde"])
        self.assertEqual(paid(), (0.0, 20.0, 12.5))
        self.desk("10:00", "pay", "1", "--cash", "10")
        self.assertEqual(paid(), (10.0, 20.0, 2.5))
        self.desk("10:01", "pay", "1", "--cheque", "4")
        self.assertEqual(paid(), (10.0, 24.0, 0.0))

        # A sum the file's 32-bit amount would not keep as typed is refused, the bound said;
        # the largest it keeps, and trailing zeros, pass and come back exactly.
        for amount, words in (("99999999999", "au plus 131071.99"),
                              ("131072", "au plus 131071.99"),
                              ("12,345", "deux décimales au plus"),
                              ("0.001", "deux décimales au plus")):
            with self.subTest(amount=amount):
                before = read_bytes(self.day)
                r = run("desk", self.day, "--at", DATE + " 12:11", "pay", "1", "--cash", amount)
                self.assertEqual(r.returncode, 1)
                self.assertIn(words, r.stderr.decode("utf-8"))
                self.assertIn(amount, r.stderr.decode("utf-8"))
                self.assertEqual(read_bytes(self.day), before)
        # Payments add up: a total beyond the bound is refused as a sum typed beyond it is.
        self.desk("12:12", "pay", "1", "--cash", "131061.99", "--cheque", "12,500")
        players = {p.get("id"): p for p in self.export().iter("joueur")}
        self.assertEqual(players["1"].findtext("montantEspece"), "131071.99")
        self.assertEqual(players["1"].findtext("montantCheque"), "36.50")
        before = read_bytes(self.day)
        r = run("desk", self.day, "--at", DATE + " 12:13", "pay", "1", "--cash", "0.01")
        self.assertEqual(r.returncode, 1)
        self.assertIn("au plus 131071.99", r.stderr.decode("utf-8"))
        self.assertEqual(read_bytes(self.day), before)

    def test_texts_are_stored_as_plandor_can_read_them_and_echoed_as_stored(self):
        # A control character is dropped from the export, which stays well-formed XML.
        out = self.desk("10:00", "note", "0", "a\x01b\x1fc")
        self.assertEqual(out, ['matches.list[0].boite.note : "" -> ' + json.dumps("a\x01b\x1fc")])
        notes = [m.findtext("boite/note") for m in self.export().iter("match")]
        self.assertIn("abc", notes)
        # What Windows-1252 cannot hold is stored as "?", and echoed so.
        out = self.desk("10:00", "note", "0", "café \U0001F3BE")
        self.assertEqual(out, ['matches.list[0].boite.note : ' + json.dumps("a\x01b\x1fc") +
                               ' -> "café ?"'])
        self.assertEqual(self.dump()["matches"]["list"][0]["boite"]["note"], "café ?")

    def test_calls_to_court_stay_beside_the_day(self):
        key = self.dump()["matches"]["list"][1]["cle"]
        bureau = self.day + ".bureau"
        tsl = read_bytes(self.day)
        out = os.path.join(self.tmp, "before.pgx")
        self.assertEqual(run("export", self.day, out).returncode, 0)
        exported = read_bytes(out)

        self.assertEqual(self.desk("10:00", "call", key),
                         ['appels.%s : (absent) -> [{"heure":"10:00","court":"Central"}]' % key])
        self.assertEqual(self.desk("10:05", "call", "1", "--court", "court 2"),
                         ['appels.%s : [{"heure":"10:00","court":"Central"}] -> '
                          '[{"heure":"10:00","court":"Central"},{"heure":"10:05","court":"Court 2"}]'
                          % key])
        self.refused("desk", self.day, "call", "1", "--court", "Court 9")
        self.desk("10:09", "call", "1")
        self.refused("desk", self.day, "call", "1")  # a fourth call
        self.refused("desk", self.day, "call", "0")  # over already
        # The day and what goes back to Plandor are as they were; the calls are beside.
        self.assertEqual(read_bytes(self.day), tsl)
        after = os.path.join(self.tmp, "after.pgx")
        self.assertEqual(run("export", self.day, after).returncode, 0)
        self.assertEqual(read_bytes(after), exported)
        calls = ET.fromstring(read_bytes(bureau))
        self.assertEqual([(c.findtext("match"), c.findtext("heure"), c.findtext("court"))
                          for c in calls.iter("appel")],
                         [(key, "10:00", "Central"), (key, "10:05", "Court 2"),
                          (key, "10:09", "Central")])

        # Launching ends the call; the file goes with the last one.
        self.desk("10:10", "arrive", "1", "1")
        self.desk("10:10", "arrive", "1", "2")
        out = self.desk("10:11", "launch", "1")
        self.assertIn('appels.%s : [{"heure":"10:00","court":"Central"},'
                      '{"heure":"10:05","court":"Court 2"},'
                      '{"heure":"10:09","court":"Central"}] -> (absent)' % key, out)
        self.assertFalse(os.path.exists(bureau))

    def test_refusals_leave_the_file_alone(self):
        d = self.day
        for args in (
            ["desk", d, "arrive", "4", "1"],          # no such match
            ["desk", d, "arrive", "x", "1"],
            ["desk", d, "arrive", "1", "3"],
            ["desk", d, "launch", "1"],               # players not there
            ["desk", d, "launch", "1", "--court", "Court 9"],
            ["desk", d, "cancel-launch", "1"],        # not launched
            ["desk", d, "result", "1", "--winner", "3"],
            ["desk", d, "result", "1", "--winner", "0", "--wo"],
            ["desk", d, "result", "1", "--winner", "1", "--wo", "--ab"],
            ["desk", d, "result", "1", "--winner", "1", "--score", "6-4"],
            ["desk", d, "result", "2", "--winner", "1", "--told"],  # no next match
            ["desk", d, "pay", "999"],
            ["desk", d, "pay", "1", "--cash", "abc"],
            ["desk", d, "pay", "1", "--cash", "-5"],        # nobody pays a negative sum
            ["desk", d, "pay", "1", "--cheque", "-0.5"],
            ["desk", d, "result", "1", "--winner", "1", "--score", "6" * 10000],
            ["desk", d, "pay", "3", "--certificate", "yes"],  # a team
            ["desk", d, "--at", "31/02/2010 10:00", "arrive", "1", "1"],
            ["desk", d, "frobnicate", "1"],
            ["desk", d],
            ["desk", os.path.join(self.tmp, "absent.tsl"), "arrive", "1", "1"],
            ["check", d],
            ["check", d, "--at", "12/07/2010"],
            ["check", d, "--at", DATE + " 10:00", "--verif", "-1"],
        ):
            with self.subTest(args=args):
                self.refused(*args)
        # A match whose slot 2 is empty: no arrival stamped there.
        with_empty_slot = read_bytes(DAY).replace(b"<id>4</id>", b"<id>-1</id>")
        source = os.path.join(self.tmp, "empty.pgx")
        with open(source, "wb") as f:
            f.write(with_empty_slot)
        r = run("import", source, "--data-dir", os.path.join(self.tmp, "data"), "--force")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.refused("desk", self.day, "arrive", "2", "2")


class TwoWriters(unittest.TestCase):
    """Two writers on one day: commands at once take turns, a day open at the desk is
    refused unless forced."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tressil-writers-")
        r = run("import", DAY, "--data-dir", os.path.join(self.tmp, "data"))
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.day = r.stdout.decode().strip()
        self.lock = self.day + ".verrou"

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def notes(self):
        r = run("dump", self.day)
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        return [m["boite"]["note"] for m in json.loads(r.stdout.decode("utf-8"))["matches"]["list"]]

    def test_fifty_pairs_at_once_lose_nothing(self):
        for pair in range(50):
            # Both read the same day at once; each changes a match of its own.
            procs = [subprocess.Popen([CLI, "desk", self.day, "note", str(m), f"pair {pair} m{m}"],
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                     for m in (0, 1)]
            for p in procs:
                out, err = p.communicate(timeout=60)
                self.assertEqual(p.returncode, 0, err.decode())
            notes = self.notes()
            self.assertEqual(notes[:2], [f"pair {pair} m0", f"pair {pair} m1"], f"pair {pair}")

    def test_a_day_open_at_the_desk_is_refused_unless_forced(self):
        host = socket.gethostname()
        # A live process of this host holds it: this test's own.
        with open(self.lock, "w") as f:
            f.write(f"{host}\n{os.getpid()}\n")
        before = read_bytes(self.day)
        r = run("desk", self.day, "note", "0", "x")
        self.assertEqual(r.returncode, 1)
        self.assertIn(f"le planning est ouvert à la table {host} (processus {os.getpid()})",
                      r.stderr.decode("utf-8"))
        self.assertEqual(read_bytes(self.day), before)
        r = run("import", DAY, "--data-dir", os.path.join(self.tmp, "data"))
        self.assertEqual(r.returncode, 1)
        self.assertIn("le planning est ouvert à la table", r.stderr.decode("utf-8"))
        self.assertEqual(read_bytes(self.day), before)

        r = run("desk", self.day, "--force", "note", "0", "forced")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertEqual(self.notes()[0], "forced")
        self.assertTrue(os.path.exists(self.lock))  # the desk's, left alone

        # A lock left by a process gone from this host is stale.
        gone = subprocess.Popen(["true"])
        gone.wait()
        with open(self.lock, "w") as f:
            f.write(f"{host}\n{gone.pid}\n")
        r = run("desk", self.day, "note", "0", "stale")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertEqual(self.notes()[0], "stale")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
