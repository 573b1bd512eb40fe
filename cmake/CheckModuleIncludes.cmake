# cmake -DSOURCE_DIR=<src> -DLINKS=<module-links.cmake> -P CheckModuleIncludes.cmake
#
# The include path lets a module see only the folders of the libraries it
# links, but a quoted include is first looked up beside the including file,
# so "../view/ViewHost.h" from src/game would still compile. This check fails
# on such an include, and keeps every module's links equal to the modules whose
# headers it includes:
#   - no include in a module may name a path with a ".." part or an absolute path;
#   - a module includes "other/X.h" only if it links pelagora_other itself;
#   - a module links no module whose headers it never includes.
# LINKS is the file pelagora_write_module_links writes: PELAGORA_MODULES and,
# per module, PELAGORA_LINKS_<module>.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR OR NOT LINKS)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src> -DLINKS=<file> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
include(${LINKS})

set(faults "")
foreach(module ${PELAGORA_MODULES})
  set(links ${PELAGORA_LINKS_${module}})
  set(used "")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${module}/*)
  list(SORT files)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path "${line}")
      if(path MATCHES "(^|/)\\.\\.(/|$)" OR path MATCHES "^/")
        list(APPEND faults "${file}: #include \"${path}\" reaches outside the module's include path")
        continue()
      endif()
      if(NOT path MATCHES "^([^/]+)/")
        continue()
      endif()
      set(target ${CMAKE_MATCH_1})
      if(target STREQUAL module OR NOT target IN_LIST PELAGORA_MODULES)
        continue()
      endif()
      if(NOT target IN_LIST used AND NOT target IN_LIST links)
        list(APPEND faults "${file}: #include \"${path}\", but pelagora_${module} does not link pelagora_${target}")
      endif()
      list(APPEND used ${target})
    endforeach()
  endforeach()
  foreach(link ${links})
    if(NOT link IN_LIST used)
      list(APPEND faults "${module}: links pelagora_${link} but includes none of its headers")
    endif()
  endforeach()
endforeach()

if(faults)
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "The modules' layering has ${count} fault(s)")
endif()
list(LENGTH PELAGORA_MODULES count)
message(STATUS "${count} modules: every include within the module's links, every link used")
