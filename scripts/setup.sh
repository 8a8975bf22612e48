#!/usr/bin/env bash
# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Usage: scripts/setup.sh programm|alles BUILD_DIR [extra cmake arguments]
#   programm: only what the window needs; alles: also the tests, their tools and the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
umfang=$1; build=$2; shift 2

# Qt's German translations: its own dialogs speak German like the rest of the program.
liste=(cmake g++ make qt6-base-dev qt6-base-private-dev libgl-dev libxcb1-dev fonts-dejavu-core qt6-translations-l10n)
if [ "$umfang" = alles ]; then
  # Tests: GoogleTest and the benchmark; Xvfb, two window managers and X tools for the
  # real window; a locale source for the comma locales; the validators and dpkg-dev for
  # the package; AT-SPI for the screen-reader view; an independent SVG renderer and the
  # clipboard's command line for the export; lintian and the MIME database for the package;
  # a dark desktop style, Adwaita-Dark, for the panel's colours.
  liste+=(libgtest-dev libbenchmark-dev xvfb x11-utils xdotool imagemagick openbox xfwm4 wmctrl
           locales desktop-file-utils appstream dpkg-dev at-spi2-core python3-pyatspi dbus-x11
           dbus-daemon dbus-bin librsvg2-bin xclip file lintian shared-mime-info adwaita-qt6)
fi
pakete "${liste[@]}"

if [ "$umfang" = alles ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPHASEN_TESTS=ON "$@" >/dev/null
  cmake --build "$build" -j"$(nproc)"
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPHASEN_TESTS=OFF "$@" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target phasenlauf
fi
