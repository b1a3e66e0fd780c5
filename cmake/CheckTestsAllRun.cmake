# Fails unless the GoogleTest program PROGRAM lists the same tests with the filter FILTER as without.
execute_process(COMMAND ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE all COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PROGRAM} --gtest_list_tests --gtest_filter=${FILTER} OUTPUT_VARIABLE filtered
                COMMAND_ERROR_IS_FATAL ANY)
# The names alone: without the filter note, and without the parameters, printed with addresses.
string(REGEX REPLACE "Note: Google Test filter[^\n]*\n" "" filtered "${filtered}")
string(REGEX REPLACE "  # [^\n]*" "" all "${all}")
string(REGEX REPLACE "  # [^\n]*" "" filtered "${filtered}")
if(NOT all STREQUAL filtered)
  message(FATAL_ERROR "Tests that no file's filter runs:\nall:\n${all}\nrun:\n${filtered}")
endif()
