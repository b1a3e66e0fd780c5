# Installs the program into a fresh folder, as `cmake --install` does for a user, and checks what
# lands there: exactly the program's files, a desktop entry that desktop-file-validate passes
# without a remark, and metainfo that appstreamcli validates alone and with the installed tree.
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
run(${APPSTREAMCLI} validate --no-net ${metainfo})
run(${APPSTREAMCLI} validate-tree --no-net ${STAGE})

file(READ ${desktop} text)
expect_contains("The desktop entry" "${text}" "\nName=Zerbo\n" "\nCategories=Education;Math;\n" "\nExec=zerbo\n"
                "\nIcon=zerbo\n" "\nComment=Nøjagtige sandsynligheder for kast med terninger\n")
file(READ ${metainfo} text)
expect_contains("The metainfo" "${text}" "<project_license>GPL-3.0-or-later</project_license>"
                "<summary>Nøjagtige sandsynligheder for kast med terninger</summary>" "<caption>Resultatvinduet"
                "<launchable type=\"desktop-id\">zerbo.desktop</launchable>")
file(READ ${STAGE}/usr/share/doc/zerbo/copyright text)
expect_contains("The copyright file" "${text}" "License: GPL-3.0-or-later")
