# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a desktop finds there:
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DICON_SIZES=32,48,... -DPROGRAM_DIR=...
#       [-DCONFIG=...] -P CheckInstallTree.cmake

set(app_id ${APP_ID})
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
set(failures "")

macro(fail text)
  string(APPEND failures "\n  ${text}")
endmacro()

file(REMOVE_RECURSE ${PREFIX})
set(config_option "")
if(CONFIG)
  set(config_option --config ${CONFIG})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} ${config_option}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed: ${result}")
endif()

# Every file where freedesktop.org and Debian look for it, and nothing else.
set(expected
  ${PROGRAM_DIR}/vormaline
  share/applications/${app_id}.desktop
  share/doc/vormaline/changelog.gz
  share/doc/vormaline/copyright
  share/icons/hicolor/scalable/apps/${app_id}.svg
  share/man/man6/vormaline.6.gz
  share/metainfo/${app_id}.metainfo.xml)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  fail("installed files differ: missing [${missing}], unexpected [${extra}]")
endif()

# A PNG's width and height are the first two 32-bit fields of its IHDR chunk.
foreach(size IN LISTS icon_sizes)
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  if(EXISTS ${png})
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    math(EXPR want_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${want_hex}" 2 -1 want_hex)
    string(LENGTH "${want_hex}" digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    string(TOLOWER "${zeros}${want_hex}${zeros}${want_hex}" want)
    if(NOT header STREQUAL want)
      fail("${size}x${size} icon has IHDR size ${header}, want ${want}")
    endif()
  endif()
endforeach()

# The desktop entry must name the installed program and icon.
set(desktop ${PREFIX}/share/applications/${app_id}.desktop)
if(EXISTS ${desktop})
  file(STRINGS ${desktop} exec REGEX "^Exec=")
  file(STRINGS ${desktop} icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(NOT EXISTS ${PREFIX}/${PROGRAM_DIR}/${exec})
    fail("desktop entry runs '${exec}', which is not in ${PROGRAM_DIR}/")
  endif()
  if(NOT icon STREQUAL app_id)
    fail("desktop entry shows icon '${icon}', the installed icon is '${app_id}'")
  endif()
endif()

# validate-tree also finds the desktop entry that the metainfo launches.
find_program(appstreamcli appstreamcli)
if(NOT appstreamcli)
  fail("appstreamcli is not installed: install the Debian package appstream")
else()
  execute_process(COMMAND ${appstreamcli} validate-tree --no-net ${PREFIX}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("appstreamcli validate-tree:\n${output}")
  endif()
endif()

# The game runs until it is quit: alive after two seconds means it started. An early exit, a
# missing library or a crash all end it sooner.
if(EXISTS ${PREFIX}/${PROGRAM_DIR}/vormaline)
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND ${PREFIX}/${PROGRAM_DIR}/vormaline TIMEOUT 2
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result MATCHES "timeout")
    fail("installed program ended by itself (${result}) instead of running:\n${output}")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "install tree in ${PREFIX}:${failures}")
endif()
