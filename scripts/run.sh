#!/usr/bin/env bash
# Sets up the machine, builds the program with its libraries and its demo
# data, and starts it. With a display (DISPLAY set) it opens the window there.
# Without one it starts an X server of its own (1024 x 768, 24 bits) on a free
# display, runs the program on it, after VARN_SHOT_SECONDS writes the
# window's picture to screenshot.png in the build folder and prints its path,
# then ends the program (SIGTERM) and the server, each by its PID. The status
# is the program's.
#   VARN_BUILD_DIR      the build (default build/release)
#   VARN_SHOT_SECONDS   seconds before the screenshot without a display (30)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" run

build="${VARN_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARN_TESTS=OFF -DVARN_BENCH=OFF
cmake --build "$build" --target varnholt
program="$build/bin/varnholt"

if [ -n "${DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

shot_seconds="${VARN_SHOT_SECONDS:-30}"
case "$shot_seconds" in
  ''|*[!0-9]*) echo "run: VARN_SHOT_SECONDS must be a whole number of seconds" >&2; exit 2 ;;
esac
screenshot="$build/screenshot.png"

# The server names its display on the descriptor once it accepts clients.
display_file=$(mktemp)
xvfb_pid=""
program_pid=""
stop() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill -TERM "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill -TERM "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -f "$display_file"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$display_file" ]; then
  echo "run: the X server did not start" >&2
  exit 1
fi
display=":$(head -n 1 "$display_file")"

# Mesa draws in software on the server, at the GL version the program asks.
DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE="${LIBGL_ALWAYS_SOFTWARE:-1}" \
  MESA_GL_VERSION_OVERRIDE="${MESA_GL_VERSION_OVERRIDE:-3.3}" "$program" "$@" &
program_pid=$!

# The program may end before the picture is due: its status is returned.
for _ in $(seq "$shot_seconds"); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 1
done
if ! kill -0 "$program_pid" 2>/dev/null; then
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
  echo "run: the program ended before the screenshot (status $status)" >&2
  exit "$status"
fi

# The pixels come from the root window, whose visual is TrueColor: the GL
# window's own visual may be DirectColor, and xwdtopnm reads such a picture
# with its channels out of order. The picture is cut to the main window,
# found by its title (its place and size in its own picture's header: words
# 20 to 23); the whole screen when there is none by that name (the start-up
# failed before it).
rm -f "$screenshot"
xwd -display "$display" -silent -root >"$screenshot.xwd"
cut=""
if xwd -display "$display" -silent -name Varnholt >"$screenshot.window.xwd" 2>/dev/null; then
  cut=$(od -An -tu1 -j80 -N16 "$screenshot.window.xwd" |
    awk '{ for (i = 1; i <= NF; i += 4) printf "%d ", (($i * 256 + $(i + 1)) * 256 + $(i + 2)) * 256 + $(i + 3) }' |
    awk '{ printf "-width %d -height %d -left %d -top %d", $1, $2, $3, $4 }')
fi
rm -f "$screenshot.window.xwd"
# shellcheck disable=SC2086  # the cut's options are words
if [ -z "$cut" ] || ! { xwdtopnm <"$screenshot.xwd" 2>/dev/null | pnmcut $cut 2>/dev/null | pnmtopng >"$screenshot"; }; then
  xwdtopnm <"$screenshot.xwd" 2>/dev/null | pnmtopng >"$screenshot"
fi
rm -f "$screenshot.xwd"
echo "$screenshot"

kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
program_pid=""
exit "$status"
