# A page's file with the catalogue's texts and the window's measures put in where it writes
# {{name}}; a name neither has stops the build.
#   cmake -DKATALOG=src/diagram/texte.def -DMASSE=src/diagram/masse.def -DEIN=web/index.html
#         -DAUS=seite/index.html -P texte.cmake
file(READ ${EIN} inhalt)
# Each line of a catalogue, KOPF(name, value) with the value in its form, is put in for
# {{name}}.
function(einsetzen katalog kopf form)
  file(STRINGS ${katalog} zeilen ENCODING UTF-8 REGEX "^${kopf}\\(")
  foreach(zeile IN LISTS zeilen)
    if(NOT zeile MATCHES "^${kopf}\\(([A-Za-z0-9]+), ${form}\\)$")
      message(FATAL_ERROR "${katalog}: not a line of its form: ${zeile}")
    endif()
    string(REPLACE "{{${CMAKE_MATCH_1}}}" "${CMAKE_MATCH_2}" inhalt "${inhalt}")
  endforeach()
  set(inhalt "${inhalt}" PARENT_SCOPE)
endfunction()
einsetzen(${MASSE} MASS "([0-9]+)")
einsetzen(${KATALOG} TEXT "\"(.*)\"")
if(inhalt MATCHES "{{([A-Za-z0-9]+)}}")
  message(FATAL_ERROR "${EIN}: no text named ${CMAKE_MATCH_1}")
endif()
file(WRITE ${AUS} "${inhalt}")
