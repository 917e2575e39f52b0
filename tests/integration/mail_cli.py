#!/usr/bin/env python3
"""tressil-cli send on the demo day, against a real SMTP server (aiosmtpd on 127.0.0.1, a
free port); what arrived is read back with Python's standard email parser and the
attachment compared with the exchange file tressil-cli export writes.

Usage: mail_cli.py PATH/TO/tressil-cli PATH/TO/PLD-TSL.pgx
"""
import email
import email.policy
import glob
import json
import os
import socket
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

try:
    from aiosmtpd.controller import Controller
except ImportError:
    sys.exit("python3-aiosmtpd is needed for this test (" + sys.executable + ")")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from smtp_recorder import REFUSED, Recorder, free_port  # noqa: E402

CLI = sys.argv[1]
DEMO = sys.argv[2]

SENDER = "secretariat@tc-saint-remy.fr"
REFEREE = "juge.arbitre@ligue.fr"


def run(*args):
    done = subprocess.run([CLI, *args], capture_output=True, timeout=60)
    return (done.returncode, done.stdout.decode("utf-8", "replace"),
            done.stderr.decode("utf-8", "replace"))


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def settings_path(data_dir):
    return os.path.join(data_dir, "Tressil.xml")


def stored_mail_settings(data_dir):
    root = ET.parse(settings_path(data_dir)).getroot()
    section = root.find("messagerie")
    if section is None:
        return {}
    return {leaf.tag: (leaf.text or "") for leaf in section}


