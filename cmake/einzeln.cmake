# The whole page as one HTML file, for file:// (a teacher's USB stick): the style and both
# scripts inline, the wasm inside the module's script.
#   cmake -DSEITE=web -DMODUL=phasenlauf.js -DAUS=phasenlauf.html -P einzeln.cmake
file(READ ${SEITE}/index.html html)
file(READ ${SEITE}/seite.css css)
file(READ ${MODUL} modul)
file(READ ${SEITE}/seite.js seite)
foreach(teil modul seite)
  if(${teil} MATCHES "</script")
    message(FATAL_ERROR "${teil} holds </script and cannot stand inline")
  endif()
endforeach()
string(REPLACE "<link rel=\"stylesheet\" href=\"seite.css\">" "<style>\n${css}</style>" html "${html}")
string(REPLACE "<script src=\"phasenlauf.js\"></script>" "<script>\n${modul}</script>" html "${html}")
string(REPLACE "<script src=\"seite.js\"></script>" "<script>\n${seite}</script>" html "${html}")
file(WRITE ${AUS} "${html}")
