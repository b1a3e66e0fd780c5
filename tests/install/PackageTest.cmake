# Builds the Debian package as `cpack -G DEB` does and checks it: its dependencies (the libraries
# found in the binary, and the fonts and Qt translations read at run time), its section, and that
# it holds exactly the installed files, the program executable and no directory writable by others.
# cmake -DBUILD_DIR=<build> -DWORK=<folder> -DCPACK=<cpack> -DDPKG_DEB=<dpkg-deb> -P PackageTest.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

file(REMOVE_RECURSE ${WORK})
run(${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK})
file(GLOB packages ${WORK}/zerbo_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages: ${packages}")
endif()

run(${DPKG_DEB} --field ${packages} Package Section Depends)
expect_contains("The control fields" "${output}" "Package: zerbo\n" "Section: education\n" "fonts-liberation"
                "fontconfig" "qt6-translations-l10n" "libqt6widgets6" "libqt6printsupport6" "libc6")

run(${DPKG_DEB} --contents ${packages})
string(REPLACE "\n" ";" entries "${output}")
set(files)
foreach(entry ${entries})
  if(entry MATCHES "^d....w" OR entry MATCHES "^d.......w")
    message(FATAL_ERROR "A directory writable by others: ${entry}")
  endif()
  if(entry MATCHES "^-.* \\./usr/(.*)$")
    list(APPEND files ${CMAKE_MATCH_1})
  endif()
  if(entry MATCHES "^-([rwx-]+) .* \\./usr/bin/zerbo$" AND NOT CMAKE_MATCH_1 STREQUAL "rwxr-xr-x")
    message(FATAL_ERROR "The program's mode: ${entry}")
  endif()
endforeach()
list(SORT files)
expect_files("The package" "${files}")
