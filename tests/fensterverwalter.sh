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
prog=""; wm=""; xev=""; xvfb=""
source "$(dirname "$0")/xvfb_hilfe.sh"
bestanden=0; gescheitert=0
pruefe() {
  if eval "$2"; then echo "ok: $1"; bestanden=$((bestanden + 1))
  else echo "FAILED: $1"; gescheitert=$((gescheitert + 1)); return 1; fi
}

# starte WxH: a display of that size with the window manager and the program on it.
starte() {
  anzeigeStarten "$1" || exit 1
  case $verwalter in
    xfwm4) xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 & wm=$! ;;
    *) openbox >/dev/null 2>&1 & wm=$! ;;
  esac
  warteBis 'wmctrl -m >/dev/null 2>&1' || { echo "FAILED: $verwalter never took the screen"; exit 1; }
  QT_QPA_PLATFORM=xcb "$programm" >"$arbeit/ausgabe" 2>&1 & prog=$!
  fensterFinden "$arbeit/ausgabe" || exit 1
  # What the X server says of the window's size from now on, for beantwortet.
  xev -id "$fenster" -event structure >"$arbeit/xev" 2>/dev/null & xev=$!
  # Framed by the window manager, and drawn.
  warteBis 'xprop -id "$fenster" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =' ||
    { echo "FAILED: $verwalter never framed the window"; exit 1; }
  fensterGezeichnet || { echo "FAILED: the window never settled"; exit 1; }
}
# A manager whose X server goes in the same moment may never end on TERM: after a few
# seconds it is killed, rather than the check waiting for it for ever.
beende() {
  local p
  kill "$prog" "$wm" "$xev" "$xvfb" 2>/dev/null
  for p in "$prog" "$wm" "$xev" "$xvfb"; do
    warteBis "! kill -0 $p 2>/dev/null" 5 || kill -9 "$p" 2>/dev/null
  done
  wait "$prog" "$wm" "$xev" "$xvfb" 2>/dev/null
}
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
# Pixels that differ between two shots of the drawing area taken one after the other.
folge() {
  read -r b h _ <<<"$(client)"; bild a; bild b
  compare -metric AE -extract $((b - 175))x$((h - 29))+0+27 "$arbeit/a.png" "$arbeit/b.png" null: 2>&1 || true
}
# Whether the sweep moves the diagram, or rests: a running sweep changes the picture from
# one shot to the next, a stopped one never. Each waits until its shots say so.
bewegt() { warteBis '[ "$(folge)" -gt 100 ]'; }
ruht() { warteBis '[ "$(folge)" -eq 0 ]'; }
simulation() {  # the button D2, 86 pixels into the right panel, 289 down
  read -r b _ <<<"$(client)"
  xdotool mousemove --window "$fenster" $((b - 175 + 86)) 289 click 1
}
# The window manager's answer to an action, from the sizes the X server reported to the
# window (xev's log) since the action, the size before it first: for "neu" the last is
# another than the design size; for "entwurf" the window passed through another size and
# the last is the design size again.
markieren() { read -r b h _ <<<"$(client)"; vorher="$b $h"; marke=$(groessen | wc -l); }
groessen() { grep -a -o 'width [0-9]*, height [0-9]*' "$arbeit/xev" | sed 's/width //; s/, height / /'; }
seitMarke() { echo "$vorher"; groessen | tail -n +$((marke + 1)); }
beantwortet() {
  local letzte; letzte=$(seitMarke | tail -1)
  if [ "$1" = entwurf ]; then [ "$letzte" = "1001 701" ] && [ -n "$(seitMarke | grep -vx '1001 701')" ]
  else [ "$letzte" != "1001 701" ]; fi
}
zustand() { xprop -id "$fenster" _NET_WM_STATE; }
# The frame's bottom right corner dragged out by 150 x 100, as a hand drags: the pointer
# moves on a step at a time until the manager resizes the window to follow it, then to
# the end, and lets go.
eckeZiehen() {
  read -r b h x y <<<"$(client)"; zug=80
  xdotool mousemove $((x + b - 2)) $((y + h + 3)) mousedown 1
  warteBis 'xdotool mousemove $((x + b + zug)) $((y + h + zug * 2 / 3)); zug=$((zug < 140 ? zug + 10 : zug))
            [ -n "$(seitMarke | grep -vx "1001 701")" ]' || echo "($verwalter did not follow the drag)"
  xdotool mousemove $((x + b + 150)) $((y + h + 100)) mouseup 1
}

starte 1600x1200
# Centred once the program knows its frame.
mittig() {
  read -r b h x y <<<"$(client)"; read -r rl rr rt rb <<<"$(rahmen)"
  [ $(( (y - rt) - (1200 - (h + rt + rb)) / 2 )) -ge -1 ] && [ $(( (y - rt) - (1200 - (h + rt + rb)) / 2 )) -le 1 ] &&
    [ $(( (x - rl) - (1600 - (b + rl + rr)) / 2 )) -ge -1 ] && [ $(( (x - rl) - (1600 - (b + rl + rr)) / 2 )) -le 1 ]
}
warteBis mittig || true
read -r b h x y <<<"$(client)"; read -r rl rr rt rb <<<"$(rahmen)"
pruefe "starts at the design size" "[ $b -eq 1001 ] && [ $h -eq 701 ]"
pruefe "the frame, title bar included, is centred on the screen" mittig

