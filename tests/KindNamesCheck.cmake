# Fails when a file of src/ outside the sports (src/sports/, src/app/uSports.cpp)
# has more lines naming a particular sport than tests/KindNames.allowed lets it.
# A line names a sport when it holds a kind (cs_..., cs_None aside), a family
# (kf_..., kf_None aside) or a sport's predicate (isNatation(), isKindAthle(),
# isChampionnatRaquette()...). The list only shrinks: a file with fewer such
# lines than its entry fails too, until its entry is lowered (or removed at
# zero). Each entry gives its reason; ARCHITECTURE.md, "Kinds named outside the
# sports", says why any remain.
#
#   cmake -DSOURCE_DIR=<source tree> -P tests/KindNamesCheck.cmake

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(_allowed_file ${SOURCE_DIR}/tests/KindNames.allowed)
file(STRINGS ${_allowed_file} _lines REGEX "^[^#]")
set(_listed)
foreach(_line ${_lines})
  string(REGEX MATCH "^([^ ]+) +([0-9]+) +[^ ]" _m "${_line}")
  if(NOT _m)
    message(FATAL_ERROR "${_allowed_file}: \"${_line}\" is not \"path count reason\"")
  endif()
  set(_allowed_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  list(APPEND _listed ${CMAKE_MATCH_1})
endforeach()

set(_sports "Cross|Natation|Athle|Gymnastique|Escalade|Vtt|Badminton|TennisDeTable|TennisTable|Raquette")
set(_kind "(^|[^A-Za-z0-9_])(cs_[A-Za-z0-9_]+|kf_[A-Za-z0-9_]+)")
set(_predicate "(^|[^A-Za-z0-9_])is(Kind|Championnat)?(${_sports})[A-Za-z0-9_]*[ ]*\\(")

file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(_failures)
set(_total 0)
foreach(_f ${_files})
  if(_f MATCHES "^src/sports/" OR _f STREQUAL "src/app/uSports.cpp")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${_f} _text)
  # brackets and semicolons would split or join the lines as a CMake list
  string(REGEX REPLACE "[][;]" " " _text "${_text}")
  string(REPLACE "\n" ";" _text "${_text}")
  set(_count 0)
  foreach(_l IN LISTS _text)
    string(REGEX REPLACE "(cs|kf)_None([^A-Za-z0-9_]|$)" " " _l "${_l}")
    if(_l MATCHES "${_kind}" OR _l MATCHES "${_predicate}")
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
    list(APPEND _failures "${_f}: ${_count} lines name a sport, ${_allowed} allowed: the sport's code belongs in src/sports/")
  elseif(_count LESS _allowed)
    list(APPEND _failures "${_f}: ${_count} lines name a sport, ${_allowed} allowed: lower its entry in tests/KindNames.allowed")
  endif()
endforeach()
foreach(_f ${_listed})
  list(APPEND _failures "${_f}: listed in tests/KindNames.allowed but gone: remove its entry")
endforeach()

message(STATUS "${_total} lines name a sport outside the sports")
if(_failures)
  list(JOIN _failures "\n" _text)
  message(FATAL_ERROR "${_text}")
endif()
