# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of a layer includes a project header that is not below it. A file may include
# its own layer's root headers and those of the layers named below it; a file in one of the
# layer's topic folders may also include headers of its own topic, not of another topic's. The
# linker alone would not notice a header that only holds texts or numbers.
#   cmake -DLAYER_DIR=<folder> -DBELOW=<folder;folder> -P CheckLayerIncludes.cmake
get_filename_component(layer ${LAYER_DIR} NAME)
file(GLOB_RECURSE layer_files RELATIVE ${LAYER_DIR} ${LAYER_DIR}/*.h ${LAYER_DIR}/*.cpp)
set(problems "")
foreach(file IN LISTS layer_files)
  get_filename_component(topic ${file} DIRECTORY)
  set(allowed "^${layer}/[^/]+$")
  if(topic)
    string(APPEND allowed "|^${layer}/${topic}/")
  endif()
  foreach(below IN LISTS BELOW)
    string(APPEND allowed "|^${below}/")
  endforeach()
  file(STRINGS ${LAYER_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    if(NOT header MATCHES "${allowed}")
      string(APPEND problems "\n  ${layer}/${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(problems)
  string(REPLACE ";" ", " below "${BELOW}")
  message(FATAL_ERROR "A file of ${layer}/ includes only the root headers of ${layer}/, those of "
                      "its own topic folder, and those of the layers below (${below}):${problems}")
endif()
