# Fails when a test program holds a test that none of its files' CTest tests runs
# (a declaration the suite scan of tests/CMakeLists.txt did not recognise).
execute_process(COMMAND ${PROGRAM} --gtest_list_tests "--gtest_filter=-${FILTER}" OUTPUT_VARIABLE out
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc})")
endif()
string(STRIP "${out}" out)
if(out)
  message(FATAL_ERROR "tests run by no CTest test of ${PROGRAM}:\n${out}")
endif()
