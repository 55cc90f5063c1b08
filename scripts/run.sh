#!/usr/bin/env bash
# Sets up the machine, builds the program and its libraries, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

build="${VARN_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARN_TESTS=OFF
cmake --build "$build" --target varnholt

exec "$build/bin/varnholt" "$@"
