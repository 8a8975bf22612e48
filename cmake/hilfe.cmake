# The page's help as one script: the guides' Markdown as strings, then the code that shows
# them.
#   cmake -DTEILE="a.md;b.md" -DCODE=web/hilfe.js -DAUS=hilfe.js -P hilfe.cmake
set(texte "")
foreach(datei ${TEILE})
  file(READ ${datei} md)
  # A JavaScript string, and one that may stand inline in the page as one file.
  string(REPLACE "\\" "\\\\" md "${md}")
  string(REPLACE "\"" "\\\"" md "${md}")
  string(REPLACE "\n" "\\n" md "${md}")
  string(REPLACE "</" "<\\/" md "${md}")
  get_filename_component(name ${datei} NAME)
  string(APPEND texte "  \"${name}\": \"${md}\",\n")
endforeach()
file(READ ${CODE} code)
file(WRITE ${AUS} "// Made by cmake/hilfe.cmake from the guides and web/hilfe.js.\nconst HILFE = {\n${texte}};\n${code}")
