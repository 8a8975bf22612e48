# The web page, built by emcmake: the core compiled to wasm with the page's face, the
# letters and circuit picture baked from the desktop (web/*.bin, checked to be current by
# the desktop's tests), and the page's files beside it in build-web/seite/.
set(PHASEN_SEITE ${CMAKE_BINARY_DIR}/seite)

# What does not run at a redraw (lessons, files, the model's bookkeeping) is built small, so
# that the page loads sooner; the drawing keeps the speed of -O3. (A later -O3 would not
# undo an -Os before it: emcc keeps the request to shrink.)
set_source_files_properties(
  src/script/textzahl.cpp src/script/eingebautes_skript.cpp src/script/lektion.cpp
  src/script/lektionsdatei.cpp src/diagram/dateiformate.cpp src/diagram/tabellentext.cpp
  src/diagram/messreihe.cpp src/diagram/svgleinwand.cpp src/diagram/gebackene_glyphen.cpp
  src/sitzung/sitzung.cpp src/sitzung/aktionen.cpp src/sitzung/vergroesserung.cpp src/web/gebacken.cpp
  src/sitzung/befehlszeile.cpp src/sitzung/optionen.cpp src/web/seite.cpp
  PROPERTIES COMPILE_OPTIONS -Os)
set(eingebettet)
foreach(teil glyphen:eingebetteteGlyphen schaltbild:eingebettetesSchaltbild)
  string(REPLACE ":" ";" teil ${teil})
  list(GET teil 0 datei)
  list(GET teil 1 name)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${datei}.cpp
    COMMAND ${CMAKE_COMMAND} -DEIN=${CMAKE_SOURCE_DIR}/web/${datei}.bin -DNAME=${name}
            -DAUS=${CMAKE_BINARY_DIR}/${datei}.cpp -P ${CMAKE_SOURCE_DIR}/cmake/einbetten.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${datei}.bin ${CMAKE_SOURCE_DIR}/cmake/einbetten.cmake
    VERBATIM)
  list(APPEND eingebettet ${CMAKE_BINARY_DIR}/${datei}.cpp)
endforeach()

