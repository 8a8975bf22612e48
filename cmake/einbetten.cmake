# Bytes of a file as a C++ array, for the web page, which cannot read the build's files:
#   cmake -DEIN=datei.bin -DNAME=bezeichner -DAUS=datei.cpp -P einbetten.cmake
file(READ ${EIN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${AUS} "// Made from ${EIN} by cmake/einbetten.cmake.\n#include <cstddef>\n"
     "extern const unsigned char ${NAME}[];\nextern const std::size_t ${NAME}Laenge;\n"
     "alignas(8) const unsigned char ${NAME}[] = {${bytes}};\n"
     "const std::size_t ${NAME}Laenge = sizeof ${NAME};\n")
