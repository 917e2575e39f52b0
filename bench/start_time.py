#!/usr/bin/env python3
"""Start of the desk beside a bare Qt window, under a virtual display of its own.

usage: start_time.py BUILD_DIR [--runs N] [--big-day FILE.pgx] [--poll]

Times each start from exec until a viewable window carries the expected title (the day's
name for tressil), as the X server tells it to a stopwatch listening to its events
(build/bench/bench_window_watch; --poll asks xwininfo again and again instead, as the start
was first measured), for the empty desk and for the big day, in turns with the bare window
(build/bench/bench_bare_window) so that both see the same machine; prints the medians, their
ratio, and the shared libraries mapped at that moment (/proc/PID/maps), then again once the
desk has settled (what it opens right after its first paint).

The big day is the benchmarks' 2,000-match exchange file (bench/BigDay.h), imported with
tressil-cli; bench_core_model writes it to the temporary folder, or give it with --big-day.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_display():
    """A virtual display of our own, away from the low numbers other runs take."""
    for number in range(240, 400):
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return xvfb, f":{number}"
            if xvfb.poll() is not None:
                break
            time.sleep(0.05)
        xvfb.kill()
        xvfb.wait()
    sys.exit("Xvfb did not start")


def viewable(display, title):
    """True when a window of that exact title is mapped and viewable."""
    out = subprocess.run(["xwininfo", "-display", display, "-name", title],
                         capture_output=True, text=True)
    return out.returncode == 0 and "IsViewable" in out.stdout


def libraries(pid):
    paths = set()
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            fields = line.split()
            if len(fields) >= 6 and ".so" in os.path.basename(fields[5]):
                paths.add(fields[5])
    return len(paths)


def stop(process):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def one_start(command, env, display, title, watch, settle=0.0, poll=False):
    """Seconds until the window is viewable, libraries then, libraries after `settle`.

    With `poll`, xwininfo is asked again and again instead, as the start was first measured:
    each asking is a new process on the cores being measured, and times in its steps."""
    stopwatch = None
    if not poll:
        stopwatch = subprocess.Popen([watch, title, "60"], env=env, stdout=subprocess.PIPE,
                                     text=True)
        if stopwatch.stdout.readline().strip() != "ready":
            sys.exit(f"{watch} could not listen to {display}")
    errors = tempfile.TemporaryFile()
    begin = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=errors)

    def failed(state):
        errors.seek(0)
        sys.exit(f"{command[0]} {state} before its window {title!r} showed:\n"
                 f"{errors.read().decode(errors='replace')[-600:]}")

    try:
        if stopwatch:
            shown = stopwatch.stdout.readline().strip()
            stopwatch.wait()
            if not shown:
                failed("ended (%d)" % process.returncode if process.poll() is not None
                       else "showed no such window in 60 s")
            elapsed = float(shown) - begin
        else:
            while not viewable(display, title):
                if process.poll() is not None:
                    failed("ended (%d)" % process.returncode)
                if time.monotonic() - begin > 60:
                    failed("showed no such window in 60 s")
            elapsed = time.monotonic() - begin
        at_start = libraries(process.pid)
        settled = at_start
        if settle:
            time.sleep(settle)
            settled = libraries(process.pid)
        return elapsed, at_start, settled
    finally:
        if stopwatch and stopwatch.poll() is None:
            stopwatch.kill()
            stopwatch.wait()
        stop(process)


def named_windows(display):
    """Names of the viewable top-level windows (Qt's own helper windows left out)."""
    out = subprocess.run(["xwininfo", "-display", display, "-root", "-children"],
                         capture_output=True, text=True).stdout
    names = [line.split('"')[1] for line in out.splitlines() if line.count('"') >= 2]
    return [n for n in names if n and not n.startswith("Qt ") and viewable(display, n)]


def window_title(display, env, command):
    """The title tressil shows once its day is open: asked of a first start."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        deadline = time.time() + 60
        while not named_windows(display):
            if time.time() > deadline:
                sys.exit("tressil showed no window")
            time.sleep(0.05)
        time.sleep(2)  # the day's caption, whatever came first
        return named_windows(display)[0]
    finally:
        stop(process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", help="the build folder")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--poll", action="store_true",
                        help="ask xwininfo again and again, as the start was first measured")
    parser.add_argument("--big-day",
                        default=os.path.join(tempfile.gettempdir(), "tressil-bench-bigday.pgx"))
    args = parser.parse_args()
    tressil = os.path.join(args.build, "src", "tressil")
    bare = os.path.join(args.build, "bench", "bench_bare_window")
    cli = os.path.join(args.build, "src", "cli", "tressil-cli")
    watch = os.path.join(args.build, "bench", "bench_window_watch")
    # The stopwatch is built only where the xcb headers are; --poll does without it.
    for program in (tressil, bare, cli) + (() if args.poll else (watch,)):
        if not os.access(program, os.X_OK):
            sys.exit(f"missing: {program}")

    work = tempfile.mkdtemp(prefix="tressil-start-")
    xvfb, display = start_display()
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   XDG_DATA_HOME=os.path.join(work, "xdg-data"),
                   XDG_CONFIG_HOME=os.path.join(work, "xdg-config"),
                   XDG_CACHE_HOME=os.path.join(work, "xdg-cache"))
        env.pop("WAYLAND_DISPLAY", None)
        cases = [("empty desk", os.path.join(work, "empty"))]
        if os.path.isfile(args.big_day):
            big = os.path.join(work, "big")
            subprocess.run([cli, "import", args.big_day, "--data-dir", big],
                           check=True, stdout=subprocess.DEVNULL)
            cases.append(("the big day", big))
        else:
            print(f"no big day at {args.big_day}: run build/bench/bench_core_model once",
                  file=sys.stderr)

        print(f"{'start':<14}{'tressil':>10}{'bare':>10}{'ratio':>8}"
              f"{'libs':>7}{'bare libs':>11}{'settled':>9}")
        for name, data in cases:
            command = [tressil, "--data-dir", data]
            title = window_title(display, env, command)  # also the first start of the folder
            desk, bare_times = [], []
            libs = bare_libs = settled = 0
            for _ in range(args.runs):
                elapsed, libs, settled = one_start(command, env, display, title, watch, settle=1.0,
                                                    poll=args.poll)
                desk.append(elapsed)
                elapsed, bare_libs, _ = one_start([bare, title], env, display, title, watch,
                                                 poll=args.poll)
                bare_times.append(elapsed)
            d, b = statistics.median(desk), statistics.median(bare_times)
            print(f"{name:<14}{d:>9.3f}s{b:>9.3f}s{d / b:>7.2f}x"
                  f"{libs:>7}{bare_libs:>11}{settled:>9}")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
