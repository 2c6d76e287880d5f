# The kind-names check knows the sports from their folders: a scratch source tree with a sport
# of its own (orienteering), which no list of the check names, and a file of the main window
# naming it, is run through tests/KindNamesCheck.cmake; each case says whether it must pass.
#
#   cmake -DCHECK=<KindNamesCheck.cmake> -DWORK_DIR=<scratch folder> -P tests/KindNamesCheckNewSport.cmake

if(NOT CHECK OR NOT WORK_DIR)
  message(FATAL_ERROR "CHECK and WORK_DIR must be set")
endif()

set(_kinds_header [=[
#pragma once
#include "core/uChampionnatSports.h"
#include <QString>

inline constexpr eKindFamily kf_CourseOrientation{40};
inline constexpr eChampionnatSports cs_CourseOrientation{40};
inline const QString PARAM_SPORT_ORIENTATION_ID = QStringLiteral("SPORT_ORIENTATION_ID");

class TChampionnat;

void registerOrientationKinds();
// a predicate of no usual shape: only its declaration tells it is the sport's
bool parcoursBalise(const TChampionnat &c);
]=])
set(_sport_list [=[
arenov_sport(orientation
  REGISTRAR uSportOrientation.h registerSportOrientation
  KINDS rules/uOrientationKinds.h registerOrientationKinds)
]=])

# name; a line of src/app/fMain.cpp (no semicolon: the cases are a CMake list); what the check must do
set(_cases
    "nothing of the sport" "void montrer() {}" PASS
    "its declared predicate" "if (parcoursBalise(c)) montrer()" FAIL
    "a predicate of the usual shape" "bool b = isKindCourseOrientation(kind)" FAIL
    "its kind" "auto k = cs_CourseOrientation" FAIL
    "its setting's key" "auto p = PARAM_SPORT_ORIENTATION_ID" FAIL
    "a sport without its kinds header" "void montrer() {}" NO_KINDS)

while(_cases)
  list(POP_FRONT _cases _name _fmain _expected)
  set(_tree ${WORK_DIR}/tree)
  file(REMOVE_RECURSE ${_tree})
  file(WRITE ${_tree}/tests/KindNames.allowed "# path count reason\n")
  set(_sport ${_tree}/src/sports/orientation)
  file(WRITE ${_sport}/rules/uOrientationKinds.h "${_kinds_header}")
  # the sport's own folder and the program's list of sports name it freely
  file(WRITE ${_sport}/uSportOrientation.cpp "bool ouvrir(const TChampionnat &c) { return parcoursBalise(c); }\n")
  file(WRITE ${_tree}/src/app/uSports.cpp "void registerProgramSports() { registerOrientationKinds(); }\n")
  file(WRITE ${_tree}/src/app/fMain.cpp "${_fmain}\n")
  if(_expected STREQUAL "NO_KINDS")
    file(WRITE ${_sport}/CMakeLists.txt "arenov_sport(orientation REGISTRAR uSportOrientation.h registerSportOrientation)\n")
  else()
    file(WRITE ${_sport}/CMakeLists.txt "${_sport_list}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${_tree} -P ${CHECK} RESULT_VARIABLE _rc
                  OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  # the messages come wrapped at the console's width
  string(REGEX REPLACE "[ \t\r\n]+" " " _err "${_err}")
  if(_expected STREQUAL "PASS")
    if(NOT _rc EQUAL 0)
      message(SEND_ERROR "${_name}: the check failed\n${_err}")
    endif()
  elseif(_expected STREQUAL "FAIL")
    if(_rc EQUAL 0 OR NOT _err MATCHES "src/app/fMain.cpp: 1 lines")
      message(SEND_ERROR "${_name}: the check did not fail on src/app/fMain.cpp (status ${_rc})\n${_out}${_err}")
    endif()
  else()
    if(_rc EQUAL 0 OR NOT _err MATCHES "orientation/CMakeLists.txt: no")
      message(SEND_ERROR "${_name}: the check did not refuse the sport (status ${_rc})\n${_out}${_err}")
    endif()
  endif()
endwhile()
file(REMOVE_RECURSE ${WORK_DIR}/tree)
