# Makes the empty database that the test programs copy (see TestDatabase.cpp), anew at each run.
file(REMOVE ${TEMPLATE})
file(MAKE_DIRECTORY ${DATA})
set(ENV{ARENOV_DATA} ${DATA})
execute_process(COMMAND ${TOOL} ${TEMPLATE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} ${TEMPLATE} failed (${rc})")
endif()
