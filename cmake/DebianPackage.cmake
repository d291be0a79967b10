# The Debian package, made by `cpack -G DEB` (or the `package` target) in the
# build folder from what `cmake --install` installs.
set(ZURERUR_PACKAGE_MAINTAINER "Seed 6d8dc1ae maintainers <maintainers@users.noreply.c-seed-6d8dc1ae.example>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zurerur)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rhyming dictionary inside a full-screen text editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Zurerur is a text-mode editor for writing verse. Press F4 on a word and the
Rhyme window lists every word that rhymes with it, ready to be copied into
the text through the clipboard. It edits several texts in windows, saves
with .BAK backups, prints, finds and replaces, and runs a shell, in any
terminal that terminfo knows, with keyboard and mouse.

The package also holds rhyme, the same lookup on the command line, and the
rhyme data, made from the CMU Pronouncing Dictionary, the SCOWL word
lists and the word frequencies of film subtitles.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZURERUR_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# File, Print hands each print to lp, else lpr.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client | lpr")
# Debian wants compressed manual pages and changelog in a package.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CompressDebianDocs.cmake)
include(CPack)
