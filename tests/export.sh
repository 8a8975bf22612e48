#!/usr/bin/env bash
# The headless export as a teacher scripts it: good calls write the file and exit 0,
# bad ones say why on stderr, exit non-zero and write nothing. Then the clipboard of the
# real window under Xvfb: Ctrl+C gives the drawing's pixels and the table's text.
# Usage: tests/export.sh PATH/TO/phasenlauf
set -uo pipefail
programm=$(realpath "$1")
daten=$(dirname "$(realpath "$0")")/daten
source "$(dirname "$0")/xvfb_hilfe.sh"
arbeitsplatz
bestanden=0; gescheitert=0
pruefe() {
  if eval "$2"; then echo "ok: $1"; bestanden=$((bestanden + 1))
  else echo "FAILED: $1"; gescheitert=$((gescheitert + 1)); fi
}
exportiere() { (cd "$arbeit" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
                 timeout 30 "$programm" "$@" >aus 2>fehl); echo $?; }

# A lesson whose frequency reaches the largest number a lesson may hold: every view is
# drawn within the calls' own time limit.
{ printf '[\nWeit\n[1\n1110010111110\n'
  printf '#1\n1000\n5\n100\n100\nR =\n#2\n1000\n1\n100\n50\nC =\n#3\n1000\n1\n100\n60\nL =\n'
  printf '#4\n1\n2147483647\n0\n100\n1000\nf =\n[\nWeit\n[#]\n'; } >"$arbeit/weit.lektion"

# name | arguments | file | exit code | stderr pattern
while IFS='|' read -r name argumente datei code muster; do
  rm -f "$arbeit/$datei"
  ist=$(eval "exportiere $argumente")
  if [ "$code" -eq 0 ]; then
    pruefe "$name: exit 0, file written, nothing on stderr" \
      "[ $ist -eq 0 ] && [ -s \"$arbeit/$datei\" ] && [ ! -s \"$arbeit/fehl\" ]"
  else
    pruefe "$name: exit $code, \"$muster\", no file" \
      "[ $ist -eq $code ] && grep -q -e \"$muster\" \"$arbeit/fehl\" && [ ! -e \"$arbeit/$datei\" ]"
  fi
done <<'TABELLE'
start values as PNG|--export start.png|start.png|0|
start values as SVG|--export start.svg|start.svg|0|
resistor alone|--export r.png --components R|r.png|0|
capacitor alone|--export c.png --components C|c.png|0|
coil alone|--export l.png --components L|l.png|0|
R and C|--export rc.svg --components RC|rc.svg|0|
R and L|--export rl.svg --components RL|rl.svg|0|
C and L|--export cl.png --components CL|cl.png|0|
no component|--export keins.png --components ""|keins.png|0|
parallel circuit|--export parallel.png --circuit parallel|parallel.png|0|
parallel circuit as SVG|--export parallel.svg --circuit parallel --components CL|parallel.svg|0|
corner values near resonance|--export ecke.png --R 5 --C 1 --L 1000 --f 159|ecke.png|0|
track-bar maxima|--export max.svg --R 1000 --C 1000 --L 1000 --f 1000|max.svg|0|
a size|--export klein.png --size 700x560|klein.png|0|
R below its range|--export x.png --R 4|x.png|2|R = 4 liegt außerhalb des Bereichs 5 bis 1000
f above its range|--export x.png --f 1001|x.png|2|f = 1001 liegt außerhalb des Bereichs 10 bis 1000
not a number|--export x.png --R abc|x.png|2|--R erwartet eine ganze Zahl
size 0x0|--export x.png --size 0x0|x.png|2|--size erwartet BREITExHOEHE
below the smallest readable size|--export x.png --size 640x480|x.png|2|von 660x540 (der kleinsten lesbaren Größe)
power view|--export leistung.png --view leistung|leistung.png|0|
turning phasors at a moment|--export drehen.svg --view drehen --time 1.3|drehen.svg|0|
resonance view|--export resonanz.png --view resonanz --R 20|resonanz.png|0|
the power view's numbers|--export leistung.csv --view leistung|leistung.csv|0|
the resonance curve's numbers for programs|--export resonanz.csv --view resonanz --circuit parallel --csv international|resonanz.csv|0|
an unknown CSV form|--export x.csv --csv englisch|x.csv|2|--csv nimmt deutsch oder international
effective values in the table|--export eff.svg --values eff --view leistung|eff.svg|0|
an unknown kind of values|--export x.png --values rms|x.png|2|--values nimmt eff oder peak
the resonance axis in decades|--export dekaden.png --view resonanz --f-axis log --R 5 --C 10 --L 300|dekaden.png|0|
the resonance axis over a range|--export bereich.csv --view resonanz --f-range 80..105 --R 5 --C 10 --L 300 --csv international|bereich.csv|0|
the band around f0|--export um_f0.csv --view resonanz --f-range f0 --R 5 --C 10 --L 300 --csv international|um_f0.csv|0|
a range the wrong way round|--export x.png --view resonanz --f-range 150..50|x.png|2|--f-range erwartet VON..BIS
the measuring cursor, asked for|--export cursor.svg --cursor 5|cursor.svg|0|
a cursor before time began|--export x.png --cursor -1|x.png|2|--cursor erwartet eine Zeit in ms
a cursor past the time axis|--export x.png --cursor 53.2|x.png|2|--cursor 53,2 liegt außerhalb der Achse, 0 bis 53,1 ms
a cursor far past it|--export x.png --cursor 1e9|x.png|2|--cursor 1000000000 liegt außerhalb der Achse
a cursor at the time axis' end|--export ende.png --cursor 53.1|ende.png|0|
a cursor past the frequency axis|--export x.png --view resonanz --cursor 1000.5|x.png|2|--cursor 1000,5 liegt außerhalb der Achse, 0 bis 1000 Hz
decades without the resonance view|--export x.png --f-axis log|x.png|2|--f-axis gilt nur mit --view resonanz
a range without the resonance view|--export x.png --view leistung --f-range 50..150|x.png|2|--f-range gilt nur mit --view resonanz
the time curves' numbers|--export zeit.csv|zeit.csv|0|
a picture for a 200 % screen|--export doppelt.png --scale 2|doppelt.png|0|
a ratio the page has no letters for|--export x.png --scale 3|x.png|2|--scale nimmt 1, 1.5 oder 2
f up to 2147483647: resonance|--export weit.svg --lesson weit.lektion --view resonanz|weit.svg|0|
f up to 2147483647: its numbers|--export weit.csv --lesson weit.lektion --view resonanz|weit.csv|0|
f up to 2147483647: power|--export weitp.png --lesson weit.lektion --view leistung|weitp.png|0|
unknown view|--export x.png --view strom|x.png|2|--view nimmt zeit, drehen, resonanz oder leistung
a time that is not seconds|--export x.png --view drehen --time -1|x.png|2|--time erwartet Sekunden ab 0
a time without the turning view|--export x.png --time 2|x.png|2|--time gilt nur mit --view drehen
unknown extension|--export x.bmp|x.bmp|2|die Endung muss .png, .svg oder .csv sein
unknown component|--export x.png --components RX|x.png|2|--components nimmt nur
unknown connection|--export x.png --circuit reihe|x.png|2|--circuit nimmt series oder parallel
value without --export|--R 5|x.png|2|nur mit --export
missing folder|--export fehlt/x.png|fehlt/x.png|1|Der Ordner fehlt
an option twice|--export x.png --R 100 --R 200|x.png|2|--R ist doppelt angegeben
two files|--export x.png --export y.png|x.png|2|--export ist doppelt angegeben
an empty name|--export ""|x.png|2|--export braucht einen Dateinamen
TABELLE

