# pelagora_module(NAME LIBS ... [PRIVATE_LIBS ...] [EXTRA_SOURCES ...] [EXCLUDE file ...])
# Builds src/NAME into the static library pelagora_NAME. The library's
# include path holds only a link to its own folder (as NAME/) and, through
# LIBS, the folders of what it links: a header from any other folder is not
# found.
function(pelagora_module name)
  cmake_parse_arguments(M "" "" "LIBS;PRIVATE_LIBS;EXTRA_SOURCES;EXCLUDE" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/src/${name})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(ex ${M_EXCLUDE})
    list(REMOVE_ITEM sources ${dir}/${ex})
  endforeach()
  set(inc ${CMAKE_BINARY_DIR}/module-include/${name})
  file(MAKE_DIRECTORY ${inc})
  if(NOT EXISTS ${inc}/${name})
    file(CREATE_LINK ${dir} ${inc}/${name} SYMBOLIC)
  endif()
  add_library(pelagora_${name} STATIC ${sources} ${M_EXTRA_SOURCES})
  target_include_directories(pelagora_${name} PUBLIC ${inc})
  target_compile_options(pelagora_${name} PRIVATE ${PELAGORA_WARNINGS})
  target_compile_definitions(pelagora_${name} PUBLIC GL_GLEXT_PROTOTYPES)
  target_link_libraries(pelagora_${name} PUBLIC ${M_LIBS} PRIVATE ${M_PRIVATE_LIBS})
endfunction()
