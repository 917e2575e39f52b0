# Installation and the Debian package (scripts/package.sh). The program and what it looks for
# beside itself (help, language packs, sounds) go to lib/tressil, with bin/tressil a link to
# it; tressil-cli goes to bin; the desktop entry, the file types with the icons they name and
# the AppStream metainfo go to share, where the desktop finds them.
set(TRESSIL_PACKAGE_STAGE ${CMAKE_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${TRESSIL_PACKAGE_STAGE})
file(CREATE_LINK ../${TRESSIL_INSTALL_PROGRAM_DIR}/tressil ${TRESSIL_PACKAGE_STAGE}/tressil SYMBOLIC)
install(FILES ${TRESSIL_PACKAGE_STAGE}/tressil DESTINATION bin)

install(FILES ${CMAKE_SOURCE_DIR}/res/sounds/notify.wav
        DESTINATION ${TRESSIL_INSTALL_PROGRAM_DIR}/sounds)

install(FILES ${CMAKE_SOURCE_DIR}/res/mime/tressil.xml DESTINATION share/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/res/mime/tressil.desktop DESTINATION share/applications)
# The icon names of the desktop entry and of the file types (res/mime/tressil.xml).
install(FILES ${CMAKE_SOURCE_DIR}/res/icons/128.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME tressil.svg)
install(FILES ${CMAKE_SOURCE_DIR}/res/icons/32804.svg
        DESTINATION share/icons/hicolor/scalable/mimetypes RENAME tressil-pgx.svg)

set(TRESSIL_DEVELOPER "Les auteurs de Tressil")
configure_file(${CMAKE_SOURCE_DIR}/res/mime/org.tressil.Tressil.metainfo.xml.in
               ${TRESSIL_PACKAGE_STAGE}/org.tressil.Tressil.metainfo.xml @ONLY)
install(FILES ${TRESSIL_PACKAGE_STAGE}/org.tressil.Tressil.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/docs/screenshot.png DESTINATION share/doc/tressil)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tressil)
set(CPACK_PACKAGE_VENDOR "${TRESSIL_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${TRESSIL_DEVELOPER} <contact@tressil.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TRESSIL_WEBSITE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries come from dpkg-shlibdeps; the plug-ins Qt loads at run time are named here,
# and Qt's own translations, without which its standard buttons stay in English.
find_program(TRESSIL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TRESSIL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation, qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
include(CPack)
