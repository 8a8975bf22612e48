#!/usr/bin/env bash
# The sweep from outside, on a 200 % screen under Xvfb: R swept every 1 ms, its steps
# counted from the value table (the text Ctrl+C copies) over a measured interval. The
# steps per second are printed; the check fails only far below a thousand, so that a
# loaded machine does not fail it. Stopped, the screen shows the picture of the final
# state (the picture Ctrl+C copies), pixel for pixel.
# Usage: tests/takt.sh PATH/TO/phasenlauf
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/xvfb_hilfe.sh"
arbeitsplatz
untergrenze=300  # steps per second
skala=${SKALA:-2}  # the screen's scale; 2 unless told
anzeigeStarten 2200x1600
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$skala "$programm" >"$arbeit/ausgabe" 2>&1 & prog=$!
fensterFinden "$arbeit/ausgabe" || exit 1
fensterGezeichnet || { echo "FAILED: the window never settled"; exit 1; }

# "Simulation" (D2) at (912, 289) and the drawing area (826 × 672 below the header of 27)
# in the window's pixels.
simulation() { xdotool mousemove --window "$fenster" $((912 * skala)) $((289 * skala)) click 1; }
flaeche="$((826 * skala))x$((672 * skala))+0+$((27 * skala))"
# Ctrl+C, and the wait until the clipboard holds that copy: the one the program made
# when it took the clipboard last (TIMESTAMP) has given way to a new one.
stempel() { xclip -selection clipboard -o -t TIMESTAMP 2>/dev/null || true; }
kopieren() {
  local vorher; vorher=$(stempel)
  xdotool key --window "$fenster" ctrl+c 2>/dev/null
  warteBis '[ "$(stempel)" != "$vorher" ]' || { echo "FAILED: Ctrl+C put nothing new on the clipboard"; exit 1; }
}
# R as the value table has it now, and when that was [s].
widerstand() {
  zeit=$(date +%s.%N)
  kopieren
  wert=$(xclip -selection clipboard -o -t UTF8_STRING | awk -F'\t' '$1 == "Widerstand R" { print $2 }')
  [ -n "$wert" ] || { echo "FAILED: no value of R on the clipboard"; exit 1; }
}

# The keys go to the window once it has the focus; in it, TB1 has it.
xdotool windowfocus --sync "$fenster"
xdotool key --window "$fenster" Home 2>/dev/null  # R to its minimum
warteBis 'widerstand; [ "$wert" = 5 ]' || { echo "FAILED: Home did not take R to 5 ($wert)"; exit 1; }
# The interval measured runs from the first step seen to the first reading 300 steps on,
# within the sweep's first way up to 1000.
simulation
warteBis 'widerstand; [ "$wert" != 5 ]' || { echo "FAILED: Simulation did not start the sweep"; exit 1; }
r0=$wert; t0=$zeit
warteBis 'widerstand; [ "$wert" -ge $((r0 + 300)) ]' ||
  { echo "FAILED: R went from $r0 only to $wert in ten seconds"; exit 1; }
r1=$wert; t1=$zeit
simulation
schritte=$(awk -v a="$r0" -v b="$r1" -v s="$t0" -v e="$t1" 'BEGIN { printf "%d", (b - a) / (e - s) }')
echo "R from $r0 to $r1: $schritte steps per second at ${skala}00 %"
[ "$schritte" -ge "$untergrenze" ] || { echo "FAILED: fewer than $untergrenze steps per second"; exit 1; }
echo "ok: the sweep keeps its pace"

# Stopped: the picture rests, and the clipboard has the state it rests in.
fensterGezeichnet || { echo "FAILED: the window never came to rest"; exit 1; }
kopieren
xclip -selection clipboard -o -t image/png >"$arbeit/zustand.png"
import -window "$fenster" "$arbeit/schirm.png"
unterschied=$(compare -metric AE "$arbeit/zustand.png" \
                \( "$arbeit/schirm.png" -crop "$flaeche" +repage \) null: 2>&1 || true)
[ "$unterschied" = 0 ] || { echo "FAILED: the screen differs from the final state in $unterschied pixels"; exit 1; }
echo "ok: stopped, the screen shows the final state"
kill -0 "$prog"
