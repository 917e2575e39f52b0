#!/usr/bin/env bash
# Runs a command on a session bus of its own with GNOME Keyring unlocked in a throwaway home,
# so that what the desk keeps in the desktop's secret store is kept in a real one.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" TRESSIL_TEST_KEYRING=1
unset XDG_RUNTIME_DIR
exec dbus-run-session -- bash -c '
  printf "trousseau-de-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' keyring "$@"
