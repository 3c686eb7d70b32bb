# The Debian package: `cpack -G DEB` in the build folder.
# The package carries the version the programs print.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/model/Version.h version_line REGEX "kProgramVersion = ")
string(REGEX MATCH "\"([0-9.]+)\"" _ "${version_line}")
set(CPACK_PACKAGE_VERSION ${CMAKE_MATCH_1})
set(CPACK_PACKAGE_NAME rakso8)
set(CPACK_PACKAGE_VENDOR "Rakso8")
set(CPACK_PACKAGE_CONTACT "Rakso8 developers <rakso8@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Analysis and design of straight continuous beams")
set(CPACK_PACKAGE_DESCRIPTION
    "Moment distribution of continuous beams with Eurocode load combinations, timber (EC5) and steel (EC3) design; the Qt program rakso8 and the command line rakso8-cli.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY rakso8)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The icon is SVG: Qt draws it through the SVG plugins, which no linked library names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Qt's own dialogs (the PDF save dialog) in Finnish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)

include(CPack)
