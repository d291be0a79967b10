# Fails when two headers of the tree share a file name: every library exports
# only its own folder, so an include names a header by its file name alone,
# and that name must mean one file.
#   cmake -DSOURCE_DIR=<tree> -P check_unique_headers.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h)
list(FILTER headers EXCLUDE REGEX "^(build[^/]*|data/node_modules)/")
set(seen "")
set(repeats "")
foreach(header IN LISTS headers)
  get_filename_component(name ${header} NAME)
  if(name IN_LIST seen)
    list(APPEND repeats ${name})
  endif()
  list(APPEND seen ${name})
endforeach()
if(repeats)
  list(REMOVE_DUPLICATES repeats)
  list(JOIN repeats ", " text)
  message(FATAL_ERROR "header names that stand more than once in the tree: ${text}")
endif()
