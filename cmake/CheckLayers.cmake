# Checks who includes whom: a file of a folder may include the project's headers only from the
# folders below it (docs/architecture.md). Run as a test:
#   cmake -DROOT=<checkout> -P cmake/CheckLayers.cmake
# Fails with every include that breaks the rule, file and line.

# The folders each folder may include from, besides its own and the standard and Qt headers.
set(engine_may "")
set(reports_may engine)
set(widgets_may engine reports)
set(output_may engine reports widgets)
set(dialogs_may engine reports widgets output)
set(result_may engine reports widgets output)
set(tools_may engine reports widgets output)
set(app_may engine reports widgets output dialogs result tools resources)
set(fuzz_may engine reports)

set(wrong "")
foreach(folder engine reports widgets output dialogs result tools app fuzz)
  file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include \"[^\"]+\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"/]+)/.*$" "\\1" included "${line}")
      if(included STREQUAL line OR included STREQUAL folder)
        continue()
      endif()
      list(FIND ${folder}_may ${included} allowed)
      if(allowed EQUAL -1)
        file(RELATIVE_PATH name ${ROOT} ${file})
        string(APPEND wrong "  ${name}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "Includes against the layers:\n${wrong}")
endif()
