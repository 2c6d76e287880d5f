# Fails when a file of src/ outside the sports (src/sports/, src/app/uSports.cpp)
# has more lines naming a particular sport than tests/KindNames.allowed lets it.
# A line names a sport when it holds a kind (cs_..., cs_None aside), a family
# (kf_..., kf_None aside) or a name a sport declares. The sports are those of
# src/sports/*/CMakeLists.txt; each declares, in the header its arenov_sport(...
# KINDS <header> <function>) names, its kinds, families, predicates and the
# other names of its kinds (isNatation(), PARAM_SPORT_NATATION_ID...). A call
# of a predicate of the usual shape, "is", "isKind" or "isChampionnat" then a
# kind's or family's name (isRaquettesCodeJournee()), counts too. The list
# only shrinks: a file with fewer such lines than its entry fails too, until
# its entry is lowered (or removed at zero). Each entry gives its reason;
# ARCHITECTURE.md, "Kinds named outside the sports", says why any remain.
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

# What every sport declares in its kinds header: the names of its kinds and families
# (whose part before any "_" starts its predicates' names), and its functions and constants.
set(_stems)
set(_names)
file(GLOB _sport_lists ${SOURCE_DIR}/src/sports/*/CMakeLists.txt)
foreach(_list ${_sport_lists})
  get_filename_component(_sport_dir ${_list} DIRECTORY)
  file(READ ${_list} _decl)
  string(REGEX MATCH "arenov_sport\\([^)]*[ \t\n]KINDS[ \t\n]+([^ \t\n)]+)" _m "${_decl}")
  if(NOT _m)
    message(FATAL_ERROR "${_list}: no arenov_sport(... KINDS <header> <function>) declaration")
  endif()
  set(_header ${_sport_dir}/${CMAKE_MATCH_1})
  if(NOT EXISTS ${_header})
    message(FATAL_ERROR "${_list}: its KINDS header ${CMAKE_MATCH_1} is missing")
  endif()
  file(STRINGS ${_header} _decls)
  foreach(_l IN LISTS _decls)
    if(_l MATCHES "(eChampionnatSports|eKindFamily)[ ]+(cs|kf)_([A-Za-z0-9]+)")
      list(APPEND _stems ${CMAKE_MATCH_3})
    endif()
    # a declaration at the file's level: "[inline] [constexpr|const] type name(" or "... name{" or "... name ="
    if(_l MATCHES "^(inline |constexpr |const |static )*[A-Za-z_][A-Za-z0-9_:<>]*[ *&]+([A-Za-z_][A-Za-z0-9_]*)[ ]*[({=]")
      list(APPEND _names ${CMAKE_MATCH_2})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _stems)
list(REMOVE_DUPLICATES _names)
list(REMOVE_ITEM _names cs_None kf_None)
if(NOT _stems)
  message(FATAL_ERROR "no sport under ${SOURCE_DIR}/src/sports declares a kind or a family")
endif()
list(JOIN _stems "|" _stems)
list(JOIN _names "|" _names)
set(_kind "(^|[^A-Za-z0-9_])(cs_[A-Za-z0-9_]+|kf_[A-Za-z0-9_]+)")
set(_predicate "(^|[^A-Za-z0-9_])is(Kind|Championnat)?(${_stems})[A-Za-z0-9_]*[ ]*\\(")
set(_declared "(^|[^A-Za-z0-9_])(${_names})([^A-Za-z0-9_]|$)")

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
    if(_l MATCHES "${_kind}" OR _l MATCHES "${_predicate}" OR _l MATCHES "${_declared}")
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
