# Helpers that build the test programs and register their tests with CTest.

# zerbo_engine_test(<name> [sources...]): a GoogleTest program over the engine.
function(zerbo_engine_test name)
  find_package(GTest REQUIRED)
  set(sources ${ARGN})
  if(NOT sources)
    set(sources ${name}.cpp)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zerbo_engine GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)  # no Qt in them
  zerbo_shared_precompile(${name} zerbo_engine_test_pch "<gtest/gtest.h>;<string>;<vector>"
                          LINKS zerbo_engine GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  zerbo_sanitizer_environment(${name})
endfunction()

# zerbo_gui_test(<name> [sources...]): a Qt Test class over the windows, run offscreen as CTest's
# test <name>. The classes share one program, zerbo_window_tests, which runs the class its first
# argument names (tests/gui/WindowTestMain.h): one program to generate and link instead of one per
# class, each class still in a process of its own.
function(zerbo_gui_test name)
  set(sources ${ARGN})
  if(NOT sources)
    set(sources ${name}.cpp)
  endif()
  if(NOT TARGET zerbo_window_tests)
    zerbo_gui_program(zerbo_window_tests ${PROJECT_SOURCE_DIR}/tests/gui/WindowTestMain.cpp)
  endif()
  target_sources(zerbo_window_tests PRIVATE ${sources})
  add_test(NAME ${name} COMMAND zerbo_window_tests ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  zerbo_sanitizer_environment(${name})
endfunction()

# zerbo_gui_program(<name> <sources>...): a program over the windows with a main of its own.
function(zerbo_gui_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE zerbo_shell Qt6::Test)
  zerbo_test_code(${name})
  # Qt's modules by name, so that the shared precompiled headers hold theirs.
  zerbo_shared_precompile(${name} zerbo_shell_test_pch QT
                          LINKS zerbo_shell Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Charts Qt6::Test)
  zerbo_test_code(zerbo_shell_test_pch)
endfunction()

# zerbo_test_code(<target>): the window tests' own code is compiled without optimising: what they
# test is the libraries, built as the rest of the build, and their code, which drives windows and
# computes little, compiles in about two thirds of the time. (The engine tests stay optimised: some
# count every outcome themselves to check the engine.)
function(zerbo_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()
