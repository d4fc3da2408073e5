# SPDX-License-Identifier: GPL-3.0-or-later
# vormaline_check_includes(target [BELOW folder...]): before the target builds, checks that the
# files of its folder include only headers of their own layer and of the layers below it
# (CheckLayerIncludes.cmake).
function(vormaline_check_includes target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" BELOW)
  add_custom_target(${target}_includes
    COMMAND ${CMAKE_COMMAND} -DLAYER_DIR=${CMAKE_CURRENT_SOURCE_DIR} "-DBELOW=${arg_BELOW}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    VERBATIM)
  add_dependencies(${target} ${target}_includes)
endfunction()
