#!/usr/bin/env bash
# Install what is missing, build into build/ and start Phasenlauf.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
  exit 1
fi
exec build/phasenlauf
