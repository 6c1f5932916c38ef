# Install rules and the Debian package (scripts/package): the two programs, the sample game, the
# desktop entry, icons, AppStream metainfo, man pages made from the programs' own --help, and
# bash completion.
include(GNUInstallDirs)
set(GH_SHARE ${CMAKE_INSTALL_DATADIR}/glassharbor)

install(TARGETS glassharbor glassharbor-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${GH_SHARE}/content)
install(FILES tests/e2e/tour.play DESTINATION ${GH_SHARE})

install(FILES packaging/org.glassharbor.GlassHarbor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/org.glassharbor.GlassHarbor.metainfo.xml.in org.glassharbor.GlassHarbor.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.glassharbor.GlassHarbor.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES packaging/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME glassharbor.png)
endforeach()
install(FILES packaging/completions/glassharbor packaging/completions/glassharbor-tool
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(GH_DOC ${CMAKE_INSTALL_DATADIR}/doc/glassharbor)
install(FILES THIRD-PARTY.md CHANGELOG.md README.md DESTINATION ${GH_DOC})
# The licence where Debian looks for it.
install(FILES LICENSE DESTINATION ${GH_DOC} RENAME copyright)

# Man pages: the player is a game (section 6), the tool a command (section 1).
set(GH_MAN_PAGES)
foreach(page "glassharbor;6;plays GlassHarbor games;OFF" "glassharbor-tool;1;checks, imports and packs GlassHarbor game content;ON")
  list(GET page 0 name)
  list(GET page 1 section)
  list(GET page 2 summary)
  list(GET page 3 commands)
  set(out ${CMAKE_BINARY_DIR}/man/${name}.${section})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name} -DSECTION=${section}
            "-DSUMMARY=${summary}" -DVERSION=${PROJECT_VERSION} -DCOMMANDS=${commands} -DOUT=${out}
            -P ${CMAKE_SOURCE_DIR}/packaging/man.cmake
    DEPENDS ${name} ${CMAKE_SOURCE_DIR}/packaging/man.cmake
    COMMENT "Writing the man page of ${name}")
  list(APPEND GH_MAN_PAGES ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${GH_MAN_PAGES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glassharbor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "GlassHarbor developers")
set(CPACK_PACKAGE_CONTACT "GlassHarbor developers <devel@glassharbor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escape-room game with story scenes, and the runtime it is made with")
set(CPACK_PACKAGE_DESCRIPTION
    "Tap the objects of each room to find items, combine them, solve order puzzles and typed codes,\n"
    "and watch story scenes between the quests. The game is data played by a small C++ runtime,\n"
    "which comes with its authoring tool, glassharbor-tool.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries are found by dpkg-shlibdeps; the sound and HTTP libraries are opened at run
# time (so a machine without them still plays, silent or offline) and the fonts are files the
# engine opens by path, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libcurl4 | libcurl3-gnutls, fonts-ipafont-gothic, fonts-wqy-microhei")
include(CPack)
