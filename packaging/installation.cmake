# What `cmake --install` puts in place and what `cpack -G DEB` packs: the
# program, the bundled data sets, the menu entry, its icon and the README.
# The data are only read once installed: results and settings go to the
# user's folders.
include(GNUInstallDirs)

install(TARGETS vyrzek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data sets as ./run uses them; the generators and results stay behind.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/vyrzek/data
  PATTERN tools EXCLUDE
  PATTERN reptrav EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/vyrzek.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vyrzek.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/icones/256.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME vyrzek.png)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# ---- Debian package -----------------------------------------------------
set(CPACK_PACKAGE_NAME vyrzek)
set(CPACK_PACKAGE_VENDOR "VYRZEK")
set(CPACK_PACKAGE_CONTACT "VYRZEK <vyrzek@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Aide à la décision en planification des transports")
set(CPACK_PACKAGE_DESCRIPTION
  "Loads a transport network (node and arc files, timetabled services), computes\n"
  "minimal paths and derives accessibility, location, nodal, link and network\n"
  "indicators, a gravity model and an assignment, with maps of the results.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no linked library names: the platform plugin that draws the
# windows, the Qt translations of the standard dialogs, and the desktop's
# opener of result files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
include(CPack)
