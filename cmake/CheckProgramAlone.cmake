# Checks a build folder configured with the tests and benchmarks switched off (see
cmake_minimum_required(VERSION 3.25)
# scripts/check-program-alone.sh): the configure looked for no test, benchmark or packaging tool,
# and the only executable target is the program. Reads CMake's file API reply, which the script
# asked for before configuring.
#   cmake -DBUILD_DIR=<folder> -P cmake/CheckProgramAlone.cmake

# A find_package or find_program leaves its cache entry even where it found nothing.
set(test_tools GTest_DIR GMock_DIR benchmark_DIR Qt6Test_DIR DESKTOP_FILE_VALIDATE APPSTREAMCLI DPKG_DEB
               DPKG_PARSECHANGELOG LINTIAN)
file(STRINGS ${BUILD_DIR}/CMakeCache.txt cache REGEX "^[A-Za-z0-9_]+:")
foreach(entry ${cache})
  string(REGEX MATCH "^[A-Za-z0-9_]+" name "${entry}")
  if(name IN_LIST test_tools)
    message(FATAL_ERROR "With the tests and benchmarks off, the configure still looked for ${name}")
  endif()
endforeach()

# The latest reply's index has the greatest name.
file(GLOB indexes ${BUILD_DIR}/.cmake/api/v1/reply/index-*.json)
list(SORT indexes)
list(POP_BACK indexes index)
file(READ ${index} json)
string(JSON codemodel GET "${json}" reply codemodel-v2 jsonFile)
file(READ ${BUILD_DIR}/.cmake/api/v1/reply/${codemodel} json)
string(JSON targets GET "${json}" configurations 0 targets)
string(JSON count LENGTH "${targets}")
set(executables)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${targets}" ${i} jsonFile)
  file(READ ${BUILD_DIR}/.cmake/api/v1/reply/${file} target)
  string(JSON type GET "${target}" type)
  if(type STREQUAL "EXECUTABLE")
    string(JSON name GET "${target}" name)
    list(APPEND executables ${name})
  endif()
endforeach()
if(NOT executables STREQUAL "zerbo")
  message(FATAL_ERROR "With the tests and benchmarks off, the executables are: ${executables}")
endif()
if(NOT EXISTS ${BUILD_DIR}/zerbo)
  message(FATAL_ERROR "The program was not built: ${BUILD_DIR}/zerbo")
endif()
message(STATUS "The program alone: configured without test tools, built, the only executable")
