#!/usr/bin/env bash
# Install what is missing, build, and run every test: the normal build's (the core,
# the widgets offscreen, the real window under Xvfb, the package), the web page's, then
# the sanitizer build's. Every test is a ctest case: `ctest -N` lists them, `-L fenster` and `-L paket`
# pick the real window's and the package's.
set -euo pipefail
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen

scripts/setup.sh alles build
(cd build && ctest --output-on-failure -j2)

# The web page: the core's tests compiled to wasm under Node, and the page in Chromium
# against the exports of the program just built.
scripts/seite_bauen.sh build-web build/phasenlauf
(cd build-web && ctest --output-on-failure)

scripts/setup.sh alles build-asan -DPHASEN_SANITIZE=ON
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 \
   LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp":print_suppressions=0 \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
   ctest --output-on-failure -j2)
