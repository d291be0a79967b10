# Fails when a file under FOLDER includes a header of one of the folders in
# ABOVE, the layers built on FOLDER, which it must never reach into.
#   cmake -DSOURCE_DIR=<tree> -DFOLDER=<folder> -DABOVE=<folder;folder...> -P check_includes.cmake
# An include names a header by its path or by the end of it ("button.h",
# "testing/app_fixture.h"); no header name repeats in the tree, so the end
# is enough to tell where it lives.
set(forbidden "")
foreach(folder IN LISTS ABOVE)
  file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND forbidden ${headers})
endforeach()

file(GLOB_RECURSE sources ${SOURCE_DIR}/${FOLDER}/*.h ${SOURCE_DIR}/${FOLDER}/*.cpp)
set(offences "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" name "${line}")
    string(LENGTH "/${name}" suffix_length)
    foreach(header IN LISTS forbidden)
      string(LENGTH "${header}" header_length)
      math(EXPR start "${header_length} - ${suffix_length}")
      set(suffix "")
      if(start GREATER_EQUAL 0)
        string(SUBSTRING "${header}" ${start} -1 suffix)
      endif()
      if(header STREQUAL name OR suffix STREQUAL "/${name}")
        file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
        list(APPEND offences "${where} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "${FOLDER}/ must not include ${ABOVE}:\n  ${text}")
endif()
