# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows player downloads, made by the target windows_packages (scripts/package-windows):
# the portable zip vormaline-VERSION-windows-x64.zip, a folder with the program, its French
# read-me and the licence, and the installer vormaline-VERSION-windows-x64-setup.exe built by
# Debian's makensis from program/windows/installer.nsi.

find_program(VORMALINE_MAKENSIS makensis)
# The GPL's text as Debian's base-files ships it; data/copyright points to it.
set(VORMALINE_LICENCE_TEXT /usr/share/common-licenses/GPL-3
    CACHE FILEPATH "The text of the GNU GPL version 3, shipped as LICENCE.txt")

set(windows_packages ${PROJECT_BINARY_DIR}/windows-packages)
# The read-me's version comes from project(); the packages write it for Notepad.
configure_file(${PROJECT_SOURCE_DIR}/program/windows/LISEZMOI.txt.in
               ${windows_packages}/LISEZMOI.txt @ONLY)

add_custom_target(windows_packages
  COMMAND ${CMAKE_COMMAND}
          -DPROGRAM=$<TARGET_FILE:vormaline>
          -DSTRIP=${CMAKE_STRIP}
          -DMAKENSIS=${VORMALINE_MAKENSIS}
          -DINSTALLER_SCRIPT=${PROJECT_SOURCE_DIR}/program/windows/installer.nsi
          -DICON=${PROJECT_SOURCE_DIR}/program/windows/vormaline.ico
          -DREADME=${windows_packages}/LISEZMOI.txt
          -DLICENCE=${VORMALINE_LICENCE_TEXT}
          -DVERSION=${PROJECT_VERSION}
          -DPUBLISHER=${VORMALINE_PUBLISHER}
          -DOUTPUT=${windows_packages}
          -P ${CMAKE_CURRENT_LIST_DIR}/MakeWindowsPackages.cmake
  DEPENDS vormaline
  VERBATIM)
