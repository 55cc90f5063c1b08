#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, then builds the libraries
# and tests optimised without the sanitizers (RelWithDebInfo) and runs every
# test again: a test must pass in both.
#   VARN_BUILD_DIR      the sanitizer build (default build/test)
#   VARN_REL_BUILD_DIR  the optimised build (default build/rel)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

build="${VARN_BUILD_DIR:-$root/build/test}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARN_SANITIZE=ON
cmake --build "$build"

# intercept_tls_get_addr=0: where the software GL driver's thread-local
# blocks land in the static TLS surplus, the runtime's record of them from
# __tls_get_addr holds a bogus address, and the leak scan at exit crashes
# on it (a GL case that passed then fails). The blocks are still reached
# through each thread's own TLS.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
bash "$root/scripts/ctest_run.sh" "$build"

# The benchmarks were built above; this build only needs what the tests run.
rel="${VARN_REL_BUILD_DIR:-$root/build/rel}"
cmake -S "$root" -B "$rel" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARN_SANITIZE=OFF -DVARN_BENCH=OFF
cmake --build "$rel"
bash "$root/scripts/ctest_run.sh" "$rel"
