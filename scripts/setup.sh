#!/usr/bin/env bash
# Installs, from Debian's packages and only when missing, everything the build,
# the tests and the benchmarks need, and generates the locale the tests use.
# Safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libminizip-dev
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
  libsdl2-dev libepoxy-dev libpng-dev libjpeg62-turbo-dev
  libstb-dev
  libfreetype-dev fonts-dejavu-core
  libgl1-mesa-dri libegl-mesa0 libegl1 xvfb xauth
)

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
