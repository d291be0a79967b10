# Run by CPack on its staging tree before it makes the Debian package: the
# manual pages and the changelog are compressed as Debian asks, with gzip at
# its best and without a time stamp, so the package is the same every time.
file(GLOB_RECURSE documents
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog)
foreach(document IN LISTS documents)
  if(NOT document MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9 -n -f ${document} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
