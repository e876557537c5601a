# What `cmake --install` puts where: the program, its sounds, the desktop entry, the AppStream
# metainfo and the icons, at the places menus and software centres look for them, and the manual
# page, copyright and changelog where Debian wants them.
include(GNUInstallDirs)

set(ZINKAT_APP_ID com.morvane.Zinkat)

install(TARGETS zinkat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/sound/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zinkat/sound
        FILES_MATCHING PATTERN "*.wav")
install(FILES packaging/${ZINKAT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${ZINKAT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES assets/icons/${size}x${size}/${ZINKAT_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page and the Debian changelog go compressed, without name or time stamp, so the same
# sources give the same bytes (gzip is essential on Debian: no new dependency).
find_program(ZINKAT_GZIP gzip REQUIRED)
set(zinkat_docs)
foreach(doc zinkat.6 changelog)
    add_custom_command(OUTPUT packaging/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory packaging
        COMMAND ${ZINKAT_GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${doc}
                > packaging/${doc}.gz
        DEPENDS packaging/${doc} VERBATIM)
    list(APPEND zinkat_docs ${CMAKE_CURRENT_BINARY_DIR}/packaging/${doc}.gz)
endforeach()
add_custom_target(zinkat_docs ALL DEPENDS ${zinkat_docs})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/zinkat.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zinkat RENAME changelog.Debian.gz)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zinkat)

# The package's version is the program's with the Debian revision of the changelog's latest entry,
# so the two cannot drift apart.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog)
file(STRINGS packaging/changelog zinkat_changelog_top LIMIT_COUNT 1)
if(NOT zinkat_changelog_top MATCHES "^zinkat \\(([^-)]+)-([^)]+)\\) ")
    message(FATAL_ERROR "packaging/changelog: the first line names no version: ${zinkat_changelog_top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog: the latest entry is ${CMAKE_MATCH_1}, the program "
            "${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

# A Debian package of the same files; the runtime libraries it needs are found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zinkat)
set(CPACK_PACKAGE_VENDOR Morvane)
set(CPACK_PACKAGE_CONTACT "Zinkat developers <zinkat@morvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trainer for the speed and accuracy of mouse clicks")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zinkat trains the speed and accuracy of mouse clicks for players of real-time\n\
strategy games: orbs grow and shrink on a black field in eight waves, and every\n\
game is evaluated and kept in the history of the player's account.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces with Cyrillic glyphs are read at run time, and SDL_mixer is loaded at run time, so
# no library link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
