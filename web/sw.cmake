# Writes the service worker into the page's folder: the files it keeps for offline use, and
# the build's mark, a hash of those files, so that every build that changes one of them is a
# new worker with a new cache (the browser compares sw.js byte for byte).
#   cmake -DORDNER=build-web/seite -DVORLAGE=web/sw.js -P web/sw.cmake
set(dateien index.html seite.js seite.css phasenlauf.js phasenlauf.wasm hilfe.js favicon.png)
set(summen "")
foreach(datei ${dateien})
  file(SHA256 ${ORDNER}/${datei} summe)
  string(APPEND summen "${datei} ${summe}\n")
endforeach()
string(SHA256 summe "${summen}")
string(SUBSTRING ${summe} 0 16 FASSUNG)
string(REPLACE ";" " " DATEIEN "${dateien}")
configure_file(${VORLAGE} ${ORDNER}/sw.js @ONLY)
