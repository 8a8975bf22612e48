#!/usr/bin/env bash
# Build what the window needs into build/ (installing what is missing) and start Phasenlauf.
set -euo pipefail
cd "$(dirname "$0")"
# Without a display there is nothing to open: say so before installing or building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
  exit 1
fi
scripts/setup.sh programm build
exec build/phasenlauf
