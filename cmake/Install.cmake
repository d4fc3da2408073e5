# What `cmake --install` puts where, and the program's icon on Windows. On the Linux desktop the
# program comes with its desktop entry, its icon in every hicolor size, its AppStream metainfo and
# its man page.

include(GNUInstallDirs)

install(TARGETS vormaline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32)
  # Windows takes the program's icon from a resource linked into it. The include directory lets
  # windres, which looks in the directory it runs from, find the .ico as rc.exe does.
  set(windows_resource ${PROJECT_SOURCE_DIR}/data/windows/vormaline.rc)
  set_source_files_properties(${windows_resource} TARGET_DIRECTORY vormaline
                              PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/data/windows)
  target_sources(vormaline PRIVATE ${windows_resource})
endif()

if(UNIX AND NOT APPLE)
  set(VORMALINE_APP_ID fr.vormaline.Classique)
  set(VORMALINE_ICON_SIZES 32 48 64 128 256)

  # The icons are drawn at build time from the window icon's XPM, so that picture stays the
  # only one to edit.
  add_executable(icon_renderer ${PROJECT_SOURCE_DIR}/data/icons/icon_renderer.cpp)
  target_link_libraries(icon_renderer PRIVATE Qt6::Gui)

  set(icon_theme ${PROJECT_BINARY_DIR}/icons/hicolor)
  set(icon_files ${icon_theme}/scalable/apps/${VORMALINE_APP_ID}.svg)
  foreach(size IN LISTS VORMALINE_ICON_SIZES)
    list(APPEND icon_files ${icon_theme}/${size}x${size}/apps/${VORMALINE_APP_ID}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${icon_files}
    COMMAND icon_renderer ${PROJECT_SOURCE_DIR}/data/icons/vormaline.xpm ${VORMALINE_APP_ID}
            ${icon_theme}
    DEPENDS icon_renderer ${PROJECT_SOURCE_DIR}/data/icons/vormaline.xpm
    COMMENT "Drawing the hicolor icons from the window icon"
    VERBATIM)
  add_custom_target(vormaline_icons ALL DEPENDS ${icon_files})

  install(DIRECTORY ${icon_theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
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