# action | expected size: design, or changed | a running sweep: goes on, or stops
lauf=nein  # whether the sweep is known to run
while IFS='|' read -r name aktion groesse sweep; do
  [ $lauf = ja ] || simulation
  bewegt || { echo "FAILED: $name: the sweep did not start"; gescheitert=$((gescheitert + 1)); lauf=nein; continue; }
  markieren
  eval "$aktion"
  pruefe "$name: $verwalter answers" "warteBis 'beantwortet $groesse'" ||
    echo "(the sizes since: $(seitMarke | tr '\n' ' '))"
  warteBis ganz || true
  read -r b h _ <<<"$(client)"
  if [ "$groesse" = entwurf ]; then
    pruefe "$name: the window keeps 1001 x 701" "[ $b -eq 1001 ] && [ $h -eq 701 ]"
  else
    pruefe "$name: the window takes a new size (${b} x ${h})" "[ $b -ne 1001 ] || [ $h -ne 701 ]"
  fi
  pruefe "$name: the content fills the window, nothing stale" ganz
  if [ "$sweep" = weiter ]; then
    pruefe "$name: the sweep goes on" bewegt && lauf=ja || lauf=nein
  else
    pruefe "$name: the new size stopped the sweep" ruht && lauf=nein || lauf=ja
  fi
done <<'TABELLE'
vertical maximise|wmctrl -r Phasenlauf -b add,maximized_vert|neu|stopp
restore|wmctrl -r Phasenlauf -b remove,maximized_vert|entwurf|stopp
horizontal maximise|wmctrl -r Phasenlauf -b add,maximized_horz|neu|stopp
restore|wmctrl -r Phasenlauf -b remove,maximized_horz|entwurf|stopp
full maximise|wmctrl -r Phasenlauf -b add,maximized_vert,maximized_horz|neu|stopp
restore|wmctrl -r Phasenlauf -b remove,maximized_vert,maximized_horz|entwurf|stopp
corner drag|eckeZiehen|entwurf|weiter
xdotool windowsize|xdotool windowsize "$fenster" 1200 900|entwurf|weiter
full screen (F11)|xdotool key --window "$fenster" F11|neu|weiter
back from full screen (F11)|xdotool key --window "$fenster" F11|entwurf|weiter
TABELLE
# Maximised, F11 twice returns to maximised, five times over; restored, the design size.
maximiert() { zustand | grep -q MAXIMIZED_HORZ && zustand | grep -q MAXIMIZED_VERT; }
vollbild() { zustand | grep -q FULLSCREEN; }
wmctrl -r Phasenlauf -b add,maximized_vert,maximized_horz
warteBis maximiert || true
# Each F11 once the window has taken the state before, and is laid out to it.
geschafft=0
for runde in 1 2 3 4 5; do
  xdotool key --window "$fenster" F11
  warteBis 'vollbild && ganz' || { echo "(round $runde: no full screen: $(zustand))"; break; }
  xdotool key --window "$fenster" F11
  warteBis '! vollbild && maximiert && ganz' || { echo "(round $runde: not maximised again: $(zustand))"; break; }
  geschafft=$runde
done
pruefe "maximised, F11 twice gives maximised again, five times (round $runde)" \
  "[ $geschafft -eq 5 ] && maximiert"
markieren
wmctrl -r Phasenlauf -b remove,maximized_vert,maximized_horz
warteBis 'beantwortet entwurf' || true
read -r b h _ <<<"$(client)"
pruefe "then restored: 1001 x 701 (${b} x ${h})" "[ $b -eq 1001 ] && [ $h -eq 701 ]"
# A minimise button for every manager (the Motif hints' minimise function and decoration),
# and minimised and back, the window is whole again.
read -r _ funktionen dekor _ <<<"$(xprop -id "$fenster" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')"
pruefe "the Motif hints offer minimising ($funktionen $dekor)" \
  "[ \$(( funktionen & 0x8 )) -ne 0 ] && [ \$(( dekor & 0x20 )) -ne 0 ]"
xdotool windowminimize "$fenster"
pruefe "the window can be minimised" "warteBis 'xprop -id \"\$fenster\" WM_STATE | grep -q Iconic'"
wmctrl -ia "$fenster"
pruefe "and comes back whole" "warteBis 'xprop -id \"\$fenster\" WM_STATE | grep -q Normal && ganz'"
pruefe "the program still runs" "kill -0 $prog"
beende

# Restored on a small screen, the window fits it, frame and title bar included, once the
# program has given way to the frame.
aufDemSchirm() {
  read -r b h x y <<<"$(client)"; read -r rl rr rt rb <<<"$(rahmen)"
  ! maximiert && [ $((x - rl)) -ge 0 ] && [ $((y - rt)) -ge 0 ] && [ $((x + b + rr)) -le $breite ] &&
    [ $((y + h + rb)) -le $hoehe ]
}
for schirm in 1024x600 1280x720; do
  starte "$schirm"
  hoehe=${schirm#*x}; breite=${schirm%x*}
  # Maximised by the program itself, and laid out to it.
  warteBis 'maximiert && ganz' || true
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
  wmctrl -r Phasenlauf -b remove,maximized_vert,maximized_horz
  warteBis aufDemSchirm || true
  read -r b h x y <<<"$(client)"; read -r rl rr rt rb <<<"$(rahmen)"
  pruefe "$schirm: restored, the frame stays on the screen (${b} x ${h} at $x,$y, frame $rl $rr $rt $rb)" aufDemSchirm
  pruefe "$schirm: restored, the content fills it" "warteBis ganz"
  beende
done

echo "$bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]
