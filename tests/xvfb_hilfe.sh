# Shared by the checks that drive the real window under Xvfb; source it.

# arbeitsplatz: a work folder in arbeit; on exit the program (prog), the X server (xvfb)
# and the folder go (BEHALTEN=1 keeps the folder to look at).
arbeitsplatz() {
  arbeit=$(mktemp -d); prog=""; xvfb=""
  # The program's settings (the zoom) of this run only, not the user's.
  export XDG_CONFIG_HOME="$arbeit/einstellungen"
  trap 'kill $prog $xvfb 2>/dev/null || true; [ -n "${BEHALTEN:-}" ] || rm -rf "$arbeit"' EXIT
}

# anzeigeStarten BREITExHOEHE: a virtual screen of that size. Xvfb picks a free display
# itself and says which once it is ready. Sets DISPLAY, and xvfb to its process; fails,
# saying so, if it never is.
anzeigeStarten() {
  local datei
  datei=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$datei" >/dev/null 2>&1 &
  xvfb=$!
  warteBis '[ -s "$datei" ]' 30 || { echo "FAILED: Xvfb did not start"; return 1; }
  export DISPLAY=:$(cat "$datei")
  rm -f "$datei"
}

# barrierefreiheitStarten: the AT-SPI bus of this D-Bus session (sets bus), and the wait
# until it answers: a program started before it would wait for it within its own start.
barrierefreiheitStarten() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
  warteBis 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
              org.a11y.Bus.GetAddress >/dev/null 2>&1' 30 ||
    { echo "FAILED: the AT-SPI bus did not answer"; return 1; }
}

# fensterFinden [AUSGABE]: waits for the visible window titled Phasenlauf and sets
# fenster. A loaded machine may take long to start it, so the wait lasts as long as the
# program ($prog) lives, up to two minutes; on failure it says why and shows the
# program's output (the file AUSGABE, if given).
fensterFinden() {
  fenster=""
  for _ in $(seq 1200); do
    fenster=$(xdotool search --onlyvisible --name '^Phasenlauf$' 2>/dev/null | head -1)
    [ -n "$fenster" ] && return 0
    if [ -n "${prog:-}" ] && ! kill -0 "$prog" 2>/dev/null; then
      echo "FAILED: the program ended before its window showed"
      [ -z "${1:-}" ] || cat "$1"
      return 1
    fi
    sleep 0.1
  done
  echo "FAILED: no window titled Phasenlauf within two minutes"
  [ -z "${1:-}" ] || cat "$1"
  return 1
}

# warteBis BEDINGUNG [SEKUNDEN]: polls the shell condition until it holds, for at most
# SEKUNDEN (10 unless told; a loaded machine is slow); fails if it never did.
warteBis() {
  local bis=$((SECONDS + ${2:-10}))
  until eval "$1"; do [ "$SECONDS" -lt "$bis" ] || return 1; sleep 0.1; done
}

# fensterGezeichnet: waits until the window found shows its picture and has settled: two
# shots in a row the same, and more than one colour in them.
fensterGezeichnet() {
  warteBis 'import -window "$fenster" "$arbeit/.eins.png" && import -window "$fenster" "$arbeit/.zwei.png" &&
            [ "$(compare -metric AE "$arbeit/.eins.png" "$arbeit/.zwei.png" null: 2>&1 || true)" = 0 ] &&
            [ "$(convert "$arbeit/.zwei.png" -format %k info:)" -gt 1 ]' 60
}

# fensterFokussiert: waits until the window found has the keyboard (a click on it gives
# it), so that the keys sent to it arrive as typed ones.
fensterFokussiert() {
  warteBis '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$fenster" ]' ||
    { echo "FAILED: the window never got the keyboard"; return 1; }
}
