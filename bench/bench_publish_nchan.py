#!/usr/bin/env python3
"""The board published beyond the club, at scale: N event streams (2,000 by default) on the
real nginx with nchan (scripts/board-server-local.sh on loopback), their connections spread
over the source addresses 127.0.0.2 to 127.0.0.9, all waiting for the board; then a desk
action on the stored day (`tressil-cli desk ... launch`) that `tressil-cli board --publish`
sends on. Prints how long after the action the first, median, 99th and last streams had the
change, and how many did not within 2 s. Run by hand:

  bench/bench_publish_nchan.py build/src/cli/tressil-cli res/demo/PLD-TSL.pgx [STREAMS]"""
import asyncio
import json
import os
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "scripts", "board-server-local.sh")
CLI, DEMO = sys.argv[1:3]
STREAMS = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
SOURCES = [f"127.0.0.{i}" for i in range(2, 10)]


def run(*args):
    return subprocess.run([CLI, *args], capture_output=True, timeout=60,
                          check=True).stdout.decode("utf-8")


def on_court(board, index):
    return any(m.get("id") == index for c in board["courts"] for m in c.get("enCours", []))


async def stream(port, source, index, got, ready):
    reader, writer = await asyncio.open_connection("127.0.0.1", port, local_addr=(source, 0),
                                                   limit=4 * 1024 * 1024)
    writer.write(b"GET /events HTTP/1.1\r\nHost: bench\r\nAccept: text/event-stream\r\n\r\n")
    await writer.drain()
    counted = False
    while True:
        line = await reader.readline()
        if not line:
            return
        if line.startswith(b"data:"):
            board = json.loads(line[5:])
            if not counted:
                counted = True
                ready.append(1)
            if on_court(board, index):
                got.append(time.monotonic())
                writer.close()
                return


async def main():
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    tmp = tempfile.mkdtemp(prefix="tressil-bench-publish-")
    key_file = os.path.join(tmp, "key")
    with open(key_file, "w") as f:
        f.write("cle-du-banc-d-essai\n")
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    server = subprocess.Popen([SCRIPT, str(port), key_file], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
    publisher = None
    try:
        day = run("import", DEMO, "--data-dir", os.path.join(tmp, "data")).strip()
        data = json.loads(run("dump", day))
        matches = data["matches"]["list"]
        index = next(i for i, m in enumerate(matches)
                     if m["iJoueur1"] != -1 and m["iJoueur2"] != -1 and not m["heureLancement"]
                     and m["boite"]["vainqueur"] == -1 and not m["boite"]["score"]
                     and not m["bReporte"])
        at = data["tournoi"]["date"].split()[-1] + " 10:30"
        time.sleep(1)
        publisher = subprocess.Popen(
            [CLI, "board", day, "--publish", f"http://127.0.0.1:{port}/", "--key-file", key_file],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        got, ready = [], []
        tasks = []
        for i in range(STREAMS):
            tasks.append(asyncio.create_task(
                stream(port, SOURCES[i % len(SOURCES)], index, got, ready)))
            if i % 100 == 99:
                await asyncio.sleep(0.05)
        end = time.monotonic() + 60
        while len(ready) < STREAMS and time.monotonic() < end:
            await asyncio.sleep(0.1)
        print(f"{len(ready)} of {STREAMS} streams hold the board")
        for side in ("1", "2"):
            run("desk", day, "--at", at, "arrive", str(index), side)
        # The launch is the desk action; the publisher sees the file change within 1 s.
        action = time.monotonic()
        await asyncio.get_running_loop().run_in_executor(
            None, run, "desk", day, "--at", at, "launch", str(index))
        end = action + 10
        while len(got) < STREAMS and time.monotonic() < end:
            await asyncio.sleep(0.02)
        delays = sorted(t - action for t in got)
        late = STREAMS - sum(d <= 2 for d in delays)
        if delays:
            print(f"change received by {len(delays)} streams: first {delays[0]:.3f} s, "
                  f"median {delays[len(delays) // 2]:.3f} s, "
                  f"99th {delays[int(len(delays) * 0.99) - 1]:.3f} s, last {delays[-1]:.3f} s")
        print(f"not within 2 s of the desk action: {late}")
        for t in tasks:
            t.cancel()
        return 0 if late == 0 else 1
    finally:
        if publisher:
            publisher.terminate()
            publisher.wait()
        os.killpg(server.pid, signal.SIGTERM)
        server.wait()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
