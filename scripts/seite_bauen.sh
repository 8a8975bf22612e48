#!/usr/bin/env bash
# Builds the web page with Debian's emscripten into BUILD_DIR/seite, installing what is
# missing: emscripten, and for its tests Node, Chromium and the driver from npm (which
# downloads no browser: it drives Debian's).
# Usage: scripts/seite_bauen.sh BUILD_DIR [DESKTOP_PROGRAM]   (the program, for the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1; desktop=${2:-}

pakete=(emscripten nodejs)
[ -n "$desktop" ] && pakete+=(chromium imagemagick)
command -v npm >/dev/null || pakete+=(npm)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

# Debian's emscripten runs its own tools on Node, which finds their modules only here.
export NODE_PATH=/usr/share/nodejs
if [ -n "$desktop" ]; then
  (cd tests/web && npm ci --no-audit --no-fund --silent)
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPHASEN_TESTS=ON \
    -DPHASEN_DESKTOP="$(realpath "$desktop")" >/dev/null
  cmake --build "$build" -j"$(nproc)"
else
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPHASEN_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target phasenlauf_web seite_einzeln
fi
