# Read by CTest before it runs (a test include file written by varn_test):
# lists a test program's tests and registers one CTest test per test suite,
# "<prefix><Suite>", which runs the suite's tests in one process. A program
# that is not built, or cannot list its tests, registers one test that
# fails as it does: the missing program, or the listing run again. The
# suites run with the environment given (a list of NAME=value), if any.
#   varn_gtest_suites(<program> <prefix> <working folder> <timeout> [<environment>])
function(varn_gtest_suites program prefix folder timeout)
  set(environment "${ARGV4}")
  if(NOT EXISTS "${program}")
    add_test("${prefix}NOT_BUILT" "${program}")
    return()
  endif()
  execute_process(COMMAND "${program}" --gtest_list_tests
                  WORKING_DIRECTORY "${folder}"
                  OUTPUT_VARIABLE listed RESULT_VARIABLE listing TIMEOUT 300)
  if(NOT listing EQUAL 0)
    add_test("${prefix}NOT_LISTED" "${program}" --gtest_list_tests)
    set_tests_properties("${prefix}NOT_LISTED" PROPERTIES WORKING_DIRECTORY "${folder}")
    return()
  endif()
  # A suite's line starts at the first column and ends with its dot (typed
  # suites add a comment after it); its tests are the indented lines below.
  string(REGEX REPLACE "\r?\n" ";" lines "${listed}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      add_test("${prefix}${suite}" "${program}" "--gtest_filter=${suite}.*")
      # A suite all of whose tests skip is reported as skipped.
      set_tests_properties("${prefix}${suite}" PROPERTIES
        WORKING_DIRECTORY "${folder}" TIMEOUT "${timeout}"
        SKIP_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests\\.[\r\n]+\\[  SKIPPED \\]")
      if(environment)
        set_tests_properties("${prefix}${suite}" PROPERTIES ENVIRONMENT "${environment}")
      endif()
    endif()
  endforeach()
endfunction()
