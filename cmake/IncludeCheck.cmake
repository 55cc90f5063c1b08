# varn_include_check(): registers the CTest check that every library
# includes only the libraries its CMake target links (directly or through
# their public links) and never another library's internal/ headers.
#
# A library folder is a folder of the source root with a CMakeLists.txt that
# defines targets. What each folder may include is read from the targets
# themselves at configure time and written to a table beside the build, so
# that a new library is checked as soon as it is added. A header that has a
# .cpp of the same name in a target belongs to that target; any other header
# of a folder belongs to every target of its folder.
function(varn_include_check)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/*)
  set(folders "")
  set(table "")
  foreach(folder ${entries})
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} OR folder MATCHES "^(tests|bench|cmake|scripts|build.*)$"
       OR NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      continue()
    endif()
    if(NOT EXISTS ${CMAKE_BINARY_DIR}/${folder})
      # A library folder the build does not take in yet: checked against the
      # links its varn_library call names.
      file(READ ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt text)
      string(REGEX MATCH "varn_library\\(([^)]*)\\)" call "${text}")
      string(REGEX REPLACE "[ \t\r\n]+" ";" arguments "${CMAKE_MATCH_1}")
      list(APPEND folders ${folder})
      string(APPEND table "set(targets_${folder} \"${folder}\")\nset(allowed_${folder} \"${arguments}\")\n")
      continue()
    endif()
    get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND folders ${folder})
    set(allowed "")
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      list(APPEND allowed ${target})
      get_target_property(links ${target} LINK_LIBRARIES)
      set(pending ${links})
      while(pending)
        list(POP_FRONT pending link)
        if(TARGET ${link} AND NOT link IN_LIST allowed)
          list(APPEND allowed ${link})
          get_target_property(more ${link} INTERFACE_LINK_LIBRARIES)
          if(more)
            list(APPEND pending ${more})
          endif()
        endif()
      endwhile()
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source ${sources})
        if(NOT IS_ABSOLUTE ${source})
          set(source ${source_dir}/${source})
        endif()
        get_filename_component(base ${source} NAME_WE)
        get_filename_component(dir ${source} DIRECTORY)
        file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${dir})
        string(MAKE_C_IDENTIFIER "${dir}/${base}.h" key)
        string(APPEND table "set(header_${key} ${target})\n")
      endforeach()
    endforeach()
    string(APPEND table "set(targets_${folder} \"${targets}\")\nset(allowed_${folder} \"${allowed}\")\n")
  endforeach()
  string(APPEND table "set(folders \"${folders}\")\n")
  file(WRITE ${CMAKE_BINARY_DIR}/include_check_table.cmake "${table}")
  add_test(NAME include_check
           COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DTABLE=${CMAKE_BINARY_DIR}/include_check_table.cmake
                   -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
endfunction()