# Targets that are not ordinary files stay what they are: a pipe, a device node of the
# test's own, a link to either, and a folder. A link to a file is not written through.
mkfifo "$arbeit/pipe.png"; ln -s pipe.png "$arbeit/zur_pipe.png"; mkdir "$arbeit/ordner.png"
geraet=""; mknod "$arbeit/null.png" c 1 3 2>/dev/null && geraet="null.png"  # needs root
for ziel in pipe.png zur_pipe.png ordner.png $geraet; do
  vorher=$(stat -c %F "$arbeit/$ziel")
  ist=$(exportiere --export "$ziel")
  pruefe "$ziel: exit 1, German reason, left as it was" \
    "[ $ist -eq 1 ] && grep -q -e 'konnte nicht gespeichert werden' \"$arbeit/fehl\" && [ \"\$(stat -c %F \"$arbeit/$ziel\")\" = \"$vorher\" ]"
done
# A link another user planted in the class's folder to the teacher's marks.
mkdir -p "$arbeit/klasse" "$arbeit/lehrer"; printf 'Name;Note\nAnna;1\n' >"$arbeit/lehrer/noten.csv"
cp "$arbeit/lehrer/noten.csv" "$arbeit/noten.vorher"; ln -s ../lehrer/noten.csv "$arbeit/klasse/blatt.png"
ist=$(exportiere --export klasse/blatt.png)
pruefe "a planted link to a file: exit 1, German reason, the link and its file untouched" \
  "[ $ist -eq 1 ] && grep -q -e 'konnte nicht gespeichert werden. Das ist eine Verknüpfung' \"$arbeit/fehl\" && [ -L \"$arbeit/klasse/blatt.png\" ] && cmp -s \"$arbeit/lehrer/noten.csv\" \"$arbeit/noten.vorher\""
name=$(printf 'bild\377.png')
ist=$(exportiere --export "$name")
pruefe "a name that is not UTF-8 keeps its bytes" "[ $ist -eq 0 ] && [ -s \"$arbeit/$name\" ]"

pruefe "the start values' PNG is the window's start picture" \
  "[ \"\$(compare -metric AE \"$arbeit/start.png\" \"$daten/startbild.png\" null: 2>&1)\" = 0 ]"
