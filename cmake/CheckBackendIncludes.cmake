# Fails when a file of the Qt backend includes a project header from outside the
# component layer and the backend itself. The linker alone would not notice a
# header that only holds texts or a picture.
#   cmake -DBACKEND_DIR=<qtbackend> -P CheckBackendIncludes.cmake
file(GLOB backend_files ${BACKEND_DIR}/*.h ${BACKEND_DIR}/*.cpp)
set(problems "")
foreach(file IN LISTS backend_files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "\"(components|qtbackend)/")
      get_filename_component(name ${file} NAME)
      string(APPEND problems "\n  qtbackend/${name}: ${line}")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "The Qt backend sees the component layer alone:${problems}")
endif()
