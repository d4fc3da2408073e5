# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows zip and installer in OUTPUT (cmake -P, from the target windows_packages).
# Both are written under temporary names and take their own only when everything before
# succeeded, so a zip or an installer in OUTPUT is always a whole one of this build. Variables:
# PROGRAM, STRIP, MAKENSIS, INSTALLER_SCRIPT, ICON, README, LICENCE, VERSION, PUBLISHER, OUTPUT.
cmake_policy(VERSION 3.25)
if(NOT IS_DIRECTORY "${OUTPUT}")
  message(FATAL_ERROR "windows_packages: OUTPUT '${OUTPUT}' is not a folder")
endif()

set(name vormaline-${VERSION}-windows-x64)
set(zip ${OUTPUT}/${name}.zip)
set(installer ${OUTPUT}/${name}-setup.exe)
# The zip holds one folder, so that extracting it spills nothing beside it.
set(stage_root ${OUTPUT}/stage)
set(stage ${stage_root}/${name})

function(fail)
  string(JOIN "" text ${ARGV})
  file(REMOVE ${zip}.part ${installer}.part)
  file(REMOVE_RECURSE ${stage_root})
  message(FATAL_ERROR "windows_packages: ${text}")
endfunction()

# Runs a command; on failure shows its output and stops.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    fail("${what} failed (${status}):\n${output}")
  endif()
endfunction()

# What a failed run leaves is never taken for this build's packages.
file(REMOVE ${zip} ${installer} ${zip}.part ${installer}.part)

if(NOT EXISTS "${PROGRAM}")
  fail("the program ${PROGRAM} is missing: build the target vormaline first")
endif()
if(NOT MAKENSIS)
  fail("makensis is missing: install Debian's package nsis")
endif()
if(NOT EXISTS "${LICENCE}")
  fail("the licence text ${LICENCE} is missing (Debian's base-files ships it)")
endif()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  fail("the version '${VERSION}' is not three numbers")
endif()

file(REMOVE_RECURSE ${stage_root})
file(MAKE_DIRECTORY ${stage})
run("stripping the program" ${STRIP} --strip-all -o ${stage}/vormaline.exe ${PROGRAM})
# Every Notepad reads UTF-8 with a byte-order mark and Windows line ends; without the mark, the
# Notepad of Windows before 10 1903, and Wine's, read the text as Windows-1252 ("dÃ©part").
string(ASCII 239 187 191 byte_order_mark)
function(write_for_notepad source destination)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${destination} "${byte_order_mark}${text}")
endfunction()
write_for_notepad(${README} ${stage}/LISEZMOI.txt)
write_for_notepad(${LICENCE} ${stage}/LICENCE.txt)
set(contents LICENCE.txt LISEZMOI.txt vormaline.exe)
foreach(file IN LISTS contents)
  file(SIZE ${stage}/${file} size)
  if(size EQUAL 0)
    fail("${stage}/${file} came out empty (is the disk full?)")
  endif()
endforeach()

run("zipping" ${CMAKE_COMMAND} -E tar cf ${zip}.part --format=zip ${name}
    WORKING_DIRECTORY ${stage_root})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip}.part RESULT_VARIABLE status
                OUTPUT_VARIABLE listed ERROR_VARIABLE listed)
list(TRANSFORM contents PREPEND ${name}/ OUTPUT_VARIABLE expected)
list(PREPEND expected ${name}/)
string(REPLACE "\n" ";" listed "${listed}")
list(REMOVE_ITEM listed "")
list(SORT listed)
if(NOT status EQUAL 0 OR NOT listed STREQUAL expected)
  fail("the zip does not read back as written (is the disk full?):\n${listed}")
endif()

string(REPLACE "\"" "$\\\"" publisher "${PUBLISHER}")
file(WRITE ${stage_root}/package.nsh
  "!define VERSION \"${VERSION}\"\n"
  "!define VERSION_QUAD \"${VERSION}.0\"\n"
  "!define PUBLISHER \"${publisher}\"\n"
  "!define STAGE \"${stage}\"\n"
  "!define ICON \"${ICON}\"\n"
  "!define OUTFILE \"${installer}.part\"\n")
run("makensis" ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DPACKAGE_DEFINES=${stage_root}/package.nsh
    ${INSTALLER_SCRIPT})
if(NOT EXISTS ${installer}.part)
  fail("makensis reported success but wrote no installer")
endif()

file(RENAME ${zip}.part ${zip})
file(RENAME ${installer}.part ${installer})
file(REMOVE_RECURSE ${stage_root})
message(STATUS "Windows packages:\n  ${zip}\n  ${installer}")
