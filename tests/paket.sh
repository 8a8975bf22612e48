#!/usr/bin/env bash
# What a school installs: a Release build, installed stripped, the desktop entry and the
# AppStream metainfo valid, and a Debian package that unpacks, starts and passes lintian
# (manual page, changelog, copyright).
# Usage: tests/paket.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
arbeit=$(mktemp -d); trap 'rm -rf "$arbeit"' EXIT

desktop-file-validate resources/de.phasenlauf.Phasenlauf.desktop
[ -z "$(desktop-file-validate resources/de.phasenlauf.Phasenlauf.desktop)" ] # not even a hint
appstreamcli validate --no-net resources/de.phasenlauf.Phasenlauf.metainfo.xml
echo "ok: desktop entry and metainfo are valid"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPHASEN_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target phasenlauf
cmake --install "$build" --strip --prefix "$arbeit/prefix" >/dev/null
file "$arbeit/prefix/bin/phasenlauf" | grep -q ", stripped"
echo "ok: installed stripped"

(cd "$build" && cpack -G DEB >/dev/null)
paket=$(ls "$build"/phasenlauf_*.deb)
dpkg-deb -f "$paket" Depends | grep -q libqt6widgets6
# What Qt loads at run time: the platform plugins and its German translations.
for p in qt6-qpa-plugins qt6-translations-l10n; do
  dpkg-deb -f "$paket" Depends | grep -q "$p" || { echo "FAILED: Depends lacks $p"; exit 1; }
done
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
"$arbeit/paket/usr/bin/phasenlauf" --version | grep -q '^Phasenlauf '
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
lintian --fail-on error,warning "$paket" >"$arbeit/lintian" 2>&1 ||
  { echo "FAILED: lintian"; grep -v "root privileges" "$arbeit/lintian"; exit 1; }
echo "ok: lintian finds neither errors nor warnings"
