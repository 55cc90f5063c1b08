# A benchmark program run once through, as a test: the first instance of each
# of its benchmarks (their smallest size, as each lists its sizes from the
# smallest), each for as few iterations as the library allows. Nothing is
# timed; the program must list its benchmarks and run every chosen one to its
# end, and none may report an error.
#   cmake -DPROGRAM=<path of the program> -P smoke.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT PROGRAM)
  message(FATAL_ERROR "smoke.cmake: PROGRAM is not set")
endif()

# Benchmarks that ask for long runs of their own shorten them for a smoke
# run.
set(ENV{VARN_BENCH_SMOKE} 1)
execute_process(COMMAND ${PROGRAM} --benchmark_list_tests=true
                OUTPUT_VARIABLE listed RESULT_VARIABLE listing)
if(NOT listing EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} could not list its benchmarks (${listing})")
endif()

# A benchmark's family is its name without its arguments ("/1000",
# "/x:3") and run settings ("/min_time:2.000", "/real_time"); the first
# instance listed of each family is run.
string(REGEX REPLACE "\r?\n" ";" names "${listed}")
set(families "")
set(chosen "")
foreach(name IN LISTS names)
  if(name STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "/(-?[0-9]+|[A-Za-z_]+:[^/]*|real_time|manual_time|process_time)" "" family "${name}")
  if(family IN_LIST families)
    continue()
  endif()
  list(APPEND families "${family}")
  # The filter is a regular expression: every character that means more
  # than itself there is escaped.
  string(REGEX REPLACE "([][.^$|(){}*+?\\\\])" "\\\\\\1" escaped "${name}")
  list(APPEND chosen "${escaped}")
endforeach()
list(LENGTH chosen count)
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no benchmark")
endif()
list(JOIN chosen "|" filter)

execute_process(COMMAND ${PROGRAM} "--benchmark_filter=^(${filter})$" --benchmark_min_time=0.000001
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE ran)
message("${out}${err}")
# A failure repeats its cause last, where a shortened log still shows it:
# the lines that name an error, or the last lines the program wrote.
if(NOT ran EQUAL 0)
  string(LENGTH "${err}" length)
  if(length GREATER 3000)
    math(EXPR from "${length} - 3000")
    string(SUBSTRING "${err}" ${from} -1 err)
  endif()
  message(FATAL_ERROR "${PROGRAM} stopped before its end (${ran}); it last wrote:\n${err}")
endif()
# A benchmark that finds its results wrong says so and the program goes on.
if(out MATCHES "ERROR OCCURRED")
  string(REGEX MATCHALL "[^\n]*ERROR OCCURRED[^\n]*" failures "${out}")
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "a benchmark of ${PROGRAM} failed:\n${failures}")
endif()
message(STATUS "${count} benchmarks of ${PROGRAM} ran to their end")
