# The whole page as one HTML file, for file:// (a teacher's USB stick): the style and the
# scripts inline, the wasm inside the module's script, the help at the end.
#   cmake -DSEITE=web -DHTML=seite/index.html -DCSS=seite/seite.css -DMODUL=phasenlauf.js
#         -DHILFE=hilfe.js -DAUS=phasenlauf.html -P einzeln.cmake
file(READ ${HTML} html)
file(READ ${CSS} css)
file(READ ${MODUL} modul)
file(READ ${SEITE}/seite.js seite)
file(READ ${HILFE} hilfe)
foreach(teil modul seite hilfe)
  if(${teil} MATCHES "</script")
    message(FATAL_ERROR "${teil} holds </script and cannot stand inline")
  endif()
endforeach()
string(REPLACE "<link rel=\"stylesheet\" href=\"seite.css\">" "<style>\n${css}</style>" html "${html}")
string(REGEX REPLACE "<link rel=\"preload\"[^>]*>\n" "" html "${html}")  # it is inside
string(REPLACE "<script src=\"phasenlauf.js\"></script>" "<script>\n${modul}</script>" html "${html}")
string(REPLACE "<script src=\"seite.js\"></script>" "<script>\n${seite}</script>\n<script>\n${hilfe}</script>" html "${html}")
file(WRITE ${AUS} "${html}")
