#!/usr/bin/env bash
# The command line without a display: help, version, refused arguments, and the one
# clear line when there is no display to open the window on.
# Usage: tests/befehlszeile.sh PATH/TO/phasenlauf
set -uo pipefail
programm=$1
arbeit=$(mktemp -d); trap 'rm -rf "$arbeit"' EXIT
bestanden=0; gescheitert=0

# A stream matches "leer" when empty, otherwise it must hold a line matching the pattern.
passt() { if [ "$1" = leer ]; then [ ! -s "$2" ]; else grep -qE "$1" "$2"; fi; }

# fall NAME EXIT STDOUT-PATTERN STDERR-PATTERN [ENV...] -- ARGS...
fall() {
  local name=$1 soll=$2 aus=$3 fehl=$4; shift 4
  local umgebung=(); while [ "$1" != "--" ]; do umgebung+=("$1"); shift; done; shift
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${umgebung[@]}" \
    "$programm" "$@" >"$arbeit/aus" 2>"$arbeit/fehl"
  local ist=$?
  if [ "$ist" -eq "$soll" ] && passt "$aus" "$arbeit/aus" && passt "$fehl" "$arbeit/fehl"; then
    echo "ok: $name"; bestanden=$((bestanden + 1))
  else
    echo "FAILED: $name (exit $ist, expected $soll)"; sed 's/^/  out: /' "$arbeit/aus"; sed 's/^/  err: /' "$arbeit/fehl"
    gescheitert=$((gescheitert + 1))
  fi
}

fall "--help prints the German usage" 0 '^Aufruf: phasenlauf' leer -- --help
fall "-h too" 0 '^Aufruf: phasenlauf' leer -- -h
fall "--version prints the version" 0 '^Phasenlauf [0-9]+\.[0-9]+$' leer -- --version
fall "an unknown option is refused" 2 leer 'unbekanntes Argument "--farbe"' -- --farbe
fall "so are two stray words" 2 leer 'unbekanntes Argument "a.lektion"' -- a.lektion b.lektion
fall "--lesson belongs to --export" 2 leer 'nur mit --export' -- --lesson a.lektion
fall "a lesson for the window needs a display too" 1 leer '^phasenlauf: keine grafische Anzeige' -- a.lektion
fall "and two requests at once" 2 leer 'zu viele Argumente' -- --help --version
fall "no display: one clear line, exit 1" 1 leer '^phasenlauf: keine grafische Anzeige' --
fall "a platform plugin that cannot load: said in German" 1 leer '^phasenlauf: das Qt-Plattform-Modul' QT_QPA_PLATFORM=gibtsnicht --
# A display no server can answer, whatever else runs here: a socket path (as the X
# library reads DISPLAY) that names a plain file of this check's own.
: >"$arbeit/X0"
fall "an unreachable display: the same" 1 leer '^phasenlauf: keine grafische Anzeige' DISPLAY="$arbeit/X0" --
# Qt's abort text must not reach the learner.
if grep -q "Reinstalling" "$arbeit/fehl"; then echo "FAILED: Qt's abort text shown"; gescheitert=$((gescheitert + 1)); fi
[ "$(wc -l <"$arbeit/fehl")" -eq 1 ] && bestanden=$((bestanden + 1)) || { echo "FAILED: more than one line"; cat "$arbeit/fehl"; gescheitert=$((gescheitert + 1)); }

echo "$bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]
