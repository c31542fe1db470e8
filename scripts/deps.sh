#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one list of Debian packages that building, playing and testing need.
# Sourced by play.sh and test.sh; installs only what is missing.
set -euo pipefail

ORBELLIS_PACKAGES=(
  cmake
  g++
  make
  pkg-config
  qt6-base-dev
  qt6-base-dev-tools
  qt6-base-private-dev
  libgl-dev
  libjpeg62-turbo-dev
  libxcb1-dev
  libfontconfig-dev
  libx11-dev
  libxtst-dev
  libxres-dev
  xvfb
  openbox
  weston
  qt6-wayland
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libstrophe-dev
  qtkeychain-qt6-dev
  prosody
  openssl
  fonts-dejavu-core
  fonts-comic-neue
  desktop-file-utils
  shared-mime-info
  libxml2-utils
  appstream
  dpkg-dev
  file
)

orbellis_install_missing() {
  local missing=()
  local pkg
  for pkg in "${ORBELLIS_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures (once) and builds a Release build in build/.
orbellis_build() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  if [ ! -f "$root/build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
  fi
  cmake --build "$root/build" --parallel "$(nproc)"
}