def write_mail_settings(data_dir, server, sender):
    # The settings file as the program writes it: one item per line.
    lines = ['<?xml version="1.0" encoding="ISO-8859-1"?>', '<options version="1.0.0">',
             "  <messagerie>", f"    <serveur>{server}</serveur>",
             f"    <expediteur>{sender}</expediteur>", "  </messagerie>", "</options>"]
    with open(settings_path(data_dir), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def attachments_left(data_dir):
    return glob.glob(os.path.join(data_dir, "Planning", "TSL *.pgx"))


class SendTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.recorder = Recorder()
        cls.port = free_port()
        cls.controller = Controller(cls.recorder, hostname="127.0.0.1", port=cls.port)
        cls.controller.start()
        cls.tmp = tempfile.TemporaryDirectory()
        cls.data = os.path.join(cls.tmp.name, "data")
        rc, out, err = run("import", DEMO, "--data-dir", cls.data)
        assert rc == 0, err
        cls.archive = out.strip()
        assert os.path.isfile(cls.archive), cls.archive
        rc, out, err = run("dump", cls.archive)
        assert rc == 0, err
        cls.tournoi = json.loads(out)["tournoi"]
        # The exchange file the program writes for this day.
        cls.exported = os.path.join(cls.tmp.name, "export.pgx")
        rc, out, err = run("export", cls.archive, cls.exported)
        assert rc == 0, err

    @classmethod
    def tearDownClass(cls):
        cls.controller.stop()
        cls.tmp.cleanup()

    def setUp(self):
        self.recorder.envelopes.clear()

    def server(self):
        return f"127.0.0.1:{self.port}"

    def check_message(self, envelope, sender, recipient):
        self.assertEqual(envelope.mail_from, sender)
        self.assertEqual(envelope.rcpt_tos, [recipient])
        msg = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        self.assertEqual(msg.defects, [])
        frm = msg["From"].addresses
        self.assertEqual([(a.display_name, a.addr_spec) for a in frm], [("Tressil", sender)])
        to = msg["To"].addresses
        self.assertEqual([(a.display_name, a.addr_spec) for a in to],
                         [("Juge Arbitre", recipient)])
        date = self.tournoi["date"]
        self.assertEqual(msg["Subject"], "Planning du " + date)

        body = msg.get_body(preferencelist=("plain",)).get_content()
        label = self.tournoi["nom"] + " - " + self.tournoi["clubNom"]
        self.assertIn(label, body)  # accented names arrive whole

        attachments = list(msg.iter_attachments())
        self.assertEqual(len(attachments), 1)
        part = attachments[0]
        name = "TSL " + date.replace("/", "_").replace(".", "-") + ".pgx"
        self.assertEqual(part.get_filename(), name)
        self.assertEqual(part.get_payload(decode=True), read_bytes(self.exported))

    def test_send_with_options_then_with_the_stored_settings(self):
        rc, out, err = run("send", self.archive, "--to", REFEREE, "--server", self.server(),
                           "--from", SENDER, "--data-dir", self.data)
        self.assertEqual(rc, 0, out + err)
        self.assertEqual(len(self.recorder.envelopes), 1)
        self.check_message(self.recorder.envelopes[0], SENDER, REFEREE)
        # The progress log in order; the line of the messages list comes as it is posted.
        sent = f"Le planning a été correctement envoyé en pièce jointe à <{REFEREE}>"
        lines = out.splitlines()
        self.assertIn(sent, lines)
        self.assertEqual([line for line in lines if line != sent],
                         [f"Connexion au serveur de courrier {self.server()}...", "OK",
                          "Envoi du message ...", "OK", "Deconnexion ..."])
        self.assertEqual(attachments_left(self.data), [])
        # The recipient is kept; the options given for this send are not.
        stored = stored_mail_settings(self.data)
        self.assertEqual(stored.get("destinataire"), REFEREE)
        self.assertEqual(stored.get("serveur", ""), "")
        self.assertEqual(stored.get("expediteur", ""), "")

        # Server and sender from the settings of the data folder.
        other_sender = "desk@tc-saint-remy.fr"
        write_mail_settings(self.data, self.server(), other_sender)
        self.recorder.envelopes.clear()
        rc, out, err = run("send", self.archive, "--to", REFEREE, "--data-dir", self.data)
        self.assertEqual(rc, 0, out + err)
        self.assertEqual(len(self.recorder.envelopes), 1)
        self.check_message(self.recorder.envelopes[0], other_sender, REFEREE)
        self.assertEqual(stored_mail_settings(self.data),
                         {"serveur": self.server(), "expediteur": other_sender,
                          "destinataire": REFEREE})

    def test_refused_recipient_fails_and_keeps_the_last_address(self):
        data = os.path.join(self.tmp.name, "refused")
        os.makedirs(data, exist_ok=True)
        write_mail_settings(data, self.server(), SENDER)
        rc, out, err = run("send", self.archive, "--to", REFUSED, "--data-dir", data)
        self.assertEqual(rc, 1)
        self.assertEqual(self.recorder.envelopes, [])
        self.assertIn("550 5.1.1 No such user here", out)
        self.assertIn(f"Adresse du destinataire <{REFUSED}> ou de l'expéditeur <{SENDER}> "
                      "erronée", err)
        self.assertEqual(attachments_left(data), [])
        self.assertNotIn("destinataire", stored_mail_settings(data))

    def test_unreachable_server_and_missing_settings(self):
        data = os.path.join(self.tmp.name, "nothing")
        # Nobody listens on that port.
        closed = f"127.0.0.1:{free_port()}"
        rc, out, err = run("send", self.archive, "--to", REFEREE, "--server", closed,
                           "--from", SENDER, "--data-dir", data)
        self.assertEqual(rc, 1)
        self.assertIn(f"<{closed}> Connexion refusée", out)
        self.assertIn(f"<{closed}> Connexion au serveur de courrier impossible", err)
        self.assertEqual(attachments_left(data), [])
        self.assertFalse(os.path.exists(settings_path(data)))

        # No server anywhere: nothing is written, nothing is sent.
        rc, out, err = run("send", self.archive, "--to", REFEREE, "--from", SENDER,
                           "--data-dir", data)
        self.assertEqual(rc, 1)
        self.assertIn("Les paramètres de messagerie ne sont pas tous définis", err)
        self.assertEqual(attachments_left(data), [])
        self.assertEqual(self.recorder.envelopes, [])

    def test_bad_arguments(self):
        for args in (["send", self.archive], ["send", "--to", REFEREE],
                     ["send", os.path.join(self.tmp.name, "absent.tsl"), "--to", REFEREE,
                      "--server", self.server(), "--from", SENDER, "--data-dir", self.data]):
            rc, out, err = run(*args)
            self.assertEqual(rc, 1, args)
            self.assertTrue(err.startswith("tressil-cli: "), err)
        self.assertEqual(self.recorder.envelopes, [])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
