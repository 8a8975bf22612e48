#!/usr/bin/env bash
# The save dialog of the real window under Xvfb, read through AT-SPI, in the C locale and
# in de_DE: German buttons and question, /proc browsed without blocking, an existing
# a.png asked about before "a" replaces it.
# Usage: tests/speicherdialog.sh PATH/TO/phasenlauf LOCPATH
set -euo pipefail
programm=$(realpath "$1")
export LOCPATH=$(realpath "$2")
hier=$(dirname "$(realpath "$0")")
for sprache in C de_DE.UTF-8; do
  echo "--- LANG=$sprache"
  dbus-run-session -- bash -c '
    set -euo pipefail
    source "$2/xvfb_hilfe.sh"
    anzeigeStarten 1280x900
    zuhause=$(mktemp -d); echo alt >"$zuhause/a.png"
    barrierefreiheitStarten
    # The next run starts once the X server and the program of this one are gone.
    trap "kill \$prog \$bus \$xvfb 2>/dev/null || true; wait \$prog \$xvfb 2>/dev/null || true; rm -rf \"\$zuhause\"" EXIT
    HOME=$zuhause LANG=$3 LC_ALL=$3 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
      "$1" >"$zuhause/ausgabe" 2>&1 & prog=$!
    fensterFinden "$zuhause/ausgabe" || exit 1
    /usr/bin/python3 "$2/speicherdialog.py" "$fenster" "$zuhause"
  ' speicherdialog "$programm" "$hier" "$sprache"
done
