# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by scripts/package: cpack -G DEB in a Release build; on Windows the
# zip and the installer of scripts/package-windows.

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
elseif(UNIX AND NOT APPLE)
  set(VORMALINE_MAINTAINER "${VORMALINE_PUBLISHER} <paquets@vormaline.fr>"
      CACHE STRING "Maintainer field of the Debian package")

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME vormaline)
  set(CPACK_PACKAGE_VENDOR "${VORMALINE_PUBLISHER}")
  set(CPACK_PACKAGE_CONTACT "${VORMALINE_MAINTAINER}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French peg solitaire on the 33-hole cross board")
  string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Vormaline - Classique is the classic peg solitaire, with a French\n"
    "interface. Pegs jump over their neighbours into the empty hole beyond,\n"
    "and the jumped peg leaves the board. The aim is to finish with a single\n"
    "peg in the centre.\n"
    "\n"
    "Games are timed and end with a verdict. A demonstration plays a stored\n"
    "31-move solution, continuously at five speeds or step by step, forwards\n"
    "and backwards.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)

  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The window's fonts, Qt's own French texts (the message boxes' buttons), and Qt's Wayland
  # plugin, without which the game goes through XWayland on a Wayland desktop.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n, qt6-wayland")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

  include(CPack)
endif()
