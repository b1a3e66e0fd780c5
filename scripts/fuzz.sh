#!/usr/bin/env bash
# Builds the fuzzers and runs them one after the other, each for the given number of seconds
# (600 by default), all of them or those named:
#   bash scripts/fuzz.sh [seconds] [fuzzer ...]
# What they find new is kept in build-fuzz/corpus/<fuzzer>/ for the next run, a finding in
# build-fuzz/artifacts/<fuzzer>/; the executions per fuzzer are printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "fuzz.sh: the first argument is the seconds for each fuzzer, a whole number above 0, not '$seconds'" >&2
  echo "usage: bash scripts/fuzz.sh [seconds] [fuzzer ...]" >&2
  exit 2
fi
bash scripts/install-deps.sh --test

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZERBO_FUZZ_SECONDS="$seconds"
cmake --build build-fuzz -j "$(nproc)"
filter=()
if [ $# -gt 0 ]; then
  pattern="$(printf '%s|' "$@")"
  filter=(-R "^(${pattern%|})\$")
fi
status=0
ctest --test-dir build-fuzz -j 1 --timeout $((seconds + 600)) --output-on-failure "${filter[@]}" || status=$?
# libFuzzer's final statistics of each fuzzer, from CTest's log.
awk '/^[0-9]+\/[0-9]+ Test: /{name=$3} /stat::number_of_executed_units/{print name ": " $2 " executions"}' \
  build-fuzz/Testing/Temporary/LastTest.log
exit "$status"