file(GLOB beispiellektionen ${CMAKE_SOURCE_DIR}/lektionen/*.lektion)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/beispiele.cpp
  COMMAND ${CMAKE_COMMAND} -DORDNER=${CMAKE_SOURCE_DIR}/lektionen -DAUS=${CMAKE_BINARY_DIR}/beispiele.cpp
          -P ${CMAKE_SOURCE_DIR}/cmake/beispiele.cmake
  DEPENDS ${beispiellektionen} ${CMAKE_SOURCE_DIR}/cmake/beispiele.cmake VERBATIM)

set(seitenquellen src/web/seite.cpp src/web/gebacken.cpp src/web/seitenglyphen.cpp
                  ${eingebettet} ${CMAKE_BINARY_DIR}/beispiele.cpp)
add_executable(phasenlauf_web ${seitenquellen})
target_link_libraries(phasenlauf_web PRIVATE phasen_kern)
set_target_properties(phasenlauf_web PROPERTIES OUTPUT_NAME phasenlauf
                      RUNTIME_OUTPUT_DIRECTORY ${PHASEN_SEITE})
target_link_options(phasenlauf_web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=Phasenlauf -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web,worker
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,HEAPU8
  -sEXPORTED_FUNCTIONS=_malloc,_free)

# The same module with its wasm inside, for the page as one file (file://, no server).
add_executable(phasenlauf_einzeln ${seitenquellen})
target_link_libraries(phasenlauf_einzeln PRIVATE phasen_kern)
get_target_property(optionen phasenlauf_web LINK_OPTIONS)
target_link_options(phasenlauf_einzeln PRIVATE ${optionen} -sSINGLE_FILE=1)
set_target_properties(phasenlauf_einzeln PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/einzeln)
add_custom_command(
  OUTPUT ${PHASEN_SEITE}/phasenlauf.html
  COMMAND ${CMAKE_COMMAND} -DSEITE=${CMAKE_SOURCE_DIR}/web -DHTML=${PHASEN_SEITE}/index.html
          -DCSS=${PHASEN_SEITE}/seite.css -DMODUL=${CMAKE_BINARY_DIR}/einzeln/phasenlauf_einzeln.js
          -DHILFE=${PHASEN_SEITE}/hilfe.js -DAUS=${PHASEN_SEITE}/phasenlauf.html -P ${CMAKE_SOURCE_DIR}/cmake/einzeln.cmake
  DEPENDS phasenlauf_einzeln ${PHASEN_SEITE}/index.html ${CMAKE_SOURCE_DIR}/web/seite.js
          ${PHASEN_SEITE}/seite.css ${PHASEN_SEITE}/hilfe.js
          ${CMAKE_SOURCE_DIR}/cmake/einzeln.cmake VERBATIM)
add_custom_target(seite_einzeln ALL DEPENDS ${PHASEN_SEITE}/phasenlauf.html)

# The help: the page's own part, the desktop's guides and "about" with this build's version,
# and their pictures.
configure_file(docs/ueber.md.in ${CMAKE_BINARY_DIR}/hilfe/ueber.md @ONLY)
set(hilfeteile ${CMAKE_SOURCE_DIR}/docs/seite.md ${CMAKE_SOURCE_DIR}/docs/anleitung.md
               ${CMAKE_SOURCE_DIR}/docs/lektionen.md ${CMAKE_BINARY_DIR}/hilfe/ueber.md)
add_custom_command(
  OUTPUT ${PHASEN_SEITE}/hilfe.js
  COMMAND ${CMAKE_COMMAND} "-DTEILE=${hilfeteile}" -DCODE=${CMAKE_SOURCE_DIR}/web/hilfe.js
          -DAUS=${PHASEN_SEITE}/hilfe.js -P ${CMAKE_SOURCE_DIR}/cmake/hilfe.cmake
  DEPENDS ${hilfeteile} ${CMAKE_SOURCE_DIR}/web/hilfe.js ${CMAKE_SOURCE_DIR}/cmake/hilfe.cmake
  VERBATIM)
add_custom_target(seite_hilfe ALL DEPENDS ${PHASEN_SEITE}/hilfe.js)
file(GLOB hilfebilder ${CMAKE_SOURCE_DIR}/docs/*.png)
file(COPY ${hilfebilder} DESTINATION ${PHASEN_SEITE}/hilfe)

# The page's own files beside the module, its icon, and the example lessons to download
# and change. Its HTML takes its texts from the core's catalogue, its style the window's
# measures.
configure_file(${CMAKE_SOURCE_DIR}/web/seite.js ${PHASEN_SEITE}/seite.js COPYONLY)
set(katalog ${CMAKE_SOURCE_DIR}/src/diagram/texte.def)
set(masse ${CMAKE_SOURCE_DIR}/src/diagram/masse.def)
foreach(datei index.html seite.css)
  add_custom_command(
    OUTPUT ${PHASEN_SEITE}/${datei}
    COMMAND ${CMAKE_COMMAND} -DKATALOG=${katalog} -DMASSE=${masse} -DEIN=${CMAKE_SOURCE_DIR}/web/${datei}
            -DAUS=${PHASEN_SEITE}/${datei} -P ${CMAKE_SOURCE_DIR}/cmake/texte.cmake
    DEPENDS ${katalog} ${masse} ${CMAKE_SOURCE_DIR}/web/${datei} ${CMAKE_SOURCE_DIR}/cmake/texte.cmake
    VERBATIM)
endforeach()
add_custom_target(seite_html ALL DEPENDS ${PHASEN_SEITE}/index.html ${PHASEN_SEITE}/seite.css)
configure_file(${CMAKE_SOURCE_DIR}/resources/phasenlauf.png ${PHASEN_SEITE}/favicon.png COPYONLY)
# The service worker, marked with the hash of the files it keeps, written once they are built.
add_custom_command(
  OUTPUT ${PHASEN_SEITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DORDNER=${PHASEN_SEITE} -DVORLAGE=${CMAKE_SOURCE_DIR}/web/sw.js
          -P ${CMAKE_SOURCE_DIR}/web/sw.cmake
  DEPENDS phasenlauf_web ${PHASEN_SEITE}/hilfe.js ${CMAKE_SOURCE_DIR}/web/sw.js
          ${CMAKE_SOURCE_DIR}/web/sw.cmake ${CMAKE_SOURCE_DIR}/resources/phasenlauf.png
          ${PHASEN_SEITE}/index.html ${CMAKE_SOURCE_DIR}/web/seite.js
          ${PHASEN_SEITE}/seite.css VERBATIM)
add_custom_target(seite_offline ALL DEPENDS ${PHASEN_SEITE}/sw.js)
add_dependencies(seite_offline seite_html)
add_dependencies(seite_einzeln seite_html)
file(COPY ${beispiellektionen} DESTINATION ${PHASEN_SEITE}/lektionen)

if(PHASEN_TESTS)
  enable_testing()
  add_subdirectory(tests)
  # The page in Chromium against the desktop's export of the same states.
  set(PHASEN_DESKTOP "" CACHE FILEPATH "the desktop program, whose exports the page must equal")
  # The number texts of two million doubles: the same checksum as the desktop's build.
  add_executable(zahlprobe werkzeuge/zahlprobe.cpp)
  target_link_libraries(zahlprobe PRIVATE phasen_kern)
  target_link_options(zahlprobe PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1)
  if(PHASEN_DESKTOP)
    find_program(NODE node REQUIRED)
    get_filename_component(desktop_ordner ${PHASEN_DESKTOP} DIRECTORY)
    add_test(NAME Wasm.ZahltextWieNativ
             COMMAND sh -c "test \"$(${NODE} --no-experimental-fetch $<TARGET_FILE:zahlprobe>)\" = \"$(${desktop_ordner}/zahlprobe)\""
             VERBATIM)
    add_test(NAME Web.Seite COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/web/seite.mjs
                                    ${PHASEN_SEITE} ${PHASEN_DESKTOP})
    # Every action of the page by its key and by its button.
    add_test(NAME Web.Aktionen COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/web/aktionen.mjs ${PHASEN_SEITE})
    # The panel as the window's for lessons of every tag, and fitting every screen.
    add_test(NAME Web.Tafel COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/web/tafel.mjs
                                    ${PHASEN_SEITE} ${desktop_ordner}/tests/tafelliste)
    # The page on a school's server: a new build, the worker's scope, a strict policy, http.
    add_test(NAME Web.Schule COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/web/schule.mjs
                                     ${PHASEN_SEITE} ${PHASEN_DESKTOP} ${CMAKE_COMMAND})
  endif()
endif()
