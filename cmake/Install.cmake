# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, and the program's icon on Windows. On the Linux desktop the
# program comes with its desktop entry, its icon in the hicolor theme, its AppStream metainfo and
# its man page.

include(GNUInstallDirs)

# Debian puts games in games/ under the prefix; a plain install and the package both do.
if(UNIX AND NOT APPLE)
  set(VORMALINE_PROGRAM_DIR games CACHE STRING "Folder of the program under the install prefix")
else()
  set(VORMALINE_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS vormaline RUNTIME DESTINATION ${VORMALINE_PROGRAM_DIR})

if(UNIX AND NOT APPLE)
  # The desktop icon is drawn once, as vector art; the PNG sizes from 48 up are rendered from it.
  # At 32 pixels a rendering blurs, and the window's own picture, drawn pixel by pixel at that
  # size, serves instead.
  set(VORMALINE_ICON_SIZES 32 48 64 128 256)
  set(rendered_sizes ${VORMALINE_ICON_SIZES})
  list(REMOVE_ITEM rendered_sizes 32)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(icon_source ${PROJECT_SOURCE_DIR}/data/icons/vormaline.svg)
  set(icon_theme ${PROJECT_BINARY_DIR}/icons/hicolor)

  add_executable(xpm_to_png ${PROJECT_SOURCE_DIR}/data/icons/xpm_to_png.cpp)
  target_link_libraries(xpm_to_png PRIVATE Qt6::Gui)
  set(window_picture ${PROJECT_SOURCE_DIR}/program/vormaline.xpm)
  set(png ${icon_theme}/32x32/apps/${VORMALINE_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_theme}/32x32/apps
    COMMAND xpm_to_png ${window_picture} ${png}
    DEPENDS xpm_to_png ${window_picture}
    VERBATIM)
  set(icon_files ${png})
  foreach(size IN LISTS rendered_sizes)
    set(png ${icon_theme}/${size}x${size}/apps/${VORMALINE_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_theme}/${size}x${size}/apps
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_source}
      DEPENDS ${icon_source}
      VERBATIM)
    list(APPEND icon_files ${png})
  endforeach()
  add_custom_target(vormaline_icons ALL DEPENDS ${icon_files})

  install(DIRECTORY ${icon_theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${VORMALINE_APP_ID}.svg)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${VORMALINE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${VORMALINE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # Debian wants the man page and the changelog compressed, without gzip's timestamp (-n).
  find_program(GZIP_EXECUTABLE gzip REQUIRED)
  function(vormaline_gzip source output)
    add_custom_command(
      OUTPUT ${output}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
      COMMAND ${GZIP_EXECUTABLE} -9nf ${output}
      DEPENDS ${source}
      VERBATIM)
  endfunction()
  set(man_page ${PROJECT_BINARY_DIR}/doc/vormaline.6)
  set(changelog ${PROJECT_BINARY_DIR}/doc/changelog)
  vormaline_gzip(${PROJECT_SOURCE_DIR}/data/vormaline.6 ${man_page})
  vormaline_gzip(${PROJECT_SOURCE_DIR}/data/changelog ${changelog})
  add_custom_target(vormaline_docs ALL DEPENDS ${man_page}.gz ${changelog}.gz)
  install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})

  if(VORMALINE_TESTS)
    include(${CMAKE_CURRENT_LIST_DIR}/InstallTests.cmake)
  endif()
endif()
