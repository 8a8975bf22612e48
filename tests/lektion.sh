#!/usr/bin/env bash
# A teacher's lesson in the real window under Xvfb: "phasenlauf FILE" opens it (the
# drawing area is what --export --lesson draws), and a variant chosen from "Aufgabe" in
# the diagram's menu changes the header, the panel and the picture.
# Usage: tests/lektion.sh PATH/TO/phasenlauf
set -euo pipefail
programm=$(realpath "$1")
lektion=$(dirname "$(realpath "$0")")/../lektionen/kondensator-und-spule-einzeln.lektion
source "$(dirname "$0")/xvfb_hilfe.sh"
arbeitsplatz
pruefe() { if eval "$2"; then echo "ok: $1"; bestanden=$((bestanden + 1)); else echo "FAILED: $1"; gescheitert=$((gescheitert + 1)); fi; }
bestanden=0; gescheitert=0

anzeigeStarten 1280x800
QT_QPA_PLATFORM=xcb "$programm" "$lektion" >"$arbeit/ausgabe" 2>&1 & prog=$!
fensterFinden "$arbeit/ausgabe" || exit 1
fensterGezeichnet || { echo "FAILED: the window never settled"; exit 1; }
bild() { import -window "$fenster" "$arbeit/$1.png"; }
# Pixels that differ between two shots in a part of the window: the header above the
# drawing area, the drawing area, the panel right of it.
unterschied() {
  compare -metric AE -extract "$3" "$arbeit/$1.png" "$arbeit/$2.png" null: 2>&1 || true
}
kopf=1001x27+0+0; flaeche=826x672+0+27; panel=175x672+826+27

QT_QPA_PLATFORM=offscreen "$programm" --export "$arbeit/export.png" --lesson "$lektion"
wieExport() {
  bild erste
  [ "$(compare -metric AE "$arbeit/export.png" \( "$arbeit/erste.png" -crop $flaeche +repage \) null: 2>&1 || true)" = 0 ]
}
pruefe "phasenlauf FILE opens the lesson: the drawing area is its export" "warteBis wieExport"
pruefe "and no error is said" "! grep -q '^phasenlauf:' \"$arbeit/ausgabe\""

# The diagram's menu by keyboard: from the bottom, "Beispiellektionen", then "Aufgabe";
# its second entry is the second variant. Each menu is a window of the program's own:
# the keys go on once it shows.
fensterZahl() { [ "$(xdotool search --onlyvisible --pid "$prog" 2>/dev/null | wc -l)" -eq "$1" ]; }
menue() { warteBis "fensterZahl $1" || { echo "FAILED: $2"; exit 1; }; }
xdotool mousemove --window "$fenster" 400 300 click 1
fensterFokussiert || exit 1
xdotool key --window "$fenster" shift+F10
menue 2 "Shift+F10 opened no menu"
xdotool key Up Up Right
menue 3 "Aufgabe opened no menu of its variants"
xdotool key Down Return
menue 1 "the menus did not close"
anders() {
  bild zweite
  [ "$(unterschied erste zweite $kopf)" -gt 100 ] && [ "$(unterschied erste zweite $panel)" -gt 500 ] &&
    [ "$(unterschied erste zweite $flaeche)" -gt 500 ]
}
warteBis anders || true
pruefe "Aufgabe changes the header" "[ \"\$(unterschied erste zweite $kopf)\" -gt 100 ]"
pruefe "and the panel" "[ \"\$(unterschied erste zweite $panel)\" -gt 500 ]"
pruefe "and the picture" "[ \"\$(unterschied erste zweite $flaeche)\" -gt 500 ]"
pruefe "the program still runs" "kill -0 $prog"

echo "$bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]
