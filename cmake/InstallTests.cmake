# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of what the desktop gets: the desktop entry and the metainfo pass their validators, and
# an install into a scratch prefix holds every file in its place and a program that starts.

enable_testing()

add_test(NAME desktop_entry_valid
         COMMAND ${CMAKE_COMMAND} -DTOOL=desktop-file-validate -DPACKAGE=desktop-file-utils
                 -DSILENT_WHEN_VALID=ON
                 -DFILE=${PROJECT_SOURCE_DIR}/data/${VORMALINE_APP_ID}.desktop
                 -P ${CMAKE_CURRENT_LIST_DIR}/RunValidator.cmake)

add_test(NAME metainfo_valid
         COMMAND ${CMAKE_COMMAND} -DTOOL=appstreamcli -DPACKAGE=appstream
                 "-DOPTIONS=validate --no-net --explain"
                 -DFILE=${PROJECT_SOURCE_DIR}/data/${VORMALINE_APP_ID}.metainfo.xml
                 -P ${CMAKE_CURRENT_LIST_DIR}/RunValidator.cmake)

string(REPLACE ";" "," icon_sizes "${VORMALINE_ICON_SIZES}")
add_test(NAME install_tree
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DCONFIG=$<CONFIG>
                 -DPREFIX=${PROJECT_BINARY_DIR}/install-tree-test -DAPP_ID=${VORMALINE_APP_ID}
                 -DICON_SIZES=${icon_sizes} -DPROGRAM_DIR=${VORMALINE_PROGRAM_DIR}
                 -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstallTree.cmake)

set_tests_properties(desktop_entry_valid metainfo_valid PROPERTIES LABELS install TIMEOUT 30)
set_tests_properties(install_tree PROPERTIES LABELS install TIMEOUT 60)
