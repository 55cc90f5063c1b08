#!/usr/bin/env bash
# Builds every fuzz target (tests/io/fuzz/<name>_fuzz.cpp) with clang and
# libFuzzer (address and undefined-behaviour sanitizers), outside the CMake
# build, and runs each for a bounded time on a copy of its seed corpus
# (tests/io/fuzz/corpus_<name>/, when there is one). The libraries' objects
# are built once and linked into every target. A target that fails to build
# or finds a fault makes the script fail, after the others have run.
#   VARN_FUZZ_DIR   build folder (default build/fuzz)
#   VARN_FUZZ_TIME  seconds of fuzzing per target (default 60)
#   VARN_FUZZ_JOBS  parallel compiles (default: the number of processors)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

out="${VARN_FUZZ_DIR:-$root/build/fuzz}"
seconds="${VARN_FUZZ_TIME:-60}"
jobs="${VARN_FUZZ_JOBS:-$(nproc)}"
mkdir -p "$out/obj"

flags=(-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer -fconstexpr-steps=100000000 -DVARN_FUZZ -I"$root" $(pkg-config --cflags minizip))
libs=(-lz $(pkg-config --libs minizip) -lpthread -ldl)

# Compiles a source unless its object is newer than it and every library header.
compile() {
  local source=$1 object=$2
  if [ ! -f "$object" ] || [ "$source" -nt "$object" ] ||
     [ -n "$(find "$root/base" "$root/io" "$root/platform" -name '*.h' -newer "$object" -print -quit)" ]; then
    clang++ "${flags[@]}" -c "$source" -o "$object"
  fi
}

# The libraries, in parallel.
objects=()
pids=()
for source in "$root"/platform/*.cpp "$root"/base/*.cpp "$root"/io/*.cpp; do
  relative=${source#"$root"/}
  object="$out/obj/${relative//\//_}.o"
  objects+=("$object")
  compile "$source" "$object" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}"
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid"
done

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=()
for source in "$root"/tests/io/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  target="$out/${name}_fuzz"
  echo "== fuzz target $name"
  if ! compile "$source" "$out/obj/${name}_fuzz.o" ||
     ! clang++ -fsanitize=fuzzer,address,undefined "${objects[@]}" "$out/obj/${name}_fuzz.o" -o "$target" "${libs[@]}"; then
    echo "== fuzz target $name does not build" >&2
    failed+=("$name (build)")
    continue
  fi
  corpus="$out/corpus_$name"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  if [ -d "$root/tests/io/fuzz/corpus_$name" ]; then
    cp "$root/tests/io/fuzz/corpus_$name"/* "$corpus/"
  fi
  # Findings (crash-*, leak-*, timeout-*) land in a folder of the target's own.
  mkdir -p "$out/findings_$name"
  if ! (cd "$out/findings_$name" &&
        "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus"); then
    echo "== fuzz target $name found a fault (see $out/findings_$name)" >&2
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "== fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
