#!/usr/bin/env bash
# Installs the Debian 12 packages Zerbo needs to build, run and test; installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6
  libgl-dev libxkbcommon-dev
  qt6-qpa-plugins
  fonts-liberation fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth poppler-utils
  qt6-translations-l10n
  desktop-file-utils appstream dpkg-dev file
  qt6-svg-dev
  # Qt Charts; its CMake package needs Qt's OpenGL development files, which it does not pull in.
  qt6-charts-dev libqt6charts6 libqt6opengl6-dev
  openbox
  clang libclang-rt-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
