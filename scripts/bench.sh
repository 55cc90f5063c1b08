#!/usr/bin/env bash
# Builds the whole tree as the README's benchmark build does (Release,
# without the sanitizers and the tests), so that the optimisation level a
# user measures at compiles without warnings, then runs each benchmark
# program once through at its smallest sizes (bench/smoke.cmake), timing
# nothing: a benchmark that no longer runs to its end fails the script.
#   VARN_BENCH_DIR   the build folder (default build/bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

build="${VARN_BENCH_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARN_SANITIZE=OFF -DVARN_TESTS=OFF
cmake --build "$build"

# The programs that open a window do it offscreen, in software.
export SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 MESA_GL_VERSION_OVERRIDE=3.3
failed=()
for program in "$build"/bin/*_bench; do
  echo "== $(basename "$program")"
  (cd "$build" && cmake -DPROGRAM="$program" -P "$root/bench/smoke.cmake") || failed+=("$(basename "$program")")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "benchmarks that did not run to their end: ${failed[*]}" >&2
  exit 1
fi
