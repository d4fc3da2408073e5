# SPDX-License-Identifier: GPL-3.0-or-later
# The build's check of the endgame table takes the table as committed, and refuses, naming the
# file and both digests, an empty file in its place and the table under another digest (as
# bytes changed in its middle would give).
#   cmake -DTABLE=<committed table> -DSCRATCH=<folder> -P damaged_table_refused.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckEndgameTable.cmake)
vormaline_check_endgame_table(${TABLE})
vormaline_endgame_digest(${TABLE} size sha256)

file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}/empty.bin "")
file(COPY_FILE ${TABLE}.sha256 ${SCRATCH}/empty.bin.sha256)
file(COPY_FILE ${TABLE} ${SCRATCH}/other.bin)
string(REPEAT 0 64 zeros)
file(WRITE ${SCRATCH}/other.bin.sha256 "size ${size}\nsha256 ${zeros}\n")

foreach(damaged empty other)
  set(copy ${SCRATCH}/${damaged}.bin)
  file(WRITE ${SCRATCH}/check.cmake
       "include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckEndgameTable.cmake)\n"
       "vormaline_check_endgame_table(${copy})\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${SCRATCH}/check.cmake RESULT_VARIABLE failed
                  ERROR_VARIABLE said)
  file(SHA256 ${copy} found)
  file(READ ${copy}.sha256 expected)
  string(REGEX MATCH "[0-9a-f]+\n$" expected "${expected}")
  string(STRIP "${expected}" expected)
  string(REPLACE "\n" "" flat "${said}")
  if(NOT failed OR NOT flat MATCHES "${damaged}.bin" OR NOT flat MATCHES "${found}"
     OR NOT flat MATCHES "${expected}")
    message(FATAL_ERROR "the ${damaged} table was not refused as it should be:\n${said}")
  endif()
endforeach()
