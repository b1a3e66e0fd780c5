# Installs the program into a fresh folder, as `cmake --install` does for a user, and checks what
# lands there: exactly the program's files, a desktop entry that desktop-file-validate passes
# without a remark, and metainfo that appstreamcli validates without a remark, even a pedantic one,
# alone and with the installed tree.
# cmake -DBUILD_DIR=<build> -DSTAGE=<folder> -DDESKTOP_FILE_VALIDATE=<tool> -DAPPSTREAMCLI=<tool>
#       -P InstallTest.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

file(REMOVE_RECURSE ${STAGE})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}/usr)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE}/usr ${STAGE}/usr/*)
list(SORT installed)
expect_files("The install" "${installed}")

set(desktop ${STAGE}/usr/share/applications/zerbo.desktop)
set(metainfo ${STAGE}/usr/share/metainfo/dk.zerbo.zerbo.metainfo.xml)
run(${DESKTOP_FILE_VALIDATE} ${desktop})
if(NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate remarks:\n${output}")
endif()
foreach(validate "validate;${metainfo}" "validate-tree;${STAGE}")
  run(${APPSTREAMCLI} ${validate} --no-net --pedantic)
  # A remark is a line "E: ", "W: ", "I: " or "P: " (pedantic) before the verdict.
  if(output MATCHES "(^|\n)[EWIP]: " OR NOT output MATCHES "Validation was successful")
    message(FATAL_ERROR "appstreamcli ${validate} remarks:\n${output}")
  endif()
endforeach()

file(READ ${desktop} text)
expect_contains("The desktop entry" "${text}" "\nName=Zerbo\n" "\nCategories=Education;Math;\n" "\nExec=zerbo\n"
                "\nIcon=zerbo\n" "\nComment=Nøjagtige sandsynligheder for kast med terninger\n"
                "\nKeywords=sandsynlighed;sandsynlighedsregning;terninger;")
file(READ ${metainfo} text)
expect_contains("The metainfo" "${text}" "<project_license>GPL-3.0-or-later</project_license>"
                "<summary>Nøjagtige sandsynligheder for kast med terninger</summary>"
                "<launchable type=\"desktop-id\">zerbo.desktop</launchable>")
# No placeholder address: the metainfo names no web address at all until Zerbo has a home page.
if(text MATCHES "https?://")
  message(FATAL_ERROR "The metainfo names a web address:\n${text}")
endif()
file(READ ${STAGE}/usr/share/doc/zerbo/copyright text)
expect_contains("The copyright file" "${text}" "License: GPL-3.0-or-later")
