# The Debian package: `cpack -G DEB` in the build folder.
# The package carries the version the programs print.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/model/Version.h version_line REGEX "kProgramVersion = ")
string(REGEX MATCH "\"([0-9.]+)\"" _ "${version_line}")
set(CPACK_PACKAGE_VERSION ${CMAKE_MATCH_1})
set(CPACK_PACKAGE_NAME rakso8)
set(CPACK_PACKAGE_VENDOR "Rakso8")
set(CPACK_PACKAGE_CONTACT "Rakso8 developers <rakso8@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Analysis and design of straight continuous beams")
# The extended description as Debian shows it: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Rakso8 analyses straight continuous beams of up to eight spans, with\n"
    "cantilevers, by moment distribution with span-by-span patterning of the\n"
    "imposed load and the Eurocode load combinations, and designs them in\n"
    "timber (EN 1995-1-1) or steel (EN 1993-1-1) with automatic sizing.\n"
    "The package holds the Qt program rakso8 and the command line rakso8-cli,\n"
    "which prints the same calculations, designs and PDF reports without\n"
    "windows.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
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
