#!/usr/bin/env bash
# Installs the Debian 12 packages Zerbo needs; installs only what is missing.
#   bash scripts/install-deps.sh            to build and run the program
#   bash scripts/install-deps.sh --package  and to build its Debian package
#   bash scripts/install-deps.sh --test     and to build and run every test, fuzzer and benchmark
set -euo pipefail

program=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools
  # Qt Gui's CMake package looks for xkbcommon through pkg-config.
  pkg-config libxkbcommon-dev
  qt6-svg-dev
  # Qt Charts; its CMake package needs Qt's OpenGL development files, which it does not pull in.
  qt6-charts-dev libqt6opengl6-dev
  # Run time: the X11 platform plugin, the report font (Liberation Mono stands in for Courier New
  # through fontconfig) and the Danish texts of Qt's own dialogs.
  qt6-qpa-plugins fonts-liberation fontconfig qt6-translations-l10n
)
# CPack reads the libraries the program links with dpkg-shlibdeps, and finds the executables with file.
package=(dpkg-dev file)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # The printed PDF read back, and the work-area test's X server and window manager.
  poppler-utils xvfb xauth openbox
  # The install and package tests.
  desktop-file-utils appstream lintian
  # The fuzzers: clang's libFuzzer.
  clang libclang-rt-dev
  # The layout check of the C++ sources.
  clang-format
  # What a blind pupil hears (scripts/check-speech.sh): the Orca screen reader on the AT-SPI bus,
  # Speech Dispatcher with eSpeak NG (its sound to libao's null device), and keys typed by xdotool.
  orca at-spi2-core python3-pyatspi speech-dispatcher speech-dispatcher-espeak-ng libao4 xdotool procps
)

packages=("${program[@]}")
case "${1:-}" in
  "") ;;
  --package) packages+=("${package[@]}") ;;
  --test) packages+=("${package[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [--package | --test]" >&2
    exit 2
    ;;
esac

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
