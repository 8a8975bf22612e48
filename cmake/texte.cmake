# A page's file with the catalogue's texts and the window's measures put in where it writes
# {{name}}; a name neither has stops the build.
#   cmake -DKATALOG=src/sitzung/texte.def -DMASSE=src/diagram/masse.def -DEIN=web/index.html
#         -DAUS=seite/index.html -P texte.cmake
file(READ ${EIN} inhalt)
file(STRINGS ${MASSE} masse REGEX "^MASS\\(")
foreach(zeile IN LISTS masse)
  if(NOT zeile MATCHES "^MASS\\(([A-Za-z0-9]+), ([0-9]+)\\)$")
    message(FATAL_ERROR "${MASSE}: not a measure: ${zeile}")
  endif()
  string(REPLACE "{{${CMAKE_MATCH_1}}}" "${CMAKE_MATCH_2}" inhalt "${inhalt}")
endforeach()
file(STRINGS ${KATALOG} zeilen ENCODING UTF-8 REGEX "^TEXT\\(")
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
