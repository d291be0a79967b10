# Where `cmake --install` and the Debian package put each part. The folders
# are relative to the install prefix, and the installed programs find each
# other and the data relative to their own folder, so the installed tree
# works under any prefix and can be moved as a whole.
include(GNUInstallDirs)

set(ZURERUR_PROGRAM_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zurerur)
set(ZURERUR_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/zurerur)
set(ZURERUR_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zurerur)

# zurerur_path_from_bindir(<var> <dir>): the installed <dir> as seen from the
# folder of the installed commands, e.g. ../share/zurerur.
function(zurerur_path_from_bindir var dir)
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX})
  file(RELATIVE_PATH relative ${CMAKE_INSTALL_FULL_BINDIR} ${dir})
  set(${var} ${relative} PARENT_SCOPE)
endfunction()
