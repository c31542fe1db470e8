# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into an empty prefix and checks that a desktop can list, show and start the game from it:
# the binaries, the entry, the metainfo that launches that entry, every icon size drawn, and the licences; and
# that the desktop's own tools take the records' file type and give it to the game.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  ${BINDIR}/orbellis
  ${BINDIR}/orbellis-engine
  ${DATADIR}/applications/${APP_ID}.desktop
  ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
  ${DATADIR}/mime/packages/${APP_ID}.xml
  ${DOCDIR}/LICENSE
  ${DOCDIR}/LICENSE-DejaVu.txt
  ${DOCDIR}/LICENSE-ComicNeue.txt)
set(icon_count 0)
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size ${ICON_SIZES})
  if(EXISTS ${SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    math(EXPR icon_count "${icon_count} + 1")
  endif()
endforeach()
set(missing)
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "missing from the install: ${missing}")
endif()

# The entry must start an installed program and name the installed icon.
file(STRINGS ${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec_line}")
if(NOT EXISTS ${PREFIX}/${BINDIR}/${program} OR IS_DIRECTORY ${PREFIX}/${BINDIR}/${program})
  message(FATAL_ERROR "the desktop entry starts '${program}', which is not an installed program")
endif()
file(STRINGS ${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the desktop entry names '${icon_line}', not the installed icon ${APP_ID}")
endif()
if(icon_count EQUAL 0)
  message(FATAL_ERROR "no icon drawn in resources/icons: the desktop entry's icon ${APP_ID} would not be found")
endif()
message(STATUS "installed ${icon_count} icon sizes")

# The metainfo's launchable must be the installed entry; appstreamcli checks that across the tree.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --strict ${PREFIX} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed on the installed tree")
endif()

# The records' file type, as the desktop's database holds it once the game is installed: found by its name and
# by its first line, and opened by the game's entry, which hands the file over.
# With the prefix among the data folders, as a desktop that uses it has it: the tool then says nothing.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${PREFIX}/${DATADIR} XDG_DATA_HOME=${PREFIX}/${DATADIR}
                        ${UPDATE_MIME_DATABASE} ${PREFIX}/${DATADIR}/mime
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "update-mime-database refused the records' file type (${result}): ${err}")
endif()
file(STRINGS ${PREFIX}/${DATADIR}/mime/globs2 globs REGEX "application/x-orbellis-record")
if(NOT globs MATCHES "application/x-orbellis-record:\\*\\.orbellis")
  message(FATAL_ERROR "the file type does not claim *.orbellis: '${globs}'")
endif()
# The magic file is binary: its printable runs are enough to see the rule and its text.
file(STRINGS ${PREFIX}/${DATADIR}/mime/magic magic REGEX "orbellis-record|Orbellis game record")
if(NOT magic MATCHES "\\[[0-9]+:application/x-orbellis-record\\];.*Orbellis game record")
  message(FATAL_ERROR "the file type is not known by its first line 'Orbellis game record'")
endif()
execute_process(COMMAND ${UPDATE_DESKTOP_DATABASE} ${PREFIX}/${DATADIR}/applications
                RESULT_VARIABLE result ERROR_VARIABLE err)
file(STRINGS ${PREFIX}/${DATADIR}/applications/mimeinfo.cache opens REGEX "^application/x-orbellis-record=")
if(NOT result EQUAL 0 OR NOT opens MATCHES "^application/x-orbellis-record=${APP_ID}\\.desktop")
  message(FATAL_ERROR "the game's entry does not open its records: '${opens}' ${err}")
endif()
if(NOT exec_line MATCHES "^Exec=[^ ]+ %f$")
  message(FATAL_ERROR "the desktop entry does not hand the record it opens to the game: '${exec_line}'")
endif()
