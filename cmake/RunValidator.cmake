# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a validator on one file: cmake -DTOOL=... -DPACKAGE=... -DFILE=... [-DOPTIONS="..."]
# [-DSILENT_WHEN_VALID=ON] -P RunValidator.cmake. A missing validator is a failure, never a skip.

find_program(validator ${TOOL})
if(NOT validator)
  message(FATAL_ERROR
    "${TOOL} is not installed: install the Debian package ${PACKAGE} (scripts/deps.txt)")
endif()

separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${validator} ${options} ${FILE}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
# desktop-file-validate exits with 0 on warnings and hints, even on some errors; it prints nothing for a clean file.
if(NOT result EQUAL 0 OR (SILENT_WHEN_VALID AND NOT output STREQUAL ""))
  message(FATAL_ERROR "${TOOL} finds fault with ${FILE}")
endif()
