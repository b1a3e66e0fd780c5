#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three ways: the program, its tests and
# benchmarks as released; the tests again under AddressSanitizer, UndefinedBehaviorSanitizer and
# the library's assertions; and the fuzzers, each for ZERBO_FUZZ_SECONDS (15 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"

bash scripts/check-format.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERBO_SANITIZE=ON -DZERBO_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZERBO_FUZZ_SECONDS="${ZERBO_FUZZ_SECONDS:-15}"
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
