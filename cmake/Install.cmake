# The game finds its files from its own place, so these two folders are fixed and a prefix may move.
install(TARGETS bumpy-trucks DESTINATION bin)
install(DIRECTORY resources ${BUMPY_BAKED_RESOURCES} DESTINATION ${BUMPY_SHARE_FOLDER})

install(FILES cmake/bumpy-trucks.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/art/ui/app-icon.svg RENAME bumpy-trucks.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES CREDITS.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bumpy-trucks)
