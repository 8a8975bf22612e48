# The example lessons as C++ arrays with their names, for the web page, which must work
# from a single file and offline:
#   cmake -DORDNER=lektionen -DAUS=beispiele.cpp -P beispiele.cmake
file(GLOB dateien ${ORDNER}/*.lektion)
list(SORT dateien)
set(arrays "")
set(tabelle "")
set(i 0)
foreach(datei ${dateien})
  file(READ ${datei} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  get_filename_component(name ${datei} NAME)
  string(APPEND arrays "const unsigned char lektion${i}[] = {${bytes}};\n")
  string(APPEND tabelle "        {\"${name}\", lektion${i}, sizeof lektion${i}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE ${AUS} "// Made from the example lessons by cmake/beispiele.cmake.\n"
     "#include \"web/gebacken.h\"\n\nnamespace {\n${arrays}}  // namespace\n\n"
     "const std::vector<Beispiel>& beispiele() {\n"
     "    static const std::vector<Beispiel> alle{\n${tabelle}    };\n    return alle;\n}\n")
