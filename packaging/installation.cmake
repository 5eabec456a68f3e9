# What `cmake --install` puts in place and what `cpack -G DEB` packs: the
# program, the bundled data sets, the menu entry, its icon, its AppStream
# description, the manual page, the README, the copyright and the changelog.
# The data are only read once installed: results and settings go to the
# user's folders.
include(GNUInstallDirs)
# The folders made on the way as Debian wants them, whatever the builder's
# umask, so that the package does not depend on it either.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS vyrzek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data sets as ./run uses them; the generators, the results and git's
# settings stay behind.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/vyrzek/data
  PATTERN tools EXCLUDE
  PATTERN reptrav EXCLUDE
  PATTERN .gitattributes EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/vyrzek.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.example.vyrzek.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vyrzek.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/icones/256.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME vyrzek.png)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Whoever builds the package for others puts their own name and address
# here; example.org's is a placeholder that reaches nobody.
set(VYR_MAINTENEUR "VYRZEK <vyrzek@example.org>" CACHE STRING
  "Maintainer of the Debian package, as Name <address>")

# The changelog and the manual page compressed as Debian keeps them: at the
# highest level, without the name and date that would make every build
# differ. The manual page gives the project's version; the changelog's entry
# is signed by the package's maintainer, its date staying that of the
# release.
configure_file(${CMAKE_SOURCE_DIR}/packaging/vyrzek.1.in ${CMAKE_BINARY_DIR}/compresses/vyrzek.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/compresses/changelog @ONLY)
set(VYR_FICHIERS_COMPRESSES "")
foreach(fichier changelog vyrzek.1)
  set(source ${CMAKE_BINARY_DIR}/compresses/${fichier})
  add_custom_command(OUTPUT ${source}.gz
    COMMAND gzip -9nkf ${source}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND VYR_FICHIERS_COMPRESSES ${source}.gz)
endforeach()
add_custom_target(fichiers_compresses ALL DEPENDS ${VYR_FICHIERS_COMPRESSES})
install(FILES ${CMAKE_BINARY_DIR}/compresses/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/compresses/vyrzek.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# ---- Debian package -----------------------------------------------------
# cpack finds the libraries the program links with file and names their
# packages with dpkg-shlibdeps: said here rather than at the last step.
find_program(VYR_FILE file)
if(NOT VYR_FILE)
  message(FATAL_ERROR "file (paquet file) est nécessaire à cpack pour trouver les bibliothèques du programme.")
endif()
find_program(VYR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT VYR_DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps (paquet dpkg-dev) est nécessaire à cpack pour nommer les paquets dont dépend le programme.")
endif()
set(CPACK_PACKAGE_NAME vyrzek)
set(CPACK_PACKAGE_VENDOR "VYRZEK")
set(CPACK_PACKAGE_CONTACT "${VYR_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decision support for transport planning")
set(CPACK_PACKAGE_DESCRIPTION
  "Loads a transport network (node and arc files, timetabled services), computes\n"
  "minimal paths and derives accessibility, location, nodal, link and network\n"
  "indicators, a gravity model and an assignment, with maps of the results.\n"
  "Its windows, messages and results are in French.")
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
# Every file of the package dated from the sources, not from the checkout
# or the build: the same sources give the same package. cpack reads the
# date in its environment, which the file below fills when the builder has
# not.
set(CPACK_VYR_DATE_SOURCE ${VYR_DATE_SOURCE})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/date_cpack.cmake)
include(CPack)
