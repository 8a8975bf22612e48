#!/usr/bin/env bash
# Builds the web page and serves it on http://127.0.0.1:8080/ (Ctrl+C ends). The folder
# build-web/seite is the whole page: any web server can serve it as it is.
set -euo pipefail
cd "$(dirname "$0")"
scripts/seite_bauen.sh build-web
port=${PORT:-8080}
echo "Phasenlauf im Browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/seite
