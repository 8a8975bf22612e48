# A page's file with the catalogue's texts put in where it writes {{name}}; a name the
# catalogue lacks stops the build.
#   cmake -DKATALOG=src/sitzung/texte.def -DEIN=web/index.html -DAUS=seite/index.html -P texte.cmake
file(STRINGS ${KATALOG} zeilen ENCODING UTF-8 REGEX "^TEXT\\(")
file(READ ${EIN} inhalt)
foreach(zeile IN LISTS zeilen)
  if(NOT zeile MATCHES "^TEXT\\(([A-Za-z0-9]+), \"(.*)\"\\)$")
    message(FATAL_ERROR "${KATALOG}: not a text: ${zeile}")
  endif()
  string(REPLACE "{{${CMAKE_MATCH_1}}}" "${CMAKE_MATCH_2}" inhalt "${inhalt}")
endforeach()
if(inhalt MATCHES "{{([A-Za-z0-9]+)}}")
  message(FATAL_ERROR "${EIN}: no text named ${CMAKE_MATCH_1}")
endif()
file(WRITE ${AUS} "${inhalt}")
