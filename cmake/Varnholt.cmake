# Build helpers shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Paths below the source folder are hashed relative to it, so that another
  # checkout of the same sources finds the objects already compiled.
  set(launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

if(VARN_SANITIZE)
  # Debug builds run the sanitizers at -O1, fast enough for every test;
  # optimised builds keep their own level.
  add_compile_options($<$<CONFIG:Debug>:-O1>)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz targets (tests/<library>/fuzz/<name>_fuzz.cpp) as targets of this
# build: clang only, every library instrumented for libFuzzer. scripts/fuzz.sh
# configures such a build (optimised, with the sanitizers), runs every test
# in it and then the fuzz targets.
option(VARN_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(VARN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VARN_FUZZ needs clang: configure with CMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Peers of a multiplayer game compare a checksum of the game's state every
# quant, so floating-point results must not depend on the compiler's choices:
# no fused multiply-add contraction (clang contracts by default, and either
# compiler does once the target has the instruction) and no fast-math
# reordering, in every target.
add_compile_options(-ffp-contract=off -fno-fast-math)

# The tables that base computes at compile time take more steps than clang
# allows by default.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fconstexpr-steps=100000000)
endif()

# Warnings are errors in our own code.
function(varn_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang also counts an index that is a character literal as a char
    # subscript, which gcc rightly lets pass. Tests assign a value to itself
    # on purpose, to check that assignment survives it.
    target_compile_options(${target} PRIVATE -Wno-char-subscripts -Wno-self-assign-overloaded)
  endif()
  # g++ 12 at -O3 reports impossible overlaps inside std::string's own
  # concatenation (-Wrestrict on char_traits::copy); the warning says nothing
  # about our code there, so it is left out for that compiler.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# varn_library(name [SHARED|MODULE|STATIC] [SOURCES file...] DEPS lib...
#              [PRIVATE_DEPS lib...])
# Sources are every .cpp in the library's own folder (sub-folders included),
# or the files SOURCES names.
function(varn_library name)
  cmake_parse_arguments(ARG "SHARED;MODULE;STATIC" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  set(kind SHARED)
  if(ARG_MODULE)
    set(kind MODULE)
  elseif(ARG_STATIC)
    set(kind STATIC)
  endif()
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} ${kind} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # Under clang's sanitizers the runtime comes with the program, so the
  # libraries are linked with its symbols still open.
  if(NOT kind STREQUAL "STATIC" AND NOT VARN_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  # Calls between a library's own functions are bound inside it: nobody
  # interposes them, so they may be inlined and need not go through the
  # procedure linkage table.
  if(NOT kind STREQUAL "STATIC")
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  endif()
  varn_warnings(${name})
endfunction()

# varn_test(library [LINKS target] DEPS lib... ENVIRONMENT NAME=value...): one
# GoogleTest executable for a library, from every .cpp in tests/<library>/,
# registered in CTest, its tests run with the environment given. LINKS names
# the target linked in the library's place (a module's own code library).
function(varn_test lib)
  cmake_parse_arguments(ARG "" "LINKS" "DEPS;ENVIRONMENT" ${ARGN})
  set(linked ${lib})
  if(ARG_LINKS)
    set(linked ${ARG_LINKS})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${lib}/*.cpp)
  set(target ${lib}_tests)
  # Each program destroys the modules of the group "mod" after its last test.
  add_executable(${target} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/module_teardown.cpp)
  target_link_libraries(${target} PRIVATE ${linked} test_support ${ARG_DEPS}
                        GTest::gtest GTest::gmock GTest::gtest_main)
  # The folders a test reads from or loads from, in a header of the build's
  # own (test_paths.h), so that only the sources that name them depend on
  # where the checkout and the build lie.
  set(VARN_TEST_DATA "${CMAKE_CURRENT_SOURCE_DIR}/${lib}/data")
  set(VARN_BIN_DIR "${CMAKE_BINARY_DIR}/bin")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/test_paths.h.in ${CMAKE_CURRENT_BINARY_DIR}/${lib}/test_paths.h @ONLY)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${lib})
  varn_warnings(${target})
  # One CTest test per test suite (cmake/gtest_suites.cmake), listed when
  # CTest starts: a program start under the sanitizers costs more than most
  # tests, so each suite's tests share one.
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${suites}" CONTENT
    "include(\"${PROJECT_SOURCE_DIR}/cmake/gtest_suites.cmake\")\nvarn_gtest_suites(\"$<TARGET_FILE:${target}>\" \"${lib}.\" \"${CMAKE_BINARY_DIR}\" 600 \"${ARG_ENVIRONMENT}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${suites}")
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/IncludeCheck.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/HeaderCheck.cmake)
