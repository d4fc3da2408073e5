# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the generator writes the committed endgame table again, byte for byte.
#   cmake -DGENERATOR=<make_endgame_table> -DTABLE=<committed file> -DOUT=<scratch file>
#         -P CheckEndgameTable.cmake
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "make_endgame_table failed: ${failed}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TABLE} ${OUT} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${TABLE} is not what make_endgame_table writes now: run "
                      "scripts/make-endgame-table, and see why it changed")
endif()
