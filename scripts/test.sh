#!/usr/bin/env bash
# Installs what is missing (the test tools too), then builds and runs every test:
#   build/          first the program alone, tests and benchmarks off (scripts/check-program-alone.sh),
#                   then in the same folder the tests and benchmarks, and every test as released,
#                   the install and package checks (lintian) among them;
#   build-sanitize/ the tests under AddressSanitizer, UndefinedBehaviorSanitizer and the library's
#                   assertions (at -O1 with line tables, enough for the sanitizers' stack traces);
#   build-fuzz/     the fuzzers, each run for ZERBO_FUZZ_SECONDS (15 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
jobs="$(nproc)"
# The release build is made with CMake's default generator (Unix Makefiles) and the sanitizer and
# fuzzer builds with Ninja, so that both generators build everything. CMAKE_GENERATOR only decides
# for a new folder: one made before keeps its own.
release_generator="${CMAKE_GENERATOR:-Unix Makefiles}"
export CMAKE_GENERATOR=Ninja

bash scripts/check-format.sh

CMAKE_GENERATOR="$release_generator" bash scripts/check-program-alone.sh build
cmake -S . -B build -DZERBO_BUILD_TESTS=ON -DZERBO_BUILD_BENCHMARKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DZERBO_SANITIZE=ON -DZERBO_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZERBO_FUZZ_SECONDS="${ZERBO_FUZZ_SECONDS:-15}"
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
