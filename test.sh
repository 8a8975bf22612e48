#!/usr/bin/env bash
# Install what is missing, build, and run every test headless: the normal build,
# the sanitizer build, and the end-to-end check of the real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen

scripts/setup.sh alles build
(cd build && ctest --output-on-failure -j2)

scripts/setup.sh alles build-asan -DPHASEN_SANITIZE=ON
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 \
   LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp":print_suppressions=0 \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
   ctest --output-on-failure -j2)

tests/ende_zu_ende.sh build/phasenlauf
tests/bildschirmleser.sh build/phasenlauf
tests/fensterverwalter.sh build/phasenlauf openbox
tests/fensterverwalter.sh build/phasenlauf xfwm4
tests/export.sh build/phasenlauf
tests/speicherdialog.sh build/phasenlauf build/tests/locale
tests/paket.sh build-paket
