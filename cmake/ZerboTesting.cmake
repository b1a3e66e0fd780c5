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

# zerbo_test_moc(<target> <sources>...): the moc output "<name>.moc" that a test file includes at its
# end, made from the file alone. The test classes need nothing from the headers the file includes,
# and moc without them runs in a moment, where AUTOMOC reads through every Qt header of every file.
function(zerbo_test_moc target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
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
