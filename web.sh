#!/usr/bin/env bash
# Builds the web page and serves it on http://127.0.0.1:8080/ (Ctrl+C ends). The folder
# build-web/seite is the whole page: any web server can serve it as it is.
#   ./web.sh           only this machine opens it
#   ./web.sh --schule  the school's network too: prints the addresses to hand out
# PORT=8000 ./web.sh serves on another port.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
  "") netz=127.0.0.1 ;;
  --schule) netz=0.0.0.0 ;;
  *) echo "Aufruf: ./web.sh [--schule]" >&2; exit 2 ;;
esac
scripts/seite_bauen.sh build-web
port=${PORT:-8080}
if [ "$netz" = 127.0.0.1 ]; then
  echo "Phasenlauf im Browser: http://127.0.0.1:$port/"
else
  # The machine's IPv4 addresses but the loopback: what a student's device can reach.
  adressen=$(ip -4 -o addr show scope global 2>/dev/null | awk '{ sub(/\/.*/, "", $4); print $4 }')
  [ -n "$adressen" ] || adressen=$(hostname -I 2>/dev/null | tr ' ' '\n' | grep -E '^[0-9.]+$' || true)
  if [ -z "$adressen" ]; then
    echo "Dieser Rechner hat keine IPv4-Adresse im Netz: Die Seite ist nur hier zu öffnen." >&2
  else
    echo "Phasenlauf im Schulnetz, diese Adressen an die Klasse geben:"
    for a in $adressen; do echo "  http://$a:$port/"; done
    echo "Über http behält ein Browser die Seite nicht für die Arbeit ohne Netz; dafür braucht es https (siehe README)."
  fi
fi
exec python3 -m http.server "$port" --bind "$netz" --directory build-web/seite
