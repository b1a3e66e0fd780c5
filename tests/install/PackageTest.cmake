# Builds the Debian package as `cpack -G DEB` does and checks it: its control fields (the program's
# version, the changelog's maintainer, a description that does not repeat its summary, the libraries
# found in the binary and what is read at run time), that it holds exactly the installed files, the
# program executable and no directory writable by others, that the changelog and the metainfo name
# the program's version, and that lintian finds no error and no warning beyond those listed, with
# their reasons, in packaging/lintian-warnings.
# cmake -DBUILD_DIR=<build> -DWORK=<folder> -DSOURCE_DIR=<source> -DVERSION=<version> -DCPACK=<cpack>
#       -DDPKG_DEB=<dpkg-deb> -DDPKG_PARSECHANGELOG=<dpkg-parsechangelog> -DLINTIAN=<lintian>
#       -P PackageTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

file(REMOVE_RECURSE ${WORK})
run(${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK})
file(GLOB packages ${WORK}/zerbo_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages: ${packages}")
endif()

# The changelog's latest entry is the program's version, and its signer the package's maintainer.
run(${DPKG_PARSECHANGELOG} -l ${SOURCE_DIR}/packaging/changelog -S Version)
string(STRIP "${output}" changelog_version)
run(${DPKG_PARSECHANGELOG} -l ${SOURCE_DIR}/packaging/changelog -S Maintainer)
string(STRIP "${output}" maintainer)
if(NOT changelog_version STREQUAL VERSION)
  message(FATAL_ERROR "packaging/changelog's latest entry is ${changelog_version}, the program is ${VERSION}")
endif()
if(NOT maintainer MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[a-z]+>$")
  message(FATAL_ERROR "The changelog's maintainer is no name and address: ${maintainer}")
endif()
file(READ ${SOURCE_DIR}/packaging/dk.zerbo.zerbo.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "The metainfo's latest release is ${CMAKE_MATCH_1}, the program is ${VERSION}")
endif()

run(${DPKG_DEB} --field ${packages} Package Version Maintainer Section Depends)
expect_contains("The control fields" "${output}" "Package: zerbo\n" "Version: ${VERSION}\n"
                "Maintainer: ${maintainer}\n" "Section: education\n" "qt6-qpa-plugins" "fonts-liberation"
                "fontconfig" "qt6-translations-l10n" "libqt6widgets6" "libqt6printsupport6" "libqt6charts6" "libc6")

# The summary stands once, on the first line; the long description says something else.
run(${DPKG_DEB} --field ${packages} Description)
string(FIND "${output}" "\n" end)
string(SUBSTRING "${output}" 0 ${end} summary)
string(SUBSTRING "${output}" ${end} -1 long)
string(STRIP "${summary}" summary)
string(STRIP "${long}" long)
string(FIND "${long}" "${summary}" at)
if(summary STREQUAL "" OR long STREQUAL "" OR NOT at EQUAL -1)
  message(FATAL_ERROR "The description repeats its summary \"${summary}\":\n${output}")
endif()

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

# lintian: no error, and a warning only where packaging/lintian-warnings says why it stays.
file(STRINGS ${SOURCE_DIR}/packaging/lintian-warnings allowed REGEX "^[a-z0-9-]+")
list(TRANSFORM allowed REPLACE "^([a-z0-9-]+).*$" "\\1")
execute_process(COMMAND ${LINTIAN} --no-cfg ${packages} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REPLACE "\n" ";" lines "${out}")
set(unexpected)
foreach(line ${lines})
  if(line MATCHES "^E: " OR (line MATCHES "^W: [^ ]+: ([a-z0-9-]+)" AND NOT CMAKE_MATCH_1 IN_LIST allowed))
    list(APPEND unexpected "${line}")
  endif()
endforeach()
if(unexpected OR NOT result EQUAL 0)
  message(FATAL_ERROR "lintian (exit code ${result}):\n${out}")
endif()
message(STATUS "lintian:\n${out}")
