#!/usr/bin/env bash
# The real program in a real X window under Xvfb: the views switch on and off by
# shortcut, "Simulation" makes the diagram move, "Stopp" makes it rest, and unchecking the
# capacitor takes its green arrow away; the parallel circuit and back.
# Usage: tests/ende_zu_ende.sh PATH/TO/phasenlauf
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/xvfb_hilfe.sh"
arbeitsplatz
anzeigeStarten 1280x800
QT_QPA_PLATFORM=xcb "$programm" >"$arbeit/ausgabe" 2>&1 & prog=$!

fensterFinden "$arbeit/ausgabe" || exit 1
fensterGezeichnet || { echo "FAILED: the window never settled"; exit 1; }

bild() { import -window "$fenster" "$arbeit/$1.png"; }
klick() { xdotool mousemove --window "$fenster" "$1" "$2" click 1; }
# Pixels that differ between two shots inside the drawing area (826 × 672 below the header).
unterschied() {
  compare -metric AE -extract 826x672+0+27 "$arbeit/$1.png" "$arbeit/$2.png" null: 2>&1 || true
}
# Pixels of a colour in the circle of the phasors.
gezaehlt() {
  convert "$arbeit/$1.png" -crop 270x270+2+228 +repage txt:- | grep -ci "$2" || true
}
pruefe() { if eval "$2"; then echo "ok: $1"; bestanden=$((bestanden + 1)); else echo "FAILED: $1"; gescheitert=$((gescheitert + 1)); fi; }
bestanden=0; gescheitert=0

simulation=(912 289)   # the button D2
kondensator=(850 409)  # the box CB2
reihe=(850 450)        # the two radio buttons under the boxes
parallel=(850 469)

bild start
# The window's class is the one the desktop entry names, so a dock finds its launcher.
klasse=$(xprop -id "$fenster" WM_CLASS | sed 's/.*, "\(.*\)"/\1/')
pruefe "WM_CLASS is the desktop entry's StartupWMClass" \
  "grep -qx \"StartupWMClass=$klasse\" \"$(dirname "$0")/../resources/de.phasenlauf.Phasenlauf.desktop\""
# The views: turning phasors move the circle; the resonance curve takes the right;
# off again, the start picture is back. The window has the focus from a click on it.
kreisUnterschied() {
  compare -metric AE -extract 260x260+7+233 "$arbeit/$1.png" "$arbeit/$2.png" null: 2>&1 || true
}
klick 100 600  # beside the curves, where a click would set the measuring cursor
fensterFokussiert || exit 1
xdotool key --window "$fenster" ctrl+t
warteBis 'bild dreh1; [ "$(kreisUnterschied start dreh1)" -gt 20 ]' || true
warteBis 'bild dreh2; [ "$(kreisUnterschied dreh1 dreh2)" -gt 20 ]' || true
pruefe "Ctrl+T turns the phasors" "[ \"\$(kreisUnterschied dreh1 dreh2)\" -gt 20 ]"
xdotool key --window "$fenster" ctrl+t
warteBis 'bild dreh_aus; [ "$(unterschied start dreh_aus)" -eq 0 ]' || true
pruefe "Ctrl+T again gives the start picture" "[ \"\$(unterschied start dreh_aus)\" -eq 0 ]"
xdotool key --window "$fenster" ctrl+k
warteBis 'bild resonanz; [ "$(unterschied start resonanz)" -gt 1000 ]' || true
pruefe "Ctrl+K shows the resonance curve" "[ \"\$(unterschied start resonanz)\" -gt 1000 ]"
xdotool key --window "$fenster" ctrl+k
warteBis 'bild resonanz_aus; [ "$(unterschied start resonanz_aus)" -eq 0 ]' || true
pruefe "Ctrl+K again gives the time curves" "[ \"\$(unterschied start resonanz_aus)\" -eq 0 ]"
# The power view, and what --view leistung exports is exactly the window's drawing area.
xdotool key --window "$fenster" ctrl+l
warteBis 'bild leistung; [ "$(unterschied start leistung)" -gt 1000 ]' || true
QT_QPA_PLATFORM=offscreen "$programm" --export "$arbeit/export_leistung.png" --view leistung
pruefe "Ctrl+L shows the power view, and --view leistung exports it" \
  "[ \"\$(unterschied start leistung)\" -gt 1000 ] && [ \"\$(compare -metric AE \"$arbeit/export_leistung.png\" \
      \( \"$arbeit/leistung.png\" -crop 826x672+0+27 +repage \) null: 2>&1 || true)\" = 0 ]"
