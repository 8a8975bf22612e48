#!/usr/bin/env bash
# What a school installs: a Release build, installed stripped, the desktop entry and the
# AppStream metainfo valid, and a Debian package that unpacks, starts and passes lintian
# (manual page, changelog, copyright, hardening), whose manual page names every option of
# --help, whose program holds no path of the build, whose licence is said alike everywhere,
# and which a second build from a copy of the source elsewhere makes again byte for byte.
# Usage: tests/paket.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
arbeit=$(mktemp -d); trap 'rm -rf "$arbeit"' EXIT

desktop-file-validate resources/de.phasenlauf.Phasenlauf.desktop
[ -z "$(desktop-file-validate resources/de.phasenlauf.Phasenlauf.desktop)" ] # not even a hint
appstreamcli validate --no-net resources/de.phasenlauf.Phasenlauf.metainfo.xml
echo "ok: desktop entry and metainfo are valid"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPHASEN_TESTS=OFF -DPHASEN_DEBIAN=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target phasenlauf
cmake --install "$build" --strip --prefix "$arbeit/prefix" >/dev/null
file "$arbeit/prefix/bin/phasenlauf" | grep -q ", stripped"
echo "ok: installed stripped"

(cd "$build" && cpack -G DEB >/dev/null)
paket=$(ls "$build"/phasenlauf_*.deb)
depends=$(dpkg-deb -f "$paket" Depends)
grep -q libqt6widgets6 <<<"$depends"
# What Qt loads at run time: the platform plugins and its German translations.
for p in qt6-qpa-plugins qt6-translations-l10n; do
  grep -q "$p" <<<"$depends" || { echo "FAILED: Depends lacks $p"; exit 1; }
