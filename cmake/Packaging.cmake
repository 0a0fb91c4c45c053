# The Debian package (scripts/package.sh runs cpack -G DEB on a Release build for /usr).
set(CPACK_PACKAGE_NAME talmo)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_CONTACT "Talmo developers <talmo-dev@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "report of payable titles by cost object")
set(CPACK_PACKAGE_DESCRIPTION
    "The report module of an ERP's financial package, and talmo, the program\n"
    "that loads it as the ERP does. The report lists payable titles grouped by\n"
    "cost object, with a filter screen, code lookups, a print preview and export\n"
    "to PDF and spreadsheets. It runs on an embedded SQLite database that answers\n"
    "the module's Oracle SQL, or on a PostgreSQL server. talmo also creates\n"
    "databases, runs SQL scripts and writes the report without a display.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Shared libraries come from dpkg-shlibdeps, which must also read the private folder to see
# what the project's own libraries need. The rest is loaded by name at run time: the report's
# Arial metrics (Liberation Sans), a sans-serif face for the windows' "MS Sans Serif" (with
# Liberation alone fontconfig falls back to its monospaced face), Qt's own Portuguese and
# Spanish texts, the platform plugins that open a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    "${CPACK_PACKAGING_INSTALL_PREFIX}/${TALMO_INSTALL_PKGLIBDIR}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n, qt6-qpa-plugins")

# Debian's documentation files and a compressed manual page, in the package only.
set(CPACK_CUSTOM_INSTALL_VARIABLES TALMO_PACKAGING=ON)
configure_file(${PROJECT_SOURCE_DIR}/dist/debian/changelog.in debian/changelog @ONLY)
install(CODE "set(talmo_copyright \"${PROJECT_SOURCE_DIR}/dist/debian/copyright\")
  set(talmo_changelog \"${CMAKE_CURRENT_BINARY_DIR}/debian/changelog\")
  set(talmo_docdir \"${CMAKE_INSTALL_DATADIR}/doc/talmo\")
  set(talmo_mandir \"${CMAKE_INSTALL_MANDIR}\")")
install(CODE [[
  if(TALMO_PACKAGING)
    # file(INSTALL) adds DESTDIR itself; the commands run on the staged files need it.
    file(INSTALL "${talmo_copyright}" "${talmo_changelog}"
         DESTINATION "${CMAKE_INSTALL_PREFIX}/${talmo_docdir}"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    foreach(file "${root}/${talmo_docdir}/changelog" "${root}/${talmo_mandir}/man1/talmo.1")
      execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])

include(CPack)
