# Installing and packaging: the program and its data files in one program folder, a `quillbee`
# command on the PATH, a desktop entry, the icon (scalable, and as pictures of the icon theme's
# sizes) and AppStream metainfo. `make package` builds the Debian package with CPack.
include(GNUInstallDirs)

set(QUILLBEE_APP_ID example.brightleaf.Quillbee)
set(QUILLBEE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/quillbee)

install(TARGETS quillbee RUNTIME DESTINATION ${QUILLBEE_PROGRAM_DIR})
# The shipped defaults (never a staged file a child has changed), the help, the sounds and the
# pictures' pixels.
install(FILES ${PROJECT_SOURCE_DIR}/resources/vordan.ini ${QUILLBEE_HELP_FILES} DESTINATION ${QUILLBEE_PROGRAM_DIR})
install(FILES ${QUILLBEE_WAVE_FILES} ${QUILLBEE_PICTURES_FILE} DESTINATION ${QUILLBEE_PROGRAM_DIR})
# The marker of an installed copy: with it the program keeps every user's options in that user's
# configuration folder and never writes its own (src/core/options/OptionsFiles.h). The staged
# folder has none, so it stays a portable copy.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/installed DESTINATION ${QUILLBEE_PROGRAM_DIR})
# The command runs the program where it lies, so it finds its data files beside it.
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"../${QUILLBEE_PROGRAM_DIR}/quillbee\"
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quillbee\" SYMBOLIC)")
# The menu entry and the metainfo, with their translations (cmake/DesktopEntry.cmake).
include(${PROJECT_SOURCE_DIR}/cmake/DesktopEntry.cmake)
install(FILES ${QUILLBEE_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUILLBEE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUILLBEE_APP_ID}.svg)
# Beside it the same drawing at each size of the theme's, rendered by the build (tools/), for the
# desktops, docks and window lists that take pictures of a size.
foreach(size ${QUILLBEE_ICON_SIZES})
  install(FILES ${QUILLBEE_ICONS_DIR}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUILLBEE_APP_ID}.png)
endforeach()

# What Debian asks of a package beside the program: the manual page, the changelog and the
# copyright file, the first two compressed without a time stamp. The manual page gets an entry
# under FILES for each language's help file (cmake/ManualPage.cmake).
set(QUILLBEE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillbee)
set(QUILLBEE_GZIPPED ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(
  OUTPUT ${QUILLBEE_GZIPPED}/quillbee.6.gz ${QUILLBEE_GZIPPED}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/packaging/quillbee.6 -DDST=${QUILLBEE_GZIPPED}/quillbee.6
          -DHELP_DIR=${PROJECT_SOURCE_DIR}/resources -DPROGRAM_DIR=/usr/${QUILLBEE_PROGRAM_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake
  COMMAND ${CMAKE_COMMAND} -DSRC=${QUILLBEE_GZIPPED}/quillbee.6 -DDST=${QUILLBEE_GZIPPED}/quillbee.6.gz
          -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/packaging/changelog
          -DDST=${QUILLBEE_GZIPPED}/changelog.Debian.gz -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/quillbee.6 ${PROJECT_SOURCE_DIR}/packaging/changelog ${QUILLBEE_HELP_FILES}
          ${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(package_docs ALL DEPENDS ${QUILLBEE_GZIPPED}/quillbee.6.gz ${QUILLBEE_GZIPPED}/changelog.Debian.gz)
install(FILES ${QUILLBEE_GZIPPED}/quillbee.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${QUILLBEE_GZIPPED}/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${QUILLBEE_DOC_DIR})
# lintian's notes that do not apply to this package, each with the reason.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quillbee)

# The package's version is the program's, and its Debian revision is the one of the newest entry
# of the changelog, which must name the same version.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog QUILLBEE_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT QUILLBEE_CHANGELOG_TOP MATCHES "^quillbee \\(([^-)]+)-([^)]+)\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry \"quillbee (VERSION-REVISION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is for ${CMAKE_MATCH_1}, the program is ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbee)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brightleaf)
set(CPACK_PACKAGE_CONTACT "Brightleaf <hello@brightleaf.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "times tables drill for children")
# The summary above comes first; the lines of the description are at most 80 characters long.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillbee teaches and tests the times tables, 0 x 0 to 9 x 9: study a table,
see a fact built as rows of shapes, practise with the keyboard or an
on-screen keypad, review the wrong answers, and print a worksheet of 100
problems.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program is stripped in the package; the build keeps its symbols.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripForPackage.cmake)
set(CPACK_QUILLBEE_STRIP ${CMAKE_STRIP})
# ... and its Installed-Size counted as dpkg counts it, after CPack has built it.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/InstalledSize.cmake)
set(CPACK_QUILLBEE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
# The libraries the program links come from dpkg-shlibdeps. Named by hand: what it loads only
# while it runs, which dpkg-shlibdeps cannot see (the sound library, opened when the first sound
# plays; CUPS's library, opened when the first worksheet is printed; Qt's own translations, once
# the program loads them), the fonts the windows are laid out
# for, and the icon theme its icon belongs to. The package test checks that every library the
# sources name in a dlopen() call is here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libasound2, libcups2, qt6-translations-l10n, fonts-liberation2, fonts-comic-neue, fonts-dejavu-core, hicolor-icon-theme")
# Qt's Wayland plugin, with which a Wayland desktop runs the program as one of its own windows
# (without it the program runs through the desktop's X server, where there is one). And the faces
# of the letters the windows' fonts lack, one for Japanese, Chinese and Korean each
# (ui/widgets/ScriptFaces.h), each with the faces a desktop in that language already has: only a
# child who reads one of these languages needs them, and the program takes whichever is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, fonts-ipaexfont-gothic | fonts-vlgothic | fonts-ipafont-gothic | fonts-noto-cjk, \
fonts-wqy-microhei | fonts-droid-fallback | fonts-noto-cjk, fonts-lexi-gulim | fonts-nanum | fonts-noto-cjk")
include(CPack)
