# Helpers that build the test programs and register their tests with CTest.

# zerbo_gtest_program(<program> <libraries>...): the GoogleTest program of one folder of Qt-free
# tests (tests/engine, tests/reports) over the libraries it tests. Its files are compiled in batches.
function(zerbo_gtest_program program)
  find_package(GTest REQUIRED)
  add_executable(${program})
  target_link_libraries(${program} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  set_target_properties(${program} PROPERTIES AUTOMOC OFF AUTORCC OFF)  # no Qt in them
  target_precompile_headers(${program} PRIVATE <gtest/gtest.h> <string> <vector>)
endfunction()

# zerbo_gtest(<program> <name>): the GoogleTest file <name>.cpp in program, run as CTest's test
# <name>: the test runs the suites its file defines (their names unique across the program's files),
# so each file's tests still run in a process of their own.
function(zerbo_gtest program name)
  target_sources(${program} PRIVATE ${name}.cpp)
  file(STRINGS ${name}.cpp tests REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
  set(suites "")
  foreach(test IN LISTS tests)
    string(REGEX REPLACE "^[A-Z_]+\\( *([A-Za-z0-9_]+).*" "\\1" suite "${test}")
    list(APPEND suites "${suite}.*" "*/${suite}.*")  # the second for instantiated suites
  endforeach()
  list(REMOVE_DUPLICATES suites)
  list(JOIN suites ":" filter)
  add_test(NAME ${name} COMMAND ${program} --gtest_filter=${filter})
  zerbo_sanitizer_environment(${name})
  set_property(GLOBAL APPEND PROPERTY ${program}_SUITES ${suites})
endfunction()

# zerbo_gtests_all_run(<program> <test>): CTest's test <test>, that the files' filters together
# take in every test of program, so that none is left out by a suite name the filters did not find.
function(zerbo_gtests_all_run program test)
  get_property(suites GLOBAL PROPERTY ${program}_SUITES)
  list(JOIN suites ":" filter)
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DFILTER=${filter} -P
                   ${PROJECT_SOURCE_DIR}/cmake/CheckTestsAllRun.cmake)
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
  zerbo_test_moc(zerbo_window_tests ${sources})
  add_test(NAME ${name} COMMAND zerbo_window_tests ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  zerbo_sanitizer_environment(${name})
endfunction()

# zerbo_gui_program(<name> <sources>...): a program over the windows with a main of its own.
function(zerbo_gui_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  zerbo_test_moc(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE zerbo_shell Qt6::Test)
  zerbo_test_code(${name})
  # Qt's modules by name, so that the shared precompiled headers hold theirs.
  zerbo_shared_precompile(${name} zerbo_shell_test_pch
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

# zerbo_test_moc(<target> <sources>...): the moc output "<name>.moc" that a test file includes at its
# end, made from the file alone. The test classes need nothing from the headers the file includes,
# and moc without them runs in a moment, where AUTOMOC reads through every Qt header of every file.
function(zerbo_test_moc target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  file(MAKE_DIRECTORY ${folder})  # moc makes no folder; Ninja makes an output's folder, Make does not
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE)
    file(STRINGS ${path} classes REGEX "Q_OBJECT")
    if(NOT classes)
      continue()
    endif()
    get_filename_component(name ${source} NAME_WE)
    add_custom_command(OUTPUT ${folder}/${name}.moc
                       COMMAND Qt6::moc ${path} -o ${folder}/${name}.moc
                       DEPENDS ${path} Qt6::moc
                       COMMENT "moc ${name}.cpp"
                       VERBATIM)
    target_sources(${target} PRIVATE ${folder}/${name}.moc)
  endforeach()
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
