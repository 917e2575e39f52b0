#!/usr/bin/env python3
"""Sends planning attachments through the mail worker to a real SMTP server (aiosmtpd on
127.0.0.1, a free port) and reads what arrived with Python's standard email parser.

Usage: mail_peer.py PATH/TO/mail_send_tool
"""
import email
import email.policy
import os
import re
import socket
import subprocess
import sys
import tempfile

try:
    from aiosmtpd.controller import Controller
except ImportError:
    sys.exit("python3-aiosmtpd is needed for this test (" + sys.executable + ")")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from smtp_recorder import REFUSED, Recorder, free_port  # noqa: E402

SENDER = "secretariat@tc-saint-eloi.fr"
REFEREE = "juge.arbitre@ligue.fr"


def exchange_file():
    """An exchange file as the program writes them: Windows-1252, CR LF, a size that is no
    multiple of 3 and spans many base64 lines."""
    lines = ['<?xml version="1.0" encoding="ISO-8859-1"?>', "<planning>",
             "  <club>TC Saint-Éloi</club>", "  <date>Samedi 21/08/2010</date>"]
    for i in range(40):
        lines.append(f"  <joueur><nom>Lefèvre {i}</nom><montant>12,50</montant></joueur>")
    lines.append(".ligne qui commence par un point")
    lines.append("</planning>")
    data = ("\r\n".join(lines) + "\r\n").encode("cp1252") + bytes(range(256))
    if len(data) % 3 == 0:
        data += b"x"
    return data


failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def run_tool(tool, port, workdir, to, title, label, exchange):
    folder = os.path.join(workdir, "Planning")
    os.makedirs(folder, exist_ok=True)
    source = os.path.join(workdir, "TSL-PLD.pgx")
    with open(source, "wb") as f:
        f.write(exchange)
    args = [tool, "--server", f"127.0.0.1:{port}", "--from", SENDER, "--to", to,
            "--file", source, "--folder", folder, "--file-date", "Samedi 21_08_2010",
            "--title", title, "--label", label]
    done = subprocess.run(args, capture_output=True, timeout=60)
    out = done.stdout.decode("utf-8", "replace")
    print(out)
    if done.stderr:
        print(done.stderr.decode("utf-8", "replace"))
    check(os.listdir(folder) == [], "the temporary attachment is deleted after the send")
    return done.returncode, out


def check_message(envelope, title, label, exchange):
    check(envelope.mail_from == SENDER, "envelope sender")
    check(envelope.rcpt_tos == [REFEREE], "envelope recipient")
    raw = envelope.original_content
    check(all(b < 128 for b in raw), "the message is 7-bit, as HELO promises no more")
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    check(not msg.defects, f"no parser defects ({msg.defects})")
    sender = msg["From"].addresses[0]
    check(sender.display_name == "Tressil" and sender.addr_spec == SENDER, "From")
    to = msg["To"].addresses
    check(len(to) == 1 and to[0].display_name == "Juge Arbitre" and to[0].addr_spec == REFEREE,
          "To")
    check(msg["Subject"] == title, f"Subject reads {msg['Subject']!r}")
    check(msg["Date"].datetime is not None, "Date parses")
    check(msg.get_content_type() == "multipart/mixed", "multipart")

    text = msg.get_body(preferencelist=("plain",))
    check(text is not None and text.get_content_charset() == "utf-8", "text part in UTF-8")
    body = text.get_content() if text is not None else ""
    # Line ends stay as they travelled (CR LF).
    check(re.fullmatch(re.escape(title) + r"  \d\d:\d\d:\d\d\r?\n" + re.escape(label) +
                       r"(\r?\n)?", body) is not None, f"body reads {body!r}")

    attachments = list(msg.iter_attachments())
    check(len(attachments) == 1, "one attachment")
    if attachments:
        part = attachments[0]
        check(part.get_filename() == "TSL Samedi 21_08_2010.pgx",
              f"attachment file name is whole: {part.get_filename()!r}")
        check(part.get_param("name") == "TSL Samedi 21_08_2010.pgx", "attachment name is whole")
        check(part.get_content_type() == "application/octet-stream", "attachment type")
        check(part.get_payload(decode=True) == exchange,
              "attachment bytes equal the exchange file")


def main():
    tool = sys.argv[1]
    recorder = Recorder()
    port = free_port()
    controller = Controller(recorder, hostname="127.0.0.1", port=port)
    controller.start()
    try:
        exchange = exchange_file()
        with tempfile.TemporaryDirectory() as workdir:
            # 1. The day sent to the referee, with an accented club name.
            title = "Planning du Samedi 21/08/2010 - TC Saint-Éloi"
            label = "Open d'été - TC Saint-Éloi"
            rc, out = run_tool(tool, port, workdir, REFEREE, title, label, exchange)
            check(rc == 0, "the send succeeds")
            check(f"a été correctement envoyé en pièce jointe à <{REFEREE}>" in out,
                  "success message")
            check(len(recorder.envelopes) == 1, "one message delivered")
            if recorder.envelopes:
                check_message(recorder.envelopes[0], title, label, exchange)

            # 2. A subject long enough to be folded over several encoded-words.
            recorder.envelopes.clear()
            title = "Planning du Samedi 21/08/2010 - " + "Championnat d'été de Saint-Éloi " * 6
            title = title.strip()
            rc, out = run_tool(tool, port, workdir, REFEREE, title, label, exchange)
            check(rc == 0, "the send with a long subject succeeds")
            if recorder.envelopes:
                check_message(recorder.envelopes[0], title, label, exchange)

            # 3. The server refuses the recipient: error message, reply in the log.
            recorder.envelopes.clear()
            rc, out = run_tool(tool, port, workdir, REFUSED, "Planning", label, exchange)
            check(rc == 1, "a refused recipient fails the send")
            check("550 5.1.1 No such user here" in out, "the server's reply is in the log")
            check(f"Adresse du destinataire <{REFUSED}> ou de l'expéditeur <{SENDER}> erronée"
                  in out, "error message names both addresses")
            check(not recorder.envelopes, "nothing delivered")
    finally:
        controller.stop()
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
