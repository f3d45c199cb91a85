# Installing and packaging. On freedesktop.org systems: the program, its desktop entry, icons and AppStream
# metadata in the standard places, and a Debian package made by CPack (cpack -G DEB in the build folder).
# On Windows the stripped, statically linked lumbo.exe, the user's README.txt and LICENSE.txt, packed as a ZIP by CPack
# (cpack -G ZIP; the installer is made by scripts/windows/installer.sh). Elsewhere the program alone, packed
# as a disk image (macOS) or a ZIP; Qt's deployment tools (macdeployqt) add Qt's libraries to it.
include(GNUInstallDirs)

set(LUMBO_APP_ID org.example.Lumbo)

if(WIN32)
  # What the user gets on Windows is one folder's worth, with nothing to install: the stripped program
  # (build-folder/lumbo.exe, which scripts/build-windows.sh signs in place when it has a certificate, so
  # that the ZIP and the installer carry the same file), README.txt and LICENSE.txt beside it.
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/lumbo.exe
                     COMMAND ${CMAKE_STRIP} -o ${PROJECT_BINARY_DIR}/lumbo.exe $<TARGET_FILE:lumbo>
                     DEPENDS lumbo VERBATIM COMMENT "Stripping lumbo.exe")
  add_custom_target(lumbo-stripped ALL DEPENDS ${PROJECT_BINARY_DIR}/lumbo.exe)
  # The user's README.txt with Windows line ends and a UTF-8 byte-order mark, so that every Notepad
  # reads it as UTF-8, and the licence (LICENSE, plain ASCII) as LICENSE.txt with Windows line ends; the
  # installer (scripts/windows/installer.sh) takes the same files.
  function(lumbo_windows_text source written bom)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    foreach(field VERSION QT_VERSION QT_SOURCE WEBSITE CONTACT)
      string(REPLACE "@${field}@" "${readme_${field}}" text "${text}")
    endforeach()
    string(REPLACE "\n" "\r\n" text "${text}")
    if(bom)
      string(ASCII 239 187 191 bom_bytes)
      set(text "${bom_bytes}${text}")
    endif()
    # Written only when it changes, so that a new configure run does not make the packages stale.
    set(before "")
    if(EXISTS ${written})
      file(READ ${written} before HEX)
    endif()
    string(HEX "${text}" text_hex)
    if(NOT before STREQUAL text_hex)
      file(WRITE ${written} "${text}")
    endif()
  endfunction()
  # The README names the Qt it was built with and that Qt's Debian source package (which
  # scripts/build-windows.sh records in the Qt it builds).
  set(readme_VERSION ${PROJECT_VERSION})
  set(readme_QT_VERSION ${Qt6_VERSION})
  set(readme_QT_SOURCE ${Qt6_VERSION})
  if(EXISTS ${QT6_INSTALL_PREFIX}/lumbo-qt-source-version)
    file(STRINGS ${QT6_INSTALL_PREFIX}/lumbo-qt-source-version readme_QT_SOURCE LIMIT_COUNT 1)
  endif()
  set(readme_WEBSITE ${LUMBO_WEBSITE})
  set(readme_CONTACT ${LUMBO_CONTACT})
  lumbo_windows_text(${PROJECT_SOURCE_DIR}/src/resources/windows/README.txt ${PROJECT_BINARY_DIR}/README.txt ON)
  lumbo_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt OFF)
  install(PROGRAMS ${PROJECT_BINARY_DIR}/lumbo.exe DESTINATION .)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
else()
  install(TARGETS lumbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
endif()

set(CPACK_PACKAGE_NAME lumbo)
set(CPACK_PACKAGE_VENDOR "${LUMBO_HOLDER}")
set(CPACK_PACKAGE_CONTACT "${LUMBO_CONTACT}")
# The package's maintainer in the "Name <address>" form that Debian asks for.
set(LUMBO_MAINTAINER "${LUMBO_HOLDER} <${LUMBO_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drills for learners of Hungarian as a foreign language")
# The long description, in lines short enough for Debian (an empty line is a paragraph break).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Lumbó carries the eight written exercises of part D of lesson 6 of the"
  "textbook Szóforgó: the plural suffixes of nouns and adjectives, the suffixes"
  "-ból/-ből and -ról/-ről, whole sentences put into the plural, and gap-fill"
  "texts with suffixes and verb forms, one of them told in any of six persons."
  ""
  "The learner types the answer and presses Enter; the program accepts it,"
  "refuses it with a beep and a message, or shows the solution. All"
  "instructions are in English; on an English keyboard, punctuation keys give"
  "the Hungarian accented letters."
)
# The installed program carries no symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_HOMEPAGE_URL "${LUMBO_WEBSITE}")

if(UNIX AND NOT APPLE)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${LUMBO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${LUMBO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/lumbo-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${LUMBO_APP_ID}.png)
  endforeach()

  # Debian's documentation files: the copyright (with the licence of the compiled-in fonts), the changelog
  # and the manual page, the last two compressed as Debian wants them (gzip -9n: no name, no time stamp).
  set(doc ${PROJECT_BINARY_DIR}/debian-doc)
  configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in ${doc}/copyright @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${doc}/changelog @ONLY)
  find_program(GZIP_PROGRAM gzip)
  if(GZIP_PROGRAM)
    foreach(file changelog lumbo.1)
      if(file STREQUAL changelog)
        set(from ${doc}/changelog)
      else()
        set(from ${PROJECT_SOURCE_DIR}/data/${file})
      endif()
      add_custom_command(OUTPUT ${doc}/${file}.gz
                         COMMAND ${GZIP_PROGRAM} -9n -c ${from} > ${doc}/${file}.gz
                         DEPENDS ${from} VERBATIM)
    endforeach()
    add_custom_target(debian-doc ALL DEPENDS ${doc}/changelog.gz ${doc}/lumbo.1.gz)
    install(FILES ${doc}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES ${doc}/lumbo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${doc}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/data/lumbo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  install(FILES ${doc}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMBO_MAINTAINER}")
  # Qt's X11 platform plugin is a package of its own; the Wayland one is another, recommended for Wayland
  # sessions without XWayland. The fonts the windows are measured in are compiled into the program.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
elseif(APPLE)
  set(CPACK_GENERATOR DragNDrop)
elseif(WIN32)
  # cpack -G ZIP: lumbo.exe, README.txt and LICENSE.txt at the top of the ZIP. The program is stripped already, and
  # stripping it again would break its signature.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME lumbo-${PROJECT_VERSION}-windows-x86_64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_STRIP_FILES OFF)
else()
  set(CPACK_GENERATOR ZIP)
endif()
include(CPack)
