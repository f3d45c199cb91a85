# Installing and packaging. On freedesktop.org systems: the program, its desktop entry, icons and AppStream
# metadata in the standard places, and a Debian package made by CPack (cpack -G DEB in the build folder).
# Elsewhere the program alone, packed as a ZIP (Windows) or a disk image (macOS); Qt's deployment tools
# (windeployqt, macdeployqt) add Qt's libraries to it.
include(GNUInstallDirs)

set(LUMBO_APP_ID org.example.Lumbo)

install(TARGETS lumbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)

set(CPACK_PACKAGE_NAME lumbo)
set(CPACK_PACKAGE_VENDOR "${LUMBO_HOLDER}")
set(CPACK_PACKAGE_CONTACT "${LUMBO_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drills for learners of Hungarian as a foreign language")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LUMBO_WEBSITE}")

if(UNIX AND NOT APPLE)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${LUMBO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${LUMBO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/lumbo-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${LUMBO_APP_ID}.png)
  endforeach()

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Qt's platform plugins (xcb, wayland) are a package of their own.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation | fonts-dejavu-core")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
elseif(APPLE)
  set(CPACK_GENERATOR DragNDrop)
else()
  set(CPACK_GENERATOR ZIP)
endif()
include(CPack)
