# Compiler settings shared by every target, and the helpers that register
# tests, benchmarks and fuzz targets the same way in every subsystem.

option(ZURERUR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZURERUR_BENCHMARKS "Build the benchmarks" ON)
option(ZURERUR_FUZZ "Build only the libFuzzer targets (clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                    -Wnon-virtual-dtor -Woverloaded-virtual -Werror=return-type)

if(ZURERUR_FUZZ)
  # Coverage for libFuzzer in every library a fuzz target links, not only in
  # the target's own sources.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Assertions stay on whatever the build type: a broken invariant must stop
  # the fuzzer where it breaks.
  foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
    string(REGEX REPLACE "(^| )-DNDEBUG( |$)" " " CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()

if(ZURERUR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# zurerur_test(NAME <name> SOURCES <files...> LIBS <targets...> [PROPERTIES <name> <value>...])
# A GoogleTest executable whose cases CTest runs one by one, each with the
# given test properties.
function(zurerur_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  if(T_LABELS)
    list(APPEND T_PROPERTIES LABELS "${T_LABELS}")
  endif()
  # Parameterised tests are named by their cases (each has a name generator);
  # CMake's "pretty values" would append the printed parameter instead.
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ${T_PROPERTIES})
endfunction()

# zurerur_include_check(FOLDER <folder> ABOVE <folders...>)
# A test that fails when a file under FOLDER includes a header of one of the
# folders built on it, so that the layers keep running one way.
function(zurerur_include_check)
  cmake_parse_arguments(C "" "FOLDER" "ABOVE" ${ARGN})
  list(JOIN C_ABOVE "_" above_name)
  add_test(NAME ${C_FOLDER}_includes_nothing_of_${above_name}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DFOLDER=${C_FOLDER} "-DABOVE=${C_ABOVE}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
endfunction()

# zurerur_benchmark(NAME <name> SOURCES <files...> LIBS <targets...>)
function(zurerur_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT ZURERUR_BENCHMARKS)
    return()
  endif()
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()

# zurerur_fuzz_target(NAME <name> SOURCES <files...> LIBS <targets...> CORPUS <dir>)
# The sources define LLVMFuzzerTestOneInput. In a fuzzing build (clang,
# ZURERUR_FUZZ) they become a libFuzzer executable listed in fuzzers.txt for
# scripts/fuzz.sh; in every other build they become a test that replays each
# input kept in CORPUS, so a crash once found stays a regression test.
set_property(GLOBAL PROPERTY ZURERUR_FUZZERS "")
function(zurerur_fuzz_target)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(ZURERUR_FUZZ)
    add_executable(${F_NAME} ${F_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/fuzz_assertions_on.cpp)
    target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
    add_dependencies(fuzzers ${F_NAME})
    set_property(GLOBAL APPEND PROPERTY ZURERUR_FUZZERS "${F_NAME} $<TARGET_FILE:${F_NAME}> ${F_CORPUS}")
  else()
    add_executable(${F_NAME}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
    target_link_libraries(${F_NAME}_replay PRIVATE ${F_LIBS})
    add_test(NAME ${F_NAME}_replay COMMAND ${F_NAME}_replay ${F_CORPUS})
    # A replay that finds no input fails rather than pass untested.
    add_test(NAME ${F_NAME}_replay_without_inputs COMMAND ${F_NAME}_replay ${CMAKE_CURRENT_BINARY_DIR}/no-inputs)
    set_tests_properties(${F_NAME}_replay_without_inputs PROPERTIES WILL_FAIL TRUE)
  endif()
endfunction()
