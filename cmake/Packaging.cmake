# Installing and packaging: the program and its data files in one program folder, a `quillbee`
# command on the PATH, a desktop entry, a scalable icon and AppStream metainfo. `make package`
# builds the Debian package with CPack.
include(GNUInstallDirs)

set(QUILLBEE_APP_ID example.brightleaf.Quillbee)
set(QUILLBEE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/quillbee)

install(TARGETS quillbee RUNTIME DESTINATION ${QUILLBEE_PROGRAM_DIR})
# The shipped defaults (never a staged file a child has changed), the help and the sounds.
install(FILES ${PROJECT_SOURCE_DIR}/resources/vordan.ini ${PROJECT_SOURCE_DIR}/resources/vordan.hlp
        DESTINATION ${QUILLBEE_PROGRAM_DIR})
install(FILES ${QUILLBEE_WAVE_FILES} DESTINATION ${QUILLBEE_PROGRAM_DIR})
# The marker of an installed copy: with it the program keeps every user's options in that user's
# configuration folder and never writes its own (src/core/options/OptionsFiles.h). The staged
# folder has none, so it stays a portable copy.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/installed DESTINATION ${QUILLBEE_PROGRAM_DIR})
# The command runs the program where it lies, so it finds its data files beside it.
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"../${QUILLBEE_PROGRAM_DIR}/quillbee\"
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quillbee\" SYMBOLIC)")
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${QUILLBEE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${QUILLBEE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUILLBEE_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbee)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brightleaf)
set(CPACK_PACKAGE_CONTACT "Brightleaf <hello@brightleaf.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "times tables drill for children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillbee teaches and tests the times tables, 0 x 0 to 9 x 9: study a table, see a fact built
as rows of shapes, practise with the keyboard or an on-screen keypad, review the wrong answers,
and print a worksheet of 100 problems.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The libraries the program links come from dpkg-shlibdeps; the sound library (loaded when the
# first sound plays) and the fonts the windows are laid out for are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, fonts-liberation2, fonts-comic-neue, fonts-dejavu-core")
include(CPack)
