#!/usr/bin/env bash
# Builds the web page with Debian's emscripten into BUILD_DIR/seite, installing what is
# missing: emscripten, and for its tests Node, Chromium and the driver from npm (which
# downloads no browser: it drives Debian's).
# Usage: scripts/seite_bauen.sh BUILD_DIR [DESKTOP_PROGRAM]   (the program, for the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
build=$1; desktop=${2:-}

liste=(emscripten nodejs)
[ -n "$desktop" ] && liste+=(chromium imagemagick)
command -v npm >/dev/null || liste+=(npm)
pakete "${liste[@]}"

# Debian's emscripten runs its own tools on Node, which finds their modules only here.
export NODE_PATH=/usr/share/nodejs
if [ -n "$desktop" ]; then
  (cd tests/web && npm ci --no-audit --no-fund --silent)
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPHASEN_TESTS=ON \
    -DPHASEN_DESKTOP="$(realpath "$desktop")" >/dev/null
  cmake --build "$build" -j"$(nproc)"
else
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPHASEN_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target phasenlauf_web seite_einzeln seite_offline
fi
