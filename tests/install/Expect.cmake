# What the install and package tests share: the files an install puts under its prefix, and a
# command runner that fails the test with the command's output.

set(ZERBO_INSTALLED_FILES
    bin/zerbo
    share/applications/zerbo.desktop
    share/doc/zerbo/changelog.gz
    share/doc/zerbo/copyright
    share/icons/hicolor/scalable/apps/zerbo.svg
    share/man/man1/zerbo.1.gz
    share/metainfo/dk.zerbo.zerbo.metainfo.xml)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND ZERBO_INSTALLED_FILES share/icons/hicolor/${size}x${size}/apps/zerbo.png)
endforeach()
list(SORT ZERBO_INSTALLED_FILES)

# run(<command> <args>...): runs the command; its output (standard output and error) is left in
# `output`. A command that fails ends the test.
function(run)
  # In the C locale, so that what the checks look for in a tool's answer is not translated.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${result}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

# expect_contains(<what> <text> <piece>...): every piece stands in text.
function(expect_contains what text)
  foreach(piece ${ARGN})
    string(FIND "${text}" "${piece}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} lacks \"${piece}\":\n${text}")
    endif()
  endforeach()
endfunction()

function(expect_files what actual)
  if(NOT actual STREQUAL ZERBO_INSTALLED_FILES)
    string(REPLACE ";" "\n  " actual "${actual}")
    string(REPLACE ";" "\n  " expected "${ZERBO_INSTALLED_FILES}")
    message(FATAL_ERROR "${what} holds:\n  ${actual}\nexpected:\n  ${expected}")
  endif()
endfunction()
