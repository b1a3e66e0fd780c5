#!/usr/bin/env bash
# Configures and builds the program alone, tests and benchmarks switched off, in the given folder
# (build-alone by default), and checks that the configure looked for no test, benchmark or
# packaging tool and that the program is the only executable built:
#   bash scripts/check-program-alone.sh [folder]
# The configure starts from scratch (the folder's cache is removed); objects built before with the
# same flags are kept, so the test command runs it first in build/ and its release build that
# follows compiles only the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build-alone}"

generator=()
if [ -f "$folder/CMakeCache.txt" ]; then
  generator=(-G "$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$folder/CMakeCache.txt")")
  rm "$folder/CMakeCache.txt"
fi
mkdir -p "$folder/.cmake/api/v1/query"
touch "$folder/.cmake/api/v1/query/codemodel-v2"
cmake -S . -B "$folder" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DZERBO_BUILD_TESTS=OFF -DZERBO_BUILD_BENCHMARKS=OFF
cmake --build "$folder" -j "$(nproc)"
cmake -DBUILD_DIR="$(realpath "$folder")" -P cmake/CheckProgramAlone.cmake
