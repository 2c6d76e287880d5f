# Makes the empty database that the test programs copy (see TestDatabase.cpp), anew at each run,
# and removes the demo copies the test programs made from the previous one (support/ProgramDemo.h).
file(REMOVE ${TEMPLATE})
cmake_path(GET TEMPLATE PARENT_PATH _dir)
file(GLOB _demos ${_dir}/DEMO-*)
if(_demos)
  file(REMOVE ${_demos})
endif()
file(MAKE_DIRECTORY ${DATA})
set(ENV{ARENOV_DATA} ${DATA})
execute_process(COMMAND ${TOOL} ${TEMPLATE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} ${TEMPLATE} failed (${rc})")
endif()