pruefe "--size sets the picture's size" "[ \"\$(identify -format %wx%h \"$arbeit/klein.png\")\" = 700x560 ]"
pruefe "--scale 2 draws twice the device pixels" "[ \"\$(identify -format %wx%h \"$arbeit/doppelt.png\")\" = 1652x1344 ]"
pruefe "the SVG names the table" "grep -q '>Spannung Ug</text>' \"$arbeit/start.svg\" && grep -q '>10 V</text>' \"$arbeit/start.svg\""
pruefe "--cursor 5: its box with the time and uR at its peak, 9,126 V; none unasked" \
  "grep -q '>t = 5 ms</text>' \"$arbeit/cursor.svg\" && grep -q '>uR = 9,126 V</text>' \"$arbeit/cursor.svg\" && ! grep -q 't = ' \"$arbeit/start.svg\""
pruefe "--f-range 80..105: the numbers from 80 to 105 Hz" \
  "[ \"\$(sed -n 2p \"$arbeit/bereich.csv\" | cut -d, -f1)\" = 80 ] && [ \"\$(tail -1 \"$arbeit/bereich.csv\" | cut -d, -f1)\" = 105 ]"
pruefe "--f-range f0: f0 ± 4 R/(2πL), 81,28 to 102,5 Hz at R 5, C 10, L 300" "/usr/bin/python3 - \"$arbeit/um_f0.csv\" <<'PY'
import math, sys
zeilen = open(sys.argv[1]).read().splitlines()
f0, b = 1 / (2 * math.pi * math.sqrt(0.3 * 10e-6)), 5 / (2 * math.pi * 0.3)
von, bis = float(zeilen[1].split(',')[0]), float(zeilen[-1].split(',')[0])
assert abs(von - (f0 - 4 * b)) < 1e-9 and abs(bis - (f0 + 4 * b)) < 1e-9, (von, bis)
PY"
pruefe "--values eff: 10 V / √2 in the table, the key and P's formula say so" \
  "grep -q '>7,071 V</text>' \"$arbeit/eff.svg\" && grep -q '>Effektivwerte: Ueff = Û/√2</text>' \"$arbeit/eff.svg\" && grep -q '>P = Ueff · Ieff · cos φ</text>' \"$arbeit/eff.svg\" && grep -q '>0,416 W</text>' \"$arbeit/eff.svg\""
# The power view's numbers as a German spreadsheet reads them (UTF-8 with its byte order
# mark, semicolons, decimal commas): a header, a row per column of the drawing, and p's
# mean over two periods of u is the table's P, 0,416 W.
pruefe "the CSV opens and sums to the mean power" "/usr/bin/python3 - \"$arbeit/leistung.csv\" <<'PY'
import csv, sys
assert open(sys.argv[1], 'rb').read(3) == b'\\xef\\xbb\\xbf'
zeilen = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig'), delimiter=';'))
assert zeilen[0] == ['t in ms', 'u in V', 'i in A', 'p in W'], zeilen[0]
assert len(zeilen) == 1 + 766 - 275 + 1, len(zeilen)
zahl = lambda t: float(t.replace(',', '.'))
p = [zahl(z[3]) for z in zeilen[1:401]]
assert abs(sum(p) / len(p) - 0.416) < 0.0005, sum(p) / len(p)
assert abs(zahl(zeilen[201][0]) - 20) < 1e-9  # one period of 50 Hz
PY"
pruefe "the resonance numbers: f and the four currents" \
  "[ \"\$(head -1 \"$arbeit/resonanz.csv\")\" = 'f in Hz,I in A,IR in A,IC in A,IL in A' ]"

# The clipboard of the real window.
anzeigeStarten 1280x800 || exit 1
QT_QPA_PLATFORM=xcb "$programm" >"$arbeit/ausgabe" 2>&1 & prog=$!
fensterFinden "$arbeit/ausgabe" || exit 1
fensterGezeichnet || { echo "FAILED: the window never settled"; exit 1; }
# A click on the circle, not in the curves, where it would set the measuring cursor. The
# clipboard of this X server had no owner before: what it holds is the program's copy.
xdotool mousemove --window "$fenster" 100 300 click 1
fensterFokussiert || exit 1
xdotool key --window "$fenster" ctrl+c
warteBis 'xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -x image/png >/dev/null' ||
  echo "(the clipboard got no picture)"
xclip -selection clipboard -t image/png -o >"$arbeit/ablage.png" 2>/dev/null
xclip -selection clipboard -t UTF8_STRING -o >"$arbeit/ablage.txt" 2>/dev/null
pruefe "Ctrl+C puts the drawing's pixels on the clipboard" \
  "[ \"\$(compare -metric AE \"$arbeit/ablage.png\" \"$daten/startbild.png\" null: 2>&1)\" = 0 ]"
pruefe "and the table as text, a row a line under what the numbers are" \
  "[ \"\$(head -1 \"$arbeit/ablage.txt\")\" = Scheitelwerte ] && [ \"\$(sed -n 2p \"$arbeit/ablage.txt\")\" = \"\$(printf 'Spannung Ug\t10\tV')\" ] && [ \$(wc -l <\"$arbeit/ablage.txt\") -eq 15 ] && grep -q \"\$(printf 'Phasenwinkel\t-24,138\t°')\" \"$arbeit/ablage.txt\""

echo "$bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]
