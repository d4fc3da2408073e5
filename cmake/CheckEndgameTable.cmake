# SPDX-License-Identifier: GPL-3.0-or-later
# The endgame table against the size and SHA-256 that scripts/make-endgame-table writes beside
# it, in <table>.sha256 ("size N" and "sha256 HEX", one a line).
#
# Included, it defines vormaline_endgame_digest(), which reads that file, and
# vormaline_check_endgame_table(), which stops the build when the table holds other bytes: a
# damaged checkout, a truncated file or Git's pointer to a large file.
#
# As a script, it fails unless the generator writes the committed table again, byte for byte:
#   cmake -DGENERATOR=<make_endgame_table> -DTABLE=<committed file> -DOUT=<scratch file>
#         -P CheckEndgameTable.cmake

function(vormaline_endgame_digest table size_out sha256_out)
  set(digest_file ${table}.sha256)
  if(NOT EXISTS ${digest_file})
    message(FATAL_ERROR "${digest_file} is missing: scripts/make-endgame-table writes it with "
                        "the table")
  endif()
  file(STRINGS ${digest_file} size_line REGEX "^size [0-9]+$")
  file(STRINGS ${digest_file} sha256_line REGEX "^sha256 [0-9a-f]+$")
  string(REGEX REPLACE "^size " "" size "${size_line}")
  string(REGEX REPLACE "^sha256 " "" sha256 "${sha256_line}")
  string(LENGTH "${sha256}" digits)
  if(size STREQUAL "" OR NOT digits EQUAL 64)
    message(FATAL_ERROR "${digest_file} does not hold a line \"size N\" and a line "
                        "\"sha256 HEX\" of 64 digits")
  endif()
  set(${size_out} ${size} PARENT_SCOPE)
  set(${sha256_out} ${sha256} PARENT_SCOPE)
endfunction()

function(vormaline_check_endgame_table table)
  vormaline_endgame_digest(${table} size sha256)
  if(NOT EXISTS ${table})
    message(FATAL_ERROR "The endgame table ${table} is missing")
  endif()
  file(SIZE ${table} found_size)
  file(SHA256 ${table} found_sha256)
  if(NOT found_size EQUAL size OR NOT found_sha256 STREQUAL sha256)
    message(FATAL_ERROR
      "The endgame table ${table} is not the one its digest names:\n"
      "  expected ${size} bytes, SHA-256 ${sha256}\n"
      "  found    ${found_size} bytes, SHA-256 ${found_sha256}\n"
      "Check it out again (git checkout -- solver/endgame_table.bin, or git lfs pull for a "
      "pointer), or write it again with scripts/make-endgame-table.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "make_endgame_table failed: ${failed}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TABLE} ${OUT} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${TABLE} is not what make_endgame_table writes now: run "
                        "scripts/make-endgame-table, and see why it changed")
  endif()
  vormaline_check_endgame_table(${TABLE})
endif()
