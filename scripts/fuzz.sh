#!/usr/bin/env bash
# Builds the libraries, their tests and every fuzz target
# (tests/<library>/fuzz/<name>_fuzz.cpp) with clang, optimised
# (RelWithDebInfo) with the address and undefined-behaviour sanitizers and
# libFuzzer's instrumentation, in a CMake build of its own where each fuzz
# target links its library. Runs every test there, so that the libraries
# pass as clang optimises them, then each fuzz target for its share of the
# fuzz time on a copy of its seed corpus (tests/<library>/fuzz/corpus_<name>/,
# when there is one), with the libFuzzer flags of its own options file
# (tests/<library>/fuzz/<name>_fuzz.options, when there is one: flags
# separated by blanks or lines, "#" lines left out), given after the common
# ones so that they take precedence. A build that fails, a failing test or a
# target that finds a fault makes the script fail, after the others have run.
#   VARN_FUZZ_DIR   build folder (default build/fuzz)
#   VARN_FUZZ_TIME  seconds of fuzzing in all, shared evenly by the targets
#                   (default 480, at least 1 per target)
#   VARN_FUZZ_JOBS  parallel compiles (default: the number of processors)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

out="${VARN_FUZZ_DIR:-$root/build/fuzz}"
total="${VARN_FUZZ_TIME:-480}"
jobs="${VARN_FUZZ_JOBS:-$(nproc)}"

shopt -s nullglob
sources=("$root"/tests/*/fuzz/*_fuzz.cpp)
shopt -u nullglob
share=$((total / (${#sources[@]} > 0 ? ${#sources[@]} : 1)))
if [ "$share" -lt 1 ]; then
  share=1
fi

cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DVARN_FUZZ=ON -DVARN_SANITIZE=ON -DVARN_BENCH=OFF >/dev/null

export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=()
echo "== clang build of the libraries, the tests and the fuzz targets"
if ! cmake --build "$out" -j "$jobs"; then
  echo "== the clang build failed; the fuzz targets that build still run" >&2
  failed+=("build")
fi
echo "== every test, as clang optimised it"
# intercept_tls_get_addr=0: as in test.sh, for the GL cases' leak scan.
if ! ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0}" \
     bash "$root/scripts/ctest_run.sh" "$out"; then
  failed+=("tests")
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
if [ ${#sources[@]} -eq 0 ]; then
  echo "== no fuzz targets"
else
  echo "== ${#sources[@]} fuzz targets, $share seconds each"
fi
for source in "${sources[@]}"; do
  folder=$(dirname "$source")
  lib=$(basename "$(dirname "$folder")")
  name=$(basename "$source" _fuzz.cpp)
  target="${lib}_${name}_fuzz"
  echo "== fuzz target $lib/$name"
  if ! cmake --build "$out" -j "$jobs" --target "$target"; then
    echo "== fuzz target $lib/$name does not build" >&2
    failed+=("$lib/$name (build)")
    continue
  fi
  corpus="$out/corpus/$target"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  if [ -d "$folder/corpus_$name" ]; then
    cp -r "$folder/corpus_$name"/. "$corpus/"
  fi
  # Findings (crash-*, leak-*, timeout-*) land in a folder of the target's own.
  findings="$out/findings/$target"
  mkdir -p "$findings"
  options=()
  if [ -f "$folder/${name}_fuzz.options" ]; then
    read -r -a options <<<"$(grep -v '^[[:space:]]*#' "$folder/${name}_fuzz.options" | tr '\n' ' ')"
  fi
  if ! (cd "$findings" &&
        "$out/bin/$target" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
          "${options[@]}" "$corpus"); then
    echo "== fuzz target $lib/$name found a fault (see $findings)" >&2
    failed+=("$lib/$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "== the clang build, its tests or fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
