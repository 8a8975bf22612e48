# The page writes none of the catalogue's texts itself: its HTML names them as {{name}},
# its script asks for them by name. A text written out would drift from the desktop's.
#   cmake -DKATALOG=src/diagram/texte.def -DHTML=web/index.html -DSKRIPT=web/seite.js -P texte_im_katalog.cmake
file(STRINGS ${KATALOG} zeilen ENCODING UTF-8 REGEX "^TEXT\\(")
file(READ ${HTML} html)
file(READ ${SKRIPT} skript)
set(fehler "")
foreach(zeile IN LISTS zeilen)
  string(REGEX REPLACE "^TEXT\\([A-Za-z0-9]+, \"(.*)\"\\)$" "\\1" text "${zeile}")
  foreach(form ">${text}<" "> ${text}<" ">${text} <" "\"${text}\"" "`${text}")
    string(FIND "${html}${skript}" "${form}" stelle)
    if(NOT stelle EQUAL -1)
      string(APPEND fehler "\n  ${form}")
    endif()
  endforeach()
endforeach()
if(fehler)
  message(FATAL_ERROR "written out in the page instead of taken from the catalogue:${fehler}")
endif()
