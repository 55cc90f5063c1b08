#!/usr/bin/env bash
# A newcomer's first run without a display, checked: the run script starts
# an X server of its own and the program on it, the screenshot it writes is
# not of one colour, its colours are the level's (at the start the camera
# looks down on the castle in its grass: green leads in a good share of the
# picture's pixels), and the program's status is 0.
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
green=$(pngtopnm "$shot" | pnmtoplainpnm | awk '
  { for (i = 1; i <= NF; i++) {
      k++
      if (k == 2) width = $i
      else if (k == 3) height = $i
      else if (k > 4) {
        c[(k - 5) % 3] = $i
        if ((k - 5) % 3 == 2 && c[1] > c[0] + 16 && c[1] > c[2] + 16) green++
      }
  } }
  END { printf "%d", width * height ? 100 * green / (width * height) : 0 }')
if [ "$green" -lt 20 ]; then
  echo "run_check: $shot is green in $green% of its pixels only: its colours are not the level's" >&2
  exit 1
fi
echo "run_check: $shot has $colours colours, green in $green% of its pixels"
