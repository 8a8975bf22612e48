#!/usr/bin/env bash
# The real window under a window manager (openbox or xfwm4 on Xvfb): every state the manager
# grants leaves a whole, live window laid out to its real size; a size it passes by
# (a corner drag, a resize request) changes nothing and a running sweep goes on; the
# frame is centred; on a projector's small screen the window starts maximised.
# Usage: tests/fensterverwalter.sh PATH/TO/phasenlauf [openbox|xfwm4]
set -uo pipefail
programm=$(realpath "$1")
verwalter=${2:-openbox}
arbeit=$(mktemp -d)
export XDG_CONFIG_HOME="$arbeit/einstellungen"  # the program's settings of this run only
source "$(dirname "$0")/xvfb_hilfe.sh"
bestanden=0; gescheitert=0
pruefe() {
  if eval "$2"; then echo "ok: $1"; bestanden=$((bestanden + 1))
  else echo "FAILED: $1"; gescheitert=$((gescheitert + 1)); fi
}

# starte WxH: a display of that size with the window manager and the program on it.
starte() {
  anzeigeStarten "$1"
  case $verwalter in
    xfwm4) xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 & wm=$! ;;
    *) openbox >/dev/null 2>&1 & wm=$! ;;
  esac
  for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
  QT_QPA_PLATFORM=xcb "$programm" >"$arbeit/ausgabe" 2>&1 & prog=$!
  fensterFinden "$arbeit/ausgabe" || exit 1
  # Framed by the window manager, and settled.
  for _ in $(seq 100); do xprop -id "$fenster" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break; sleep 0.1; done
  sleep 1
}
beende() { kill "$prog" "$wm" "$xvfb" 2>/dev/null; wait "$prog" "$wm" "$xvfb" 2>/dev/null; }
trap 'beende; rm -rf "$arbeit"' EXIT

# The client area as the X server has it: B H X Y (X Y on the screen).
client() {
  xwininfo -id "$fenster" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                  /Width:/ {b=$NF} /Height:/ {h=$NF} END {print b, h, x, y}'
}
rahmen() { xprop -id "$fenster" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }  # left right top bottom
bild() { import -window "$fenster" "$arbeit/$1.png"; }
farbe() { convert "$arbeit/$1.png" -format "%[hex:p{$2,$3}]" info:; }
# The content fills the client area: the header's grey reaches the right edge, the right
# panel's grey the bottom right corner, the drawing's white the bottom left.
ganz() {
  read -r b h _ <<<"$(client)"; bild ganz
  [ "$(farbe ganz $((b - 30)) 5)" = F0F0F0 ] && [ "$(farbe ganz $((b - 3)) $((h - 10)))" = F0F0F0 ] &&
    [ "$(farbe ganz 3 $((h - 5)))" = FFFFFF ]
}
# Whether the sweep moves the diagram: two shots of the drawing area 0.4 s apart, up to
# three times, since a machine busy with other tests may hold a frame back that long; a
# stopped sweep gives the same picture every time.
laeuft() {
  read -r b h _ <<<"$(client)"
  for _ in 1 2 3; do
    bild a; sleep 0.4; bild b
    [ "$(compare -metric AE -extract $((b - 175))x$((h - 29))+0+27 "$arbeit/a.png" "$arbeit/b.png" null: 2>&1 || true)" -gt 100 ] && return 0
  done
  return 1
}
simulation() {  # the button D2, 86 pixels into the right panel, 289 down
  read -r b _ <<<"$(client)"
  xdotool mousemove --window "$fenster" $((b - 175 + 86)) 289 click 1; sleep 0.5
}

starte 1600x1200
read -r b h x y <<<"$(client)"; read -r rl rr rt rb <<<"$(rahmen)"
pruefe "starts at the design size" "[ $b -eq 1001 ] && [ $h -eq 701 ]"
pruefe "the frame, title bar included, is centred on the screen" \
  "[ $(( (y - rt) - (1200 - (h + rt + rb)) / 2 )) -ge -1 ] && [ $(( (y - rt) - (1200 - (h + rt + rb)) / 2 )) -le 1 ] && [ $(( (x - rl) - (1600 - (b + rl + rr)) / 2 )) -ge -1 ] && [ $(( (x - rl) - (1600 - (b + rl + rr)) / 2 )) -le 1 ]"

# action | expected size: design, or changed | a running sweep: goes on, or stops
while IFS='|' read -r name aktion groesse sweep; do
  laeuft || simulation
  laeuft || { echo "FAILED: $name: the sweep did not start"; gescheitert=$((gescheitert + 1)); continue; }
  eval "$aktion"; sleep 1.2
  read -r b h _ <<<"$(client)"
  if [ "$groesse" = entwurf ]; then
    pruefe "$name: the window keeps 1001 x 701" "[ $b -eq 1001 ] && [ $h -eq 701 ]"
  else
    pruefe "$name: the window takes a new size (${b} x ${h})" "[ $b -ne 1001 ] || [ $h -ne 701 ]"
  fi
  pruefe "$name: the content fills the window, nothing stale" ganz
  if [ "$sweep" = weiter ]; then pruefe "$name: the sweep goes on" laeuft
  else pruefe "$name: the new size stopped the sweep" "! laeuft"; fi
