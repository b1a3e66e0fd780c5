#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no benchmarks) and its Debian
# package: build/package/zerbo_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"  # for a new build folder; one made before keeps its own
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZERBO_BUILD_TESTS=OFF -DZERBO_BUILD_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"
cpack -G DEB --config build/CPackConfig.cmake -B build/package
