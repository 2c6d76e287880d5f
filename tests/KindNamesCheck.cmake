# Fails when a file of src/ outside the sports (src/sports/, src/app/uSports.cpp)
# names a sport's kind of championship (cs_..., cs_None aside) more often than
# tests/KindNames.allowed lets it. The list only shrinks: a file that names
# fewer kinds than its line says fails too, until its line is lowered (or
# removed at zero). Why what remains is there: ARCHITECTURE.md, "Kinds named
# outside the sports".
#
#   cmake -DSOURCE_DIR=<source tree> -P tests/KindNamesCheck.cmake

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(_allowed_file ${SOURCE_DIR}/tests/KindNames.allowed)
file(STRINGS ${_allowed_file} _lines REGEX "^[^#]")
set(_listed)
foreach(_line ${_lines})
  string(REGEX MATCH "^([^ ]+) +([0-9]+)" _m "${_line}")
  if(NOT _m)
    message(FATAL_ERROR "${_allowed_file}: unreadable line \"${_line}\"")
  endif()
  set(_allowed_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  list(APPEND _listed ${CMAKE_MATCH_1})
endforeach()

file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(_failures)
set(_total 0)
foreach(_f ${_files})
  if(_f MATCHES "^src/sports/" OR _f STREQUAL "src/app/uSports.cpp")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${_f} _text)
  # brackets and semicolons would split or join the matches as a CMake list
  string(REGEX REPLACE "[][;]" " " _text "${_text}")
  # a leading character so that a name at the very start has one before it
  string(REGEX MATCHALL "[^A-Za-z0-9_]cs_[A-Za-z0-9_]+" _names " ${_text}")
  set(_count 0)
  foreach(_n ${_names})
    if(NOT _n MATCHES "cs_None$")
      math(EXPR _count "${_count} + 1")
    endif()
  endforeach()
  math(EXPR _total "${_total} + ${_count}")
  set(_allowed 0)
  if(DEFINED _allowed_${_f})
    set(_allowed ${_allowed_${_f}})
    list(REMOVE_ITEM _listed ${_f})
  endif()
  if(_count GREATER _allowed)
    list(APPEND _failures "${_f}: ${_count} kinds named, ${_allowed} allowed: the sport's code belongs in src/sports/")
  elseif(_count LESS _allowed)
    list(APPEND _failures "${_f}: ${_count} kinds named, ${_allowed} allowed: lower its line in tests/KindNames.allowed")
  endif()
endforeach()
foreach(_f ${_listed})
  list(APPEND _failures "${_f}: listed in tests/KindNames.allowed but gone: remove its line")
endforeach()

message(STATUS "${_total} kinds named outside the sports")
if(_failures)
  list(JOIN _failures "\n" _text)
  message(FATAL_ERROR "${_text}")
endif()
