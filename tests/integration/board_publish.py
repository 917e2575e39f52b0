#!/usr/bin/env python3
"""The court board published beyond the club: the real nginx with nchan, run from
docs/deploy/'s site by scripts/board-server-local.sh on loopback, fed by
`tressil-cli board --publish`. A real event-stream client (and chromium when present) sees a
desk change within 2 s; nginx stopped and started again holds the whole board again within
the retry delay; a wrong key is refused and said once; nothing private is ever published.

usage: board_publish.py TRESSIL_CLI DEMO.pgx SERVER_SCRIPT"""
import http.client
import json
import os
import queue
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from board_serve import NO_BROWSER, NO_BROWSER_REASON, cli_runner, headless_chromium, stop

CLI, DEMO, SERVER_SCRIPT = sys.argv[1:4]
NGINX = shutil.which("nginx") or "/usr/sbin/nginx"
NCHAN = "/usr/lib/nginx/modules/ngx_nchan_module.so"
KEY = "cle-du-club-7f3a9c"
run = cli_runner(CLI)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def get(port, path, headers=None):
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=5)
    try:
        c.request("GET", path, headers=headers or {})
        r = c.getresponse()
        return r.status, dict(r.getheaders()), r.read()
    finally:
        c.close()


class Lines:
    """A child's stderr, line by line, kept for counting."""

    def __init__(self, process):
        self.all = []
        self.queue = queue.Queue()
        threading.Thread(target=self._read, args=(process,), daemon=True).start()

    def _read(self, process):
        for raw in process.stderr:
            line = raw.decode("utf-8", "replace")
            self.all.append(line)
            self.queue.put(line)

    def wait_for(self, text, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                line = self.queue.get(timeout=max(0.01, end - time.monotonic()))
            except queue.Empty:
                break
            if text in line:
                return line
        raise AssertionError(f"not said within {seconds} s: {text!r} ({self.all})")

    def count(self, text):
        return sum(text in line for line in self.all)


class EventStream:
    """A plain event-stream client, as a browser's EventSource: each `board` event's data
    with the time it came, reconnecting when the server goes."""

    def __init__(self, port):
        self.port = port
        self.events = queue.Queue()
        self.closed = False
        threading.Thread(target=self._run, daemon=True).start()

    def _run(self):
        while not self.closed:
            try:
                c = http.client.HTTPConnection("127.0.0.1", self.port, timeout=60)
                c.request("GET", "/events", headers={"Accept": "text/event-stream"})
                r = c.getresponse()
                name, data = "", []
                while not self.closed:
                    line = r.fp.readline()
                    if not line:
                        break
                    line = line.decode("utf-8").rstrip("\r\n")
                    if line.startswith("event:"):
                        name = line[6:].strip()
                    elif line.startswith("data:"):
                        data.append(line[5:].lstrip(" ") if line[5:6] == " " else line[5:])
                    elif line == "":
                        if data and name == "board":
                            self.events.put((time.monotonic(), "\n".join(data)))
                        name, data = "", []
                c.close()
            except OSError:
                pass
            time.sleep(0.2)

    def next_board(self, seconds, accept):
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                raise AssertionError(f"no such event within {seconds} s")
            try:
                at, data = self.events.get(timeout=left)
            except queue.Empty:
                continue
            board = json.loads(data)
            if accept(board):
                return at, board, data


def courts_of(board):
    return json.dumps(board["courts"], sort_keys=True)


@unittest.skipIf(not os.path.exists(NGINX) or not os.path.exists(NCHAN),
                 "nginx-light and libnginx-mod-nchan missing (scripts/deps.sh)")
class BoardPublishedToNginx(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tressil-board-publish-")
        cls.day = run("import", DEMO, "--data-dir", os.path.join(cls.tmp, "data")).strip()
        cls.key_file = os.path.join(cls.tmp, "key")
        with open(cls.key_file, "w") as f:
            f.write(KEY + "\n")
        cls.port = free_port()
        cls.url = f"http://127.0.0.1:{cls.port}/"
        cls.server = None
        cls.start_server()
        cls.publisher = subprocess.Popen(
            [CLI, "board", cls.day, "--publish", cls.url, "--key-file", cls.key_file],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        cls.said = Lines(cls.publisher)
        day = json.loads(run("dump", cls.day))
        cls.matches = day["matches"]["list"]
        cls.at = day["tournoi"]["date"].split()[-1] + " 10:30"
        cls.private = cls.private_texts(day)

    @classmethod
    def tearDownClass(cls):
        stop(cls.publisher)
        cls.stop_server()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    @classmethod
    def start_server(cls):
        # A process group of its own: nginx goes with the script.
        cls.server = subprocess.Popen([SERVER_SCRIPT, str(cls.port), cls.key_file],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                      start_new_session=True)
        cls.server_said = Lines(cls.server)
        end = time.monotonic() + 10
        while time.monotonic() < end:
            try:
                get(cls.port, "/board.json")
                return
            except OSError:
                time.sleep(0.05)
        raise AssertionError("nginx did not start: " + "".join(cls.server_said.all))

    @classmethod
    def stop_server(cls):
        if cls.server and cls.server.poll() is None:
            os.killpg(cls.server.pid, signal.SIGTERM)
            try:
                cls.server.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(cls.server.pid, signal.SIGKILL)
                cls.server.wait()
        # The port free again before the next start.
        end = time.monotonic() + 10
        while time.monotonic() < end:
            try:
                get(cls.port, "/board.json")
                time.sleep(0.05)
            except OSError:
                return

    @staticmethod
    def private_texts(day):
        texts = set()
        for j in day["joueurs"]:
            for field in ("licence", "telephone1", "telephone2", "adresse1", "adresse2",
                          "dateNais", "email", "commentaire"):
                if len(j.get(field, "")) >= 5:
                    texts.add(j[field])
        for m in day["matches"]["list"]:
            if len(m["boite"].get("note", "")) >= 5:
                texts.add(m["boite"]["note"])
        return texts

    def playable(self, skip=()):
        return next(i for i, m in enumerate(self.matches)
                    if i not in skip and m["iJoueur1"] != -1 and m["iJoueur2"] != -1
                    and not m["heureLancement"] and m["boite"]["vainqueur"] == -1
                    and not m["boite"]["score"] and not m["bReporte"])

    def launch(self, index):
        for side in ("1", "2"):
            run("desk", self.day, "--at", self.at, "arrive", str(index), side)
        run("desk", self.day, "--at", self.at, "launch", str(index))

    def on_court(self, board, index):
        key = self.matches[index]["cle"]  # the board names a match by its key
        return any(m.get("id") == key for c in board["courts"] for m in c.get("enCours", [])
                   if isinstance(m, dict))

    def published(self):
        status, headers, body = get(self.port, "/board.json")
        return status, headers, body

    def wait_whole(self, seconds):
        """Until the server holds the day's board, as `board --json` draws it, in full."""
        want = courts_of(json.loads(run("board", self.day, "--json")))
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            status, _, body = self.published()
            page = get(self.port, "/")[2]
            stream = EventStream(self.port)
            try:
                _, event, _ = stream.next_board(1, lambda b: True)
            except AssertionError:
                event = None
            finally:
                stream.closed = True
            if (status == 200 and courts_of(json.loads(body)) == want and event
                    and courts_of(event) == want and b'id="board"' in page):
                return time.monotonic()
            time.sleep(0.2)
        self.fail(f"the board not whole on the server within {seconds} s: {status}, "
                  f"event {event is not None}, {''.join(self.said.all)}")

    def scan(self, *texts):
        for text in texts:
            for private in self.private:
                self.assertNotIn(private, text, "private field published")

    def test_1_published_live_with_etag_and_nothing_private(self):
        self.said.wait_for("Publié", 10)
        status, headers, body = self.published()
        self.assertEqual(status, 200)
        etag = headers.get("ETag")
        self.assertTrue(etag)
        status, _, _ = get(self.port, "/board.json", {"If-None-Match": etag})
        self.assertEqual(status, 304)
        status, headers, gz = get(self.port, "/board.json", {"Accept-Encoding": "gzip"})
        self.assertEqual(headers.get("Content-Encoding"), "gzip")
        self.assertLess(len(gz), len(body))

        stream = EventStream(self.port)
        _, first, _ = stream.next_board(5, lambda b: True)
        index = self.playable()
        self.assertFalse(self.on_court(first, index))
        self.launch(index)
        changed = time.monotonic()
        at, board, data = stream.next_board(5, lambda b: self.on_court(b, index))
        stream.closed = True
        self.assertLess(at - changed, 2, "a desk change on the public stream within 2 s")

        page = get(self.port, "/")[2].decode("utf-8")
        self.assertIn('id="board"', page)
        body = self.published()[2].decode("utf-8")
        self.assertTrue(self.on_court(json.loads(body), index))
        self.assertGreater(len(self.private), 50)
        self.scan(page, body, data)

    def test_2_server_restarted_gets_the_whole_board_again(self):
        self.said.wait_for("Publié", 10)
        # Stopped and started again with nothing changed: found empty, sent again.
        self.stop_server()
        self.start_server()
        self.assertEqual(self.published()[0], 503, "a new server starts empty")
        restarted = time.monotonic()
        self.assertLess(self.wait_whole(12) - restarted, 12)

        # A change while it is down: unreachable, said once, then whole again once back. The
        # first stop may have been said already (an idle check can fall into it): count from here.
        earlier = self.said.count("serveur injoignable")
        self.stop_server()
        down = time.monotonic()
        index = self.playable(skip={i for i, _ in enumerate(self.matches)
                                    if self.on_court(json.loads(run("board", self.day,
                                                                    "--json")), i)})
        self.launch(index)
        end = time.monotonic() + 5
        while self.said.count("serveur injoignable") == earlier and time.monotonic() < end:
            time.sleep(0.05)
        time.sleep(3.5)  # several retries
        self.assertEqual(self.said.count("serveur injoignable") - earlier, 1, "said once")
        self.start_server()
        back = time.monotonic()
        # The retries double from 1 s (1, 3, 7, 15 s after the first failure): the one due
        # comes at most as long after the return as the server was away, and a second more.
        within = (back - down) + 1 + 2  # and a loaded machine's slack
        self.assertLess(self.wait_whole(within) - back, within)
        self.assertIsNone(self.publisher.poll())

    def test_3_wrong_key_refused_and_said_once(self):
        bad = os.path.join(self.tmp, "bad-key")
        with open(bad, "w") as f:
            f.write("pas-la-bonne-cle\n")
        before = self.published()[2]
        p = subprocess.Popen([CLI, "board", self.day, "--publish", self.url, "--key-file", bad],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        said = Lines(p)
        try:
            said.wait_for("clé refusée", 5)
            time.sleep(3.5)  # retried at 1 and 2 s
            self.assertEqual(said.count("clé refusée"), 1, said.all)
            self.assertEqual(said.count("Publié"), 0)
        finally:
            stop(p)
        # Nothing published with a wrong key: the board is as it was, or a version the desk's
        # own publisher says it sent (it may still send what changed during the last outage).
        after = self.published()[2]
        if after != before:
            version = json.loads(after)["version"]
            self.assertIn(f"(version {version})", "".join(self.said.all),
                          "nothing published with a wrong key")
        # Nor without any key, on any publishing address.
        for method, path in (("POST", "/publish/events"), ("PUT", "/publish/board.json"),
                             ("PUT", "/publish/index.html"), ("GET", "/publish/events"),
                             ("PUT", "/publish/other.html")):
            c = http.client.HTTPConnection("127.0.0.1", self.port, timeout=5)
            c.request(method, path, body=b"{}" if method != "GET" else None)
            self.assertEqual(c.getresponse().status, 403, (method, path))
            c.close()

    @unittest.skipIf(not shutil.which("openssl"), "openssl missing")
    def test_5_a_certificate_that_fails_is_refused_with_its_reason(self):
        import ssl
        cert, key = (os.path.join(self.tmp, n) for n in ("cert.pem", "key.pem"))
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days",
                        "1", "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert],
                       capture_output=True, check=True, timeout=60)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(8)
        port = listener.getsockname()[1]
        handshakes = []

        def serve():
            while True:
                try:
                    conn, _ = listener.accept()
                except OSError:
                    return
                try:
                    with context.wrap_socket(conn, server_side=True) as tls:
                        handshakes.append(tls.recv(100))
                except (OSError, ssl.SSLError):
                    handshakes.append(None)  # the client left at the handshake

        threading.Thread(target=serve, daemon=True).start()
        p = subprocess.Popen([CLI, "board", self.day, "--publish", f"https://127.0.0.1:{port}/",
                              "--key-file", self.key_file],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        said = Lines(p)
        try:
            line = said.wait_for("certificat refusé", 5)
            self.assertRegex(line, r"certificat refusé : .*(certificate|certificat)")
            time.sleep(1.5)
            self.assertEqual(said.count("certificat refusé"), 1)
        finally:
            stop(p)
            listener.close()
        self.assertTrue(handshakes)
        self.assertFalse(any(handshakes), "nothing sent over an unverified connection")

    @unittest.skipIf(NO_BROWSER, NO_BROWSER_REASON)
    def test_4_chromium_shows_the_published_page_live(self):
        if not self.said.count("Publié"):
            self.said.wait_for("Publié", 10)
        d = headless_chromium()
        try:
            d.get(self.url)
            d.execute_script("window.notReloaded = true")
            board = json.loads(run("board", self.day, "--json"))
            busy = {i for i in range(len(self.matches)) if self.on_court(board, i)}
            index = self.playable(skip=busy)
            self.launch(index)
            start = time.monotonic()
            selector = '#courts .now .match[data-id="%s"]' % self.matches[index]["cle"]
            while time.monotonic() - start < 5:
                if d.execute_script("return !!document.querySelector(arguments[0])", selector):
                    break
                time.sleep(0.05)
            self.assertLess(time.monotonic() - start, 2, "the launch shown within 2 s")
            self.assertTrue(d.execute_script("return window.notReloaded === true"))
        finally:
            d.quit()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
