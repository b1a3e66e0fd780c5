#!/usr/bin/env bash
# Runs the tests of a built folder again and again, on every core and on two, under the C, C.UTF-8
# and Danish locales, to find tests that pass only by luck of timing or language:
#   bash scripts/stress-tests.sh [folder] [rounds] [ctest arguments ...]
# (build and 5 rounds by default; ctest arguments such as -R Monkey choose the tests). It makes the
# Danish locale when it is missing (the locales package, as root) and prints one line per run and a
# count of the failed runs at the end; the exit status is 1 when any run failed.
set -uo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build}"
rounds="${2:-5}"
shift $(($# > 2 ? 2 : $#))

if ! locale -a 2>/dev/null | grep -qi '^da_DK\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q 'install ok installed'; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends locales
  fi
  $sudo sed -i 's/^# *da_DK.UTF-8 UTF-8/da_DK.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^da_DK.UTF-8 UTF-8' /etc/locale.gen || echo 'da_DK.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi

failed=0
runs=0
for cores in all two; do
  for lang in C C.UTF-8 da_DK.UTF-8; do
    for round in $(seq "$rounds"); do
      if [ "$cores" = all ]; then
        pin=()
        jobs="$(nproc)"
      else
        pin=(taskset -c 0,1)
        jobs=2
      fi
      log="$(mktemp)"
      start=$(date +%s)
      if LANG="$lang" LC_ALL="$lang" "${pin[@]}" ctest --test-dir "$folder" -j "$jobs" --output-on-failure "$@" >"$log" 2>&1; then
        result=passed
      else
        result="FAILED: $(grep -E '^\s+[0-9]+ - ' "$log" | sed 's/^ *//' | tr '\n' ' ')"
        failed=$((failed + 1))
        cp "$log" "$folder/stress-failure-$cores-$lang-$round.log"
      fi
      runs=$((runs + 1))
      echo "$cores cores, $lang, round $round: $result ($(($(date +%s) - start)) s)"
      rm -f "$log"
    done
  done
done
echo "$failed of $runs runs failed"
[ "$failed" -eq 0 ]