done <<'TABELLE'
vertical maximise|wmctrl -r Phasenlauf -b add,maximized_vert|neu|stopp
restore|wmctrl -r Phasenlauf -b remove,maximized_vert|entwurf|stopp
horizontal maximise|wmctrl -r Phasenlauf -b add,maximized_horz|neu|stopp
restore|wmctrl -r Phasenlauf -b remove,maximized_horz|entwurf|stopp
full maximise|wmctrl -r Phasenlauf -b add,maximized_vert,maximized_horz|neu|stopp
restore|wmctrl -r Phasenlauf -b remove,maximized_vert,maximized_horz|entwurf|stopp
corner drag|read -r b h x y <<<"$(client)"; xdotool mousemove $((x + b - 2)) $((y + h + 3)) mousedown 1 mousemove $((x + b + 80)) $((y + h + 60)) sleep 0.2 mousemove $((x + b + 150)) $((y + h + 100)) mouseup 1|entwurf|weiter
xdotool windowsize|xdotool windowsize "$fenster" 1200 900|entwurf|weiter
full screen (F11)|xdotool key --window "$fenster" F11|neu|weiter
back from full screen (F11)|xdotool key --window "$fenster" F11|entwurf|weiter
TABELLE
# Maximised, F11 twice returns to maximised, five times over; restored, the design size.
wmctrl -r Phasenlauf -b add,maximized_vert,maximized_horz; sleep 1
for runde in 1 2 3 4 5; do
  xdotool key --window "$fenster" F11; sleep 0.8; xdotool key --window "$fenster" F11; sleep 0.8
  xprop -id "$fenster" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || break
done
pruefe "maximised, F11 twice gives maximised again, five times (round $runde)" \
  "xprop -id \"$fenster\" _NET_WM_STATE | grep -q MAXIMIZED_HORZ"
wmctrl -r Phasenlauf -b remove,maximized_vert,maximized_horz; sleep 1.2
read -r b h _ <<<"$(client)"
pruefe "then restored: 1001 x 701 (${b} x ${h})" "[ $b -eq 1001 ] && [ $h -eq 701 ]"
# A minimise button for every manager (the Motif hints' minimise function and decoration),
# and minimised and back, the window is whole again.
read -r _ funktionen dekor _ <<<"$(xprop -id "$fenster" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')"
pruefe "the Motif hints offer minimising ($funktionen $dekor)" \
  "[ \$(( funktionen & 0x8 )) -ne 0 ] && [ \$(( dekor & 0x20 )) -ne 0 ]"
xdotool windowminimize "$fenster"; sleep 0.8
pruefe "the window can be minimised" "xprop -id \"$fenster\" WM_STATE | grep -q Iconic"
wmctrl -ia "$fenster"; sleep 1
pruefe "and comes back whole" "xprop -id \"$fenster\" WM_STATE | grep -q Normal && ganz"
pruefe "the program still runs" "kill -0 $prog"
beende

for schirm in 1024x600 1280x720; do
  starte "$schirm"
  hoehe=${schirm#*x}
  read -r b h x y <<<"$(client)"; read -r rl rr rt rb <<<"$(rahmen)"
  pruefe "$schirm: the title bar is on the screen" "[ $((y - rt)) -ge 0 ]"
  pruefe "$schirm: the window is maximised to the work area" "[ $((y + h + rb)) -le $hoehe ] && [ $((y + h + rb)) -ge $((hoehe - 2)) ]"
  pruefe "$schirm: the content fills it" ganz
  # The last row of the inputs table ("Frequenz" with the number) stands in the drawing.
  convert "$arbeit/ganz.png" -crop 200x$((h - 29))+0+27 +repage -fill white -opaque white \
    -format "%@" info: >"$arbeit/zeilen"
  unten=$(awk -F'[x+]' '{print $2 + $4}' "$arbeit/zeilen")
  pruefe "$schirm: the table's last row is inside the window" "[ $unten -lt $((h - 29)) ]"
  # Restored, the window fits the screen, frame and title bar included.
  breite=${schirm%x*}
  wmctrl -r Phasenlauf -b remove,maximized_vert,maximized_horz; sleep 1.2
  read -r b h x y <<<"$(client)"; read -r rl rr rt rb <<<"$(rahmen)"
  pruefe "$schirm: restored, the frame stays on the screen (${b} x ${h} at $x,$y, frame $rl $rr $rt $rb)" \
    "[ $((x - rl)) -ge 0 ] && [ $((y - rt)) -ge 0 ] && [ $((x + b + rr)) -le $breite ] && [ $((y + h + rb)) -le $hoehe ]"
  pruefe "$schirm: restored, the content fills it" ganz
  beende
done

echo "$bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]
