#!/usr/bin/env bash
# Builds the structured-data reader's fuzz target with clang and libFuzzer
# (address and undefined-behaviour sanitizers), outside the CMake build, and
# runs it for a bounded time on a copy of the seed corpus.
#   VARN_FUZZ_DIR   build folder (default build/fuzz)
#   VARN_FUZZ_TIME  seconds of fuzzing (default 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

out="${VARN_FUZZ_DIR:-$root/build/fuzz}"
seconds="${VARN_FUZZ_TIME:-60}"
mkdir -p "$out/obj" "$out/corpus"

flags=(-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer -fconstexpr-steps=100000000 -DVARN_FUZZ -I"$root" $(pkg-config --cflags minizip))

sources=("$root"/platform/*.cpp "$root"/base/*.cpp "$root"/io/*.cpp "$root"/tests/io/fuzz/sdl_reader_fuzz.cpp)
objects=()
pids=()
for source in "${sources[@]}"; do
  relative=${source#"$root"/}
  object="$out/obj/${relative//\//_}.o"
  objects+=("$object")
  if [ ! -f "$object" ] || [ "$source" -nt "$object" ] || [ -n "$(find "$root/base" "$root/io" "$root/platform" -name '*.h' -newer "$object" -print -quit)" ]; then
    clang++ "${flags[@]}" -c "$source" -o "$object" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$(nproc)" ]; then
      wait "${pids[0]}"
      pids=("${pids[@]:1}")
    fi
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid"
done

clang++ -fsanitize=fuzzer,address,undefined "${objects[@]}" -o "$out/sdl_reader_fuzz" \
  -lz $(pkg-config --libs minizip) -lpthread -ldl

cp "$root"/tests/io/fuzz/corpus/* "$out/corpus/"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$out"
"$out/sdl_reader_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$out/corpus"
