#!/usr/bin/env bash
# A newcomer's first run without a display, checked: the run script starts
# an X server of its own and the program on it, the screenshot it writes is
# not of one colour, and the program's status is 0.
#   VARN_SHOT_SECONDS   seconds before the screenshot (default 20 here)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VARN_BUILD_DIR:-$root/build/release}"
env -u DISPLAY VARN_SHOT_SECONDS="${VARN_SHOT_SECONDS:-20}" bash "$root/scripts/run.sh"
shot="$build/screenshot.png"
colours=$(pngtopnm "$shot" | ppmhist -noheader | wc -l)
if [ "$colours" -le 1 ]; then
  echo "run_check: $shot is of one colour" >&2
  exit 1
fi
echo "run_check: $shot has $colours colours"
