#!/usr/bin/env python3
"""Command-line manners of tressil-cli and tressil: --help and --version print and exit 0,
a wrong option exits 2 with the usage, a verb's --help runs nothing."""
import os
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv[1]
GUI = sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] else None


def run(*args, env=None):
    return subprocess.run(list(args), capture_output=True, timeout=30, env=env)


def verbs():
    """The verbs the usage lists, read from the usage itself."""
    out = run(CLI, "--help").stdout.decode()
    names = []
    for line in out.splitlines():
        if line.startswith("  ") and not line.startswith("   "):
            names.append(line.split()[0])
    return names


class Cli(unittest.TestCase):
    def test_help_and_version(self):
        for flag in ("--help", "-h"):
            r = run(CLI, flag)
            self.assertEqual(r.returncode, 0, flag)
            self.assertIn("usage : tressil-cli", r.stdout.decode())
            self.assertEqual(r.stderr, b"")
        r = run(CLI, "--version")
        self.assertEqual(r.returncode, 0)
        self.assertRegex(r.stdout.decode(), r"^tressil-cli \d+\.\d+\.\d+\n$")

    def test_every_verb_answers_help_without_running(self):
        names = verbs()
        self.assertIn("dump", names)
        self.assertIn("import", names)
        with tempfile.TemporaryDirectory() as tmp:
            for verb in names:
                # With arguments that would otherwise make it do something.
                r = run(CLI, verb, "--help", os.path.join(tmp, "x.pgx"), "--data-dir", tmp)
                self.assertEqual(r.returncode, 0, verb)
                self.assertTrue(r.stdout.decode().startswith("usage : tressil-cli " + verb),
                                r.stdout.decode())
            self.assertEqual(os.listdir(tmp), [])

    def test_wrong_options_exit_2_with_the_usage(self):
        for args in (["--bogus"], ["-x"], ["import", "day.pgx", "--bogus"],
                     ["dump", "--force", "day.pgx"], ["send", "a.tsl", "--too", "x@y"]):
            r = run(CLI, *args)
            self.assertEqual(r.returncode, 2, args)
            self.assertIn("option inconnue", r.stderr.decode(), args)
            self.assertIn("usage : tressil-cli", r.stderr.decode(), args)
            self.assertEqual(r.stdout, b"", args)
        # A value that looks like an option is the option's value, not an option.
        r = run(CLI, "import", "absent.pgx", "--data-dir", "-d")
        self.assertEqual(r.returncode, 1)


@unittest.skipUnless(GUI, "the program is not built")
class Program(unittest.TestCase):
    def env(self):
        # No display at all: --help and --version must not need one.
        e = dict(os.environ)
        e.pop("DISPLAY", None)
        e.pop("WAYLAND_DISPLAY", None)
        e.pop("QT_QPA_PLATFORM", None)
        return e

    def test_help_and_version_without_a_display(self):
        r = run(GUI, "--help", env=self.env())
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        out = r.stdout.decode()
        self.assertIn("usage : tressil", out)
        for option in ("--data-dir", "--demo"):
            self.assertIn(option, out)
        r = run(GUI, "--version", env=self.env())
        self.assertEqual(r.returncode, 0)
        self.assertRegex(r.stdout.decode(), r"^tressil \d+\.\d+\.\d+\n$")

    def test_unknown_option_exits_2(self):
        for args in (["--bogus"], ["--data-dir"], ["x.tsl", "--nope"]):
            r = run(GUI, *args, env=self.env())
            self.assertEqual(r.returncode, 2, args)
            self.assertIn("usage : tressil", r.stderr.decode(), args)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
