# varn_header_check(): registers the CTest check that every public header
# (any .h of a library folder outside internal/) compiles on its own, and
# that all of them compile together in one unit, the engine's libraries
# first in their build order and the game last. A header that leans on an
# include its includer happened to make, or two headers whose names clash
# once both are seen (an unqualified call that argument-dependent lookup
# makes ambiguous), fails the check.
#
# The units are generated into the build folder at configure time and built
# by the check itself (`cmake --build <build> --target header_check`), so a
# plain build does not pay for them.

# Writes a unit only when its text changes, so that configuring again does
# not make every unit stale.
function(varn_write_unit unit text)
  set(old "")
  if(EXISTS ${unit})
    file(READ ${unit} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${unit} "${text}")
  endif()
endfunction()

# varn_header_units(name FOLDER dir LIBRARY target [ROOT dir]): an object
# library <name> of one unit per public header below <dir> (relative to
# ROOT, the source root by default), each compiled with <target>'s usage
# requirements; appends the headers to the caller's `${name}_headers`.
function(varn_header_units name)
  cmake_parse_arguments(ARG "" "FOLDER;LIBRARY;ROOT" "" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${PROJECT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE headers RELATIVE ${ARG_ROOT} CONFIGURE_DEPENDS ${ARG_ROOT}/${ARG_FOLDER}/*.h)
  list(FILTER headers EXCLUDE REGEX "(^|/)internal/")
  list(SORT headers)
  set(units "")
  foreach(header ${headers})
    string(MAKE_C_IDENTIFIER "${header}" stem)
    set(unit ${CMAKE_BINARY_DIR}/header_check/${name}/${stem}.cpp)
    varn_write_unit(${unit} "#include \"${header}\"\n")
    list(APPEND units ${unit})
  endforeach()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${units})
  target_include_directories(${name} PRIVATE ${ARG_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARY})
  varn_warnings(${name})
  set(${name}_headers ${headers} PARENT_SCOPE)
endfunction()

# varn_header_together(name LIBRARY target HEADERS header...): an object
# library <name> of one unit including every header given, in that order.
function(varn_header_together name)
  cmake_parse_arguments(ARG "" "LIBRARY;ROOT" "HEADERS" ${ARGN})
  set(text "")
  foreach(header ${ARG_HEADERS})
    string(APPEND text "#include \"${header}\"\n")
  endforeach()
  set(unit ${CMAKE_BINARY_DIR}/header_check/${name}.cpp)
  varn_write_unit(${unit} "${text}")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${unit})
  if(ARG_ROOT)
    target_include_directories(${name} PRIVATE ${ARG_ROOT})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARY})
  varn_warnings(${name})
endfunction()

# The libraries in their build order, each folder named as its target; the
# game last. Its units link the game, which brings every library it uses.
function(varn_header_check)
  set(libraries platform base io rix loombase script geometry traceable advanced scene render audio ui app game)
  set(all "")
  set(targets "")
  foreach(lib ${libraries})
    if(NOT TARGET ${lib})
      continue()
    endif()
    varn_header_units(header_check_${lib} FOLDER ${lib} LIBRARY ${lib})
    list(APPEND all ${header_check_${lib}_headers})
    list(APPEND targets header_check_${lib})
  endforeach()
  varn_header_together(header_check_all LIBRARY game HEADERS ${all})
  list(APPEND targets header_check_all)
  add_custom_target(header_check DEPENDS ${targets})

  # The check itself, on a fixture of two headers that clash once both are
  # seen: it must fail there, or it would not catch the clash it is for.
  set(fixture ${PROJECT_SOURCE_DIR}/tests/support/header_clash)
  varn_header_units(header_check_clash_alone FOLDER . LIBRARY base ROOT ${fixture})
  varn_header_together(header_check_clash LIBRARY base ROOT ${fixture}
                       HEADERS ${header_check_clash_alone_headers})
  # Each of the fixture's headers compiles on its own: only the unit of both
  # fails.
  add_test(NAME header_check.alone
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target header_check_clash_alone)
  add_test(NAME header_check.clash
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target header_check_clash)
  set_tests_properties(header_check.clash PROPERTIES WILL_FAIL TRUE)
  add_test(NAME header_check.headers
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target header_check)
  # The three build in the same build folder: one at a time.
  set_tests_properties(header_check.alone header_check.clash header_check.headers
                       PROPERTIES RESOURCE_LOCK build_folder)
endfunction()
