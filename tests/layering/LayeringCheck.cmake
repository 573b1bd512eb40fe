# cmake -DCHECK=<CheckModuleIncludes.cmake> -DFIXTURE=<folder> -P LayeringCheck.cmake
# Runs the layering check on a small tree with known faults: it must fail and
# name each of them once, and nothing else.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE}/src -DLINKS=${FIXTURE}/links.cmake -P ${CHECK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with faults:\n${out}${err}")
endif()

set(expected
  "fish/Fish.h: #include \"/usr/include/GL/gl.h\" reaches outside the module's include path"
  "game/Rules.cpp: #include \"../view/View.h\" reaches outside the module's include path"
  "game/Rules.cpp: #include \"game/../view/View.h\" reaches outside the module's include path"
  "game/Rules.cpp: #include \"view/View.h\", but pelagora_game does not link pelagora_view"
  "game: links pelagora_scene but includes none of its headers")
# The faults are the lines that start with a file or a module; the rest is cmake's.
string(REGEX MATCHALL "[^\n]+" lines "${err}")
list(FILTER lines INCLUDE REGEX "^[a-z]+[/:]")
list(SORT lines)
list(SORT expected)
if(NOT lines STREQUAL expected)
  list(JOIN expected "\n  " want)
  list(JOIN lines "\n  " got)
  message(FATAL_ERROR "the check reported\n  ${got}\nwhere it should report\n  ${want}")
endif()