xdotool key --window "$fenster" ctrl+l
warteBis 'bild leistung_aus; [ "$(unterschied start leistung_aus)" -eq 0 ]' || true
pruefe "Ctrl+L again gives the time curves" "[ \"\$(unterschied start leistung_aus)\" -eq 0 ]"

# Side by side and back: the diagram and the table (read through Ctrl+C) change, and
# "Reihenschaltung" gives back the start picture exactly.
klick "${parallel[@]}"
warteBis 'bild parallel; [ "$(unterschied start parallel)" -gt 1000 ]' || true
pruefe "Parallelschaltung changes the diagram" "[ \"\$(unterschied start parallel)\" -gt 1000 ]"
xdotool key --window "$fenster" ctrl+c
pruefe "and the table shows the branch currents" \
  "warteBis \"xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null | grep -q 'Stromstärke IR'\""
QT_QPA_PLATFORM=offscreen "$programm" --export "$arbeit/export_parallel.png" --circuit parallel
pruefe "the export with --circuit parallel is the window's drawing area" \
  "[ \"\$(compare -metric AE \"$arbeit/export_parallel.png\" \
      \( \"$arbeit/parallel.png\" -crop 826x672+0+27 +repage \) null: 2>&1 || true)\" = 0 ]"
klick "${reihe[@]}"
warteBis 'bild reihe; [ "$(unterschied start reihe)" -eq 0 ]' || true
pruefe "Reihenschaltung gives back the start picture" "[ \"\$(unterschied start reihe)\" -eq 0 ]"

klick "${simulation[@]}"
warteBis 'bild lauf1; [ "$(unterschied start lauf1)" -gt 100 ]' || true
warteBis 'bild lauf2; [ "$(unterschied lauf1 lauf2)" -gt 100 ]' || true
pruefe "the diagram moves while the sweep runs" "[ \"\$(unterschied lauf1 lauf2)\" -gt 100 ]"
# Stopped, the picture rests: two shots in a row the same (while the sweep runs, no two are).
klick "${simulation[@]}"
warteBis 'bild ruhe1; bild ruhe2; [ "$(unterschied ruhe1 ruhe2)" -eq 0 ]' || true
pruefe "the diagram rests after Stopp" "[ \"\$(unterschied ruhe1 ruhe2)\" -eq 0 ]"
pruefe "the capacitor's arrow is green at the start" "[ \"\$(gezaehlt start '#008000')\" -gt 50 ]"
pruefe "and still there after the sweep" "[ \"\$(gezaehlt ruhe2 '#008000')\" -gt 0 ]"
klick "${kondensator[@]}"
warteBis 'bild ohne; [ "$(gezaehlt ohne "#008000")" -eq 0 ]' || true
pruefe "unchecking Kondensator takes the green arrow away" "[ \"\$(gezaehlt ohne '#008000')\" -eq 0 ]"
pruefe "the program still runs" "kill -0 $prog"

# F1 opens the German help in a window of its own; Escape closes it again.
xdotool key --window "$fenster" F1
pruefe "F1 opens the help" "warteBis \"xdotool search --onlyvisible --name 'Phasenlauf – Hilfe' >/dev/null\""
hilfe=$(xdotool search --onlyvisible --name 'Phasenlauf – Hilfe' 2>/dev/null | head -1 || true)
warteBis '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$hilfe" ]' || true
xdotool key Escape  # to the help, once it has the focus
pruefe "and Escape closes it" "warteBis \"! xdotool search --onlyvisible --name 'Phasenlauf – Hilfe' >/dev/null\""

echo "$bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]
