# Checks who includes whom: a file of a folder may include the project's headers only from the
# folders below it (docs/architecture.md). Also that the folders without Qt include no Qt header,
# and that the engine builds no report line: LineList, the lines of a report, is the engine's only
# in AppState, which holds the line lists printing and copying take; every other line is built in
# reports/. Run as a test:
#   cmake -DROOT=<checkout> -P cmake/CheckLayers.cmake
# Fails with every include or line that breaks a rule, file and line.

# The folders each folder may include from, besides its own and the standard and Qt headers. The
# Qt-free tests use the layers they test and the tests' shared headers (tests/*.h).
set(engine_may "")
set(reports_may engine)
set(widgets_may engine reports)
set(output_may engine reports widgets)
set(dialogs_may engine reports widgets output)
set(result_may engine reports widgets output)
set(tools_may engine reports widgets output)
set(app_may engine reports widgets output dialogs result tools resources)
set(fuzz_may engine reports)
set(tests_may engine)
set(tests/engine_may engine tests)
set(tests/reports_may engine reports tests)
set(folders engine reports widgets output dialogs result tools app fuzz tests tests/engine tests/reports)
# The folders that use no Qt.
set(qt_free engine reports fuzz tests tests/engine tests/reports)

set(wrong "")
foreach(folder ${folders})
  file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(FIND qt_free ${folder} no_qt)
  foreach(file ${files})
    file(RELATIVE_PATH name ${ROOT} ${file})
    file(STRINGS ${file} lines REGEX "^#include \"[^\"]+\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"/]+)/.*$" "\\1" included "${line}")
      if(included STREQUAL line OR included STREQUAL folder)
        continue()
      endif()
      list(FIND ${folder}_may ${included} allowed)
      if(allowed EQUAL -1)
        string(APPEND wrong "  ${name}: ${line}\n")
      endif()
    endforeach()
    if(NOT no_qt EQUAL -1)
      file(STRINGS ${file} qt REGEX "^#include <Q")
      foreach(line ${qt})
        string(APPEND wrong "  ${name}: ${line} (a folder without Qt)\n")
      endforeach()
    endif()
    if(folder STREQUAL "engine" AND NOT name STREQUAL "engine/AppState.h")
      file(STRINGS ${file} lists REGEX "LineList")
      foreach(line ${lists})
        string(APPEND wrong "  ${name}: ${line} (report lines are built in reports/)\n")
      endforeach()
    endif()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "Includes and lines against the layers:\n${wrong}")
endif()
