#!/usr/bin/env bash
# Installs, from Debian's packages and only when missing, what a mode needs,
# and for the tests generates the locale they use. Safe to run again.
#   setup.sh        everything: the build, the tests, the benchmarks' peers,
#                   clang, the locale (what scripts/test.sh asks for)
#   setup.sh run    the program alone: the toolchain, what the program and
#                   the demo data tool link, the fonts the tool renders, and
#                   an X server, Mesa's drivers, xwd and netpbm for a run
#                   without a display (what scripts/run.sh asks for)
set -euo pipefail

mode="${1:-all}"
case "$mode" in
  all|run) ;;
  *) echo "setup: unknown mode '$mode' (all or run)" >&2; exit 2 ;;
esac

run_packages=(
  g++ cmake ninja-build ccache pkg-config
  zlib1g-dev libminizip-dev libtinyxml-dev
  libsdl2-dev libepoxy-dev libjpeg62-turbo-dev
  libopenal-dev libogg-dev libvorbis-dev libtheora-dev libxvidcore-dev libmpg123-dev
  libfreetype-dev fonts-dejavu-core
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0 libegl1
  xvfb xauth x11-apps netpbm
)

test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev
  libtinyxml2-dev libxml2-dev
  rapidjson-dev
  liblua5.4-dev
  libglm-dev
  libglib2.0-dev
  libccd-dev
  libbox2d-dev
  libbullet-dev
  libsquish-dev
  librecast-dev
  libnanoflann-dev
  libboost-dev
  libopencv-imgproc-dev
  clang libclang-rt-14-dev
  locales
  libpng-dev
  libstb-dev
  libmp3lame-dev
)

packages=("${run_packages[@]}")
if [ "$mode" = all ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = run ]; then
  exit 0
fi

# The tests of number texts switch to a locale whose decimal point is a
# comma: enabled in /etc/locale.gen and generated once.
comma_locale="de_DE.UTF-8"
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "setup: generating the locale $comma_locale"
  if grep -qx "# *$comma_locale UTF-8" /etc/locale.gen 2>/dev/null; then
    "${sudo_cmd[@]}" sed -i "s/^# *$comma_locale UTF-8\$/$comma_locale UTF-8/" /etc/locale.gen
  elif ! grep -qx "$comma_locale UTF-8" /etc/locale.gen 2>/dev/null; then
    echo "$comma_locale UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
