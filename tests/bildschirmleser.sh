#!/usr/bin/env bash
# The screen reader's view of the real window: an X display, a D-Bus session with the
# AT-SPI bus, the program with accessibility on, and bildschirmleser.py reading it.
# Usage: tests/bildschirmleser.sh PATH/TO/phasenlauf
set -euo pipefail
programm=$(realpath "$1")
hier=$(dirname "$(realpath "$0")")
exec dbus-run-session -- bash -c '
  set -euo pipefail
  source "$2/xvfb_hilfe.sh"
  anzeigeStarten 1280x800
  barrierefreiheitStarten
  export XDG_CONFIG_HOME=$(mktemp -d)  # settings of this run only
  trap "kill \$prog \$bus \$xvfb 2>/dev/null || true; rm -rf \$XDG_CONFIG_HOME" EXIT
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >/dev/null 2>&1 & prog=$!
  /usr/bin/python3 "$2/bildschirmleser.py"
' bildschirmleser "$programm" "$hier"
