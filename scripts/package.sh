#!/usr/bin/env bash
# Builds the Debian package of Tressil with CPack: build/dist/tressil_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build
(cd build && cpack -G DEB)
ls build/dist/*.deb
