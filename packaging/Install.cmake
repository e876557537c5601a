# What `cmake --install` puts where: the program, its sounds, the desktop entry, the AppStream
# metainfo and the icons, at the places menus and software centres look for them.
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

# A Debian package of the same files; the runtime libraries it needs are found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zinkat)
set(CPACK_PACKAGE_VENDOR Morvane)
set(CPACK_PACKAGE_CONTACT "Zinkat developers <zinkat@morvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trainer for the speed and accuracy of mouse clicks")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zinkat trains the speed and accuracy of mouse clicks for players of real-time strategy\n\
games: orbs grow and shrink on a black field in eight waves, and every game is evaluated\n\
and kept in the history of the player's account.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces with Cyrillic glyphs are read at run time, so no library link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
