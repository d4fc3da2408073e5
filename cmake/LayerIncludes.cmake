# SPDX-License-Identifier: GPL-3.0-or-later
# vormaline_check_includes(target... [BELOW folder...]): before the targets build, checks that the
# files of their folder include only headers of their own layer and of the layers below it
# (CheckLayerIncludes.cmake). A folder of several programs names them all; one check serves them.
function(vormaline_check_includes)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" BELOW)
  list(GET arg_UNPARSED_ARGUMENTS 0 first)
  add_custom_target(${first}_includes
    COMMAND ${CMAKE_COMMAND} -DLAYER_DIR=${CMAKE_CURRENT_SOURCE_DIR} "-DBELOW=${arg_BELOW}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    VERBATIM)
  foreach(target IN LISTS arg_UNPARSED_ARGUMENTS)
    add_dependencies(${target} ${first}_includes)
  endforeach()
endfunction()
