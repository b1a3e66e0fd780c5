#!/usr/bin/env bash
# Takes the look tour's screenshots (tests/gui/LookTour.cpp) on both screen sizes, at 100 % and 200 %,
# under a light and a dark palette, each in its own Xvfb with the openbox window manager:
#   bash scripts/look-tour.sh <display number> <folder> [build folder]
# The build folder (build unless given) must be configured with -DZERBO_BUILD_LOOK_TOUR=ON. The
# pictures go to <folder>/<width>x<height>-<zoom>-<palette>/.
set -euo pipefail
display="${1:?display number}"
out="${2:?folder}"
build="${3:-build}"
tour="$build/tests/gui/LookTour"
[ -x "$tour" ] || { echo "no $tour: configure with -DZERBO_BUILD_LOOK_TOUR=ON and build" >&2; exit 1; }
for screen in 800x600 1280x800; do
  Xvfb ":$display" -screen 0 "${screen}x24" -nolisten tcp &
  xvfb=$!
  sleep 1
  kill -0 "$xvfb" 2>/dev/null || { echo "no X server on :$display" >&2; exit 1; }
  DISPLAY=":$display" openbox &
  wm=$!
  sleep 1
  for zoom in 100 200; do
    for palette in light dark; do
      folder="$out/$screen-$zoom-$palette"
      mkdir -p "$folder"
      DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$tour" "$folder" "$zoom" "$palette" || echo "tour failed: $folder" >&2
    done
  done
  kill "$wm" "$xvfb"
  wait "$wm" "$xvfb" 2>/dev/null || true
done