done
# Qt's private interface, for the zoom: exactly the Qt the program was built with.
qt=$(dpkg-query -W -f '${Version}' qt6-base-private-dev); qt=${qt%%+*}; qt=${qt%%-*}
grep -qF "qt6-base-abi (= $qt)" <<<"$depends" || { echo "FAILED: Depends lacks qt6-base-abi (= $qt)"; exit 1; }
doppelt=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ *(.*//' | sort | uniq -d)
[ -z "$doppelt" ] || { echo "FAILED: Depends names twice:" $doppelt; echo "$depends"; exit 1; }
echo "ok: Depends names each package once"
dpkg -x "$paket" "$arbeit/paket"
for f in usr/bin/phasenlauf usr/share/applications/de.phasenlauf.Phasenlauf.desktop \
         usr/share/metainfo/de.phasenlauf.Phasenlauf.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/phasenlauf.svg \
         usr/share/man/man1/phasenlauf.1.gz usr/share/doc/phasenlauf/copyright \
         usr/share/doc/phasenlauf/changelog.gz usr/share/doc/phasenlauf/lektionen.md \
         usr/share/mime/packages/de.phasenlauf.Phasenlauf.xml \
         usr/share/phasenlauf/lektionen/rc-glied.lektion; do
  [ -f "$arbeit/paket/$f" ] || { echo "FAILED: $f missing from the package"; exit 1; }
done
# The licence, said alike everywhere: LICENSE is the GPL-3's text, the metainfo and the
# copyright file (the one for all files) name it, "Über Phasenlauf" says it.
cmp -s LICENSE /usr/share/common-licenses/GPL-3 || { echo "FAILED: LICENSE is not the GPL-3"; exit 1; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$arbeit/paket/usr/share/metainfo/de.phasenlauf.Phasenlauf.metainfo.xml" ||
  { echo "FAILED: the metainfo's project_license"; exit 1; }
awk '/^Files: \*$/ { f = 1; next } f && /^License:/ { print $2; exit }' \
  "$arbeit/paket/usr/share/doc/phasenlauf/copyright" | grep -qx 'GPL-3+' ||
  { echo "FAILED: the copyright file's licence for all files"; exit 1; }
grep -q 'GPL-3.0-or-later' docs/ueber.md.in || { echo "FAILED: Über Phasenlauf's licence"; exit 1; }
echo "ok: GPL-3.0-or-later in LICENSE, metainfo, copyright and Über Phasenlauf"
programm=$arbeit/paket/usr/bin/phasenlauf
"$programm" --version | grep -q '^Phasenlauf '
# No path of this build in the program: neither as bytes nor as Qt's UTF-16 strings.
{ strings -a "$programm"; strings -a -e l "$programm"; } >"$arbeit/strings"
for p in "$PWD" "$(realpath "$build")"; do
  ! grep -F "$p" "$arbeit/strings" || { echo "FAILED: the installed program holds $p"; exit 1; }
done
echo "ok: the installed program holds no path of the build"

# The manual page: every option of --help in its synopsis (those of the usage) and with an
# entry of its own (all), no entry --help does not know, and each entry saying what --help
# says. The page's roff with its escapes read as typed; rendered without line breaks.
hilfe=$("$programm" --help)
roff=$(zcat "$arbeit/paket/usr/share/man/man1/phasenlauf.1.gz" | sed 's/\\-/-/g; s/\\f[BIRP]//g')
optionen() { grep -oE -- '--[A-Za-z][A-Za-z0-9-]*' | sort -u; }
abschnitt() { awk -v name="$1" '/^\.SH/ { drin = ($2 == name); next } drin'; }
aufruf=$(sed '/^$/q' <<<"$hilfe" | optionen)
alle=$(optionen <<<"$hilfe")
uebersicht=$(abschnitt ÜBERSICHT <<<"$roff" | optionen)
eintraege=$(abschnitt OPTIONEN <<<"$roff" | awk 'vorher == ".TP" { print } { vorher = $0 }' | optionen)
[ -n "$aufruf" ] && [ -n "$alle" ] || { echo "FAILED: no options in --help"; exit 1; }
fehlt=$(comm -23 <(echo "$aufruf") <(echo "$uebersicht"))
[ -z "$fehlt" ] || { echo "FAILED: the manual page's synopsis lacks" $fehlt; exit 1; }
fehlt=$(comm -23 <(echo "$alle") <(echo "$eintraege"))
[ -z "$fehlt" ] || { echo "FAILED: the manual page has no entry for" $fehlt; exit 1; }
fremd=$(comm -13 <(echo "$alle") <(echo "$eintraege"))
[ -z "$fremd" ] || { echo "FAILED: the manual page has entries --help does not know:" $fremd; exit 1; }
seite=$(LC_ALL=C.UTF-8 MANWIDTH=2000 man -l "$arbeit/paket/usr/share/man/man1/phasenlauf.1.gz" |
        sed 's/‐/-/g; s/−/-/g' | tr -s ' ')
liste=$(sed -n '/^  --/,/^$/p' <<<"$hilfe")
[ -n "$liste" ] || { echo "FAILED: no option list in --help"; exit 1; }
while IFS= read -r zeile; do
  text=$(sed -E 's/^  --[A-Za-z0-9-]+(, --[A-Za-z0-9-]+)*( |$)//; s/^ +//' <<<"$zeile" | tr -s ' ')
  [ -z "$text" ] || grep -qF -- "$text" <<<"$seite" ||
    { echo "FAILED: the manual page does not say: $text"; exit 1; }
done <<<"$liste"
echo "ok: the manual page names and explains every option of --help"
# The lesson type is known to the desktop by its extension, and the desktop entry opens it.
mkdir -p "$arbeit/mime/packages"
cp "$arbeit/paket/usr/share/mime/packages/de.phasenlauf.Phasenlauf.xml" "$arbeit/mime/packages/"
update-mime-database "$arbeit/mime"
grep -q '^application/x-phasenlauf-lektion:\*\.lektion$' "$arbeit/mime/globs" ||
  { echo "FAILED: the lesson type's glob"; exit 1; }
grep -qx 'MimeType=application/x-phasenlauf-lektion;' \
  "$arbeit/paket/usr/share/applications/de.phasenlauf.Phasenlauf.desktop"
# The installed program finds the example lessons beside it and opens them.
for l in "$arbeit"/paket/usr/share/phasenlauf/lektionen/*.lektion; do
  QT_QPA_PLATFORM=offscreen "$arbeit/paket/usr/bin/phasenlauf" --export "$arbeit/l.png" --lesson "$l" ||
    { echo "FAILED: $l"; exit 1; }
done
echo "ok: the lesson type, the example lessons and the guide are installed"
# Starts and keeps running until it is stopped: timeout's 124.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$arbeit/paket/usr/bin/phasenlauf"
[ $? -eq 124 ] || { echo "FAILED: the packaged program did not keep running"; exit 1; }
echo "ok: the Debian package unpacks, names its libraries and starts"
lintian --display-info --fail-on error,warning "$paket" >"$arbeit/lintian" 2>&1 ||
  { echo "FAILED: lintian"; grep -v "root privileges" "$arbeit/lintian"; exit 1; }
! grep hardening- "$arbeit/lintian" || { echo "FAILED: lintian notes missing hardening"; exit 1; }
echo "ok: lintian finds neither errors nor warnings, and no hardening missing"

# The same source makes the same package: built again from a copy in another folder, its
# files as new as a fresh checkout's, in another build folder.
mkdir "$arbeit/quelle"
tar -cf - --exclude=./.git --exclude='./build*' --exclude=./tests/web/node_modules \
    --exclude="./$(realpath --relative-to=. "$build")" . | tar -xf - -C "$arbeit/quelle"
find "$arbeit/quelle" -exec touch {} +
cmake -S "$arbeit/quelle" -B "$arbeit/bau" -DCMAKE_BUILD_TYPE=Release -DPHASEN_TESTS=OFF \
      -DPHASEN_DEBIAN=ON >/dev/null
cmake --build "$arbeit/bau" -j"$(nproc)" --target phasenlauf >/dev/null
(cd "$arbeit/bau" && cpack -G DEB >/dev/null)
zweites=$(ls "$arbeit"/bau/phasenlauf_*.deb)
if ! cmp "$paket" "$zweites"; then
  echo "FAILED: the second build's package differs"
  diff <(dpkg-deb -c "$paket") <(dpkg-deb -c "$zweites") || true
  diff <(dpkg-deb -I "$paket") <(dpkg-deb -I "$zweites") || true
  dpkg -x "$zweites" "$arbeit/zweites"
  diff -r "$arbeit/paket" "$arbeit/zweites" || true
  exit 1
fi
echo "ok: a second build elsewhere makes the same package, byte for byte"
