#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, skipping those present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-documentation-tools qt6-qpa-plugins
  libgl1-mesa-dev libcups2-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  python3 python3-aiosmtpd
  fonts-liberation xvfb xauth
  # The start benchmark: its stopwatch listens to the X server, xwininfo finds the title.
  libxcb1-dev x11-utils
  at-spi2-core python3-pyatspi dbus
  libmicrohttpd-dev zlib1g-dev libqrencode-dev chromium chromium-driver python3-selenium
  libcurl4-openssl-dev nginx-light libnginx-mod-nchan
  libxml2-utils libxml2-dev desktop-file-utils appstream qt6-translations-l10n
  # The spoken call; Debian's TextToSpeech CMake package asks for QmlIntegration, from declarative.
  qt6-speech-dev qt6-speech-flite-plugin qt6-declarative-dev
)
# Installed without what Debian recommends alongside them: the printing tests need the PDF
# tools, a QR code reader (the poster) and a CUPS scheduler they start themselves, not a
# desktop print stack; the publishing key's test a keyring daemon it starts itself, not a
# desktop.
bare_packages=(
  poppler-utils zbar-tools cups-daemon cups-client
  libsecret-1-dev gnome-keyring libsecret-tools
)
missing_of() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_bare < <(missing_of "${bare_packages[@]}")
[ ${#missing[@]} -eq 0 ] && [ ${#missing_bare[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]} ${missing_bare[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get install -y -qq "${missing[@]}"
fi
if [ ${#missing_bare[@]} -gt 0 ]; then
  $SUDO apt-get install -y -qq --no-install-recommends "${missing_bare[@]}"
fi
