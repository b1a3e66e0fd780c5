# Helpers that register one test executable per source file with CTest.

# zerbo_engine_test(<name> [sources...]): a GoogleTest program over the engine.
function(zerbo_engine_test name)
  find_package(GTest REQUIRED)
  set(sources ${ARGN})
  if(NOT sources)
    set(sources ${name}.cpp)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zerbo_engine GTest::gtest GTest::gtest_main)
  zerbo_shared_precompile(${name} zerbo_engine_test_pch "<gtest/gtest.h>;<string>;<vector>"
                          LINKS zerbo_engine GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  zerbo_sanitizer_environment(${name})
endfunction()

# zerbo_gui_test(<name> [sources...]): a Qt Test program over the windows, run offscreen.
function(zerbo_gui_test name)
  set(sources ${ARGN})
  if(NOT sources)
    set(sources ${name}.cpp)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zerbo_shell Qt6::Test)
  # Qt's modules by name, so that the shared precompiled headers hold theirs.
  zerbo_shared_precompile(${name} zerbo_shell_test_pch QT
                          LINKS zerbo_shell Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Charts Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  zerbo_sanitizer_environment(${name})
endfunction()
