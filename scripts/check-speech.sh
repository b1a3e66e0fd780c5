#!/usr/bin/env bash
# What a blind pupil hears: runs the program with the Orca screen reader and checks what Orca says.
#   bash scripts/check-speech.sh [path/to/zerbo [lesson]]      (default: build/zerbo)
# In a D-Bus session of its own, on an X server of its own (Xvfb with openbox), with the AT-SPI bus
# and Orca, the lesson is typed as a user types it: "Èn hændelse", 3 dice, pip sum 10, OK; then
# "Tjek kast" and the throw 1 3 6. Orca's debug log records every "SPEECH OUTPUT" whether or not a
# sound device is there; the check passes when Orca spoke the probability 27/216 and "136: Ja".
# Another lesson, a bash file of steps with the functions keys, type_slowly and await below, is run
# instead of that one when it is given: a way to listen to any part of the program.
# Exits 0 when it passed, 1 when Orca did not say them (its speech is printed), and 77 when a tool
# it needs is missing (scripts/install-deps.sh --test installs them all).
set -euo pipefail

program="$(realpath "${1:-build/zerbo}")"
lesson="${2:+$(realpath "$2")}"

if [ -z "${ZERBO_SPEECH_SESSION:-}" ]; then
  for tool in Xvfb openbox dbus-run-session orca speech-dispatcher xdotool /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
      echo "check-speech: $tool is missing; skipped" >&2
      exit 77
    fi
  done
  if [ ! -x "$program" ]; then
    echo "check-speech: no program at $program" >&2
    exit 1
  fi
  # Orca runs once for a user, and this check ends no Orca it did not start.
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "check-speech: another Orca is running for this user; skipped" >&2
    exit 77
  fi
  export ZERBO_SPEECH_SESSION=1
  # In a session of its own, so that whatever the D-Bus session started (the accessibility
  # registry, dconf) is ended with it, and with its output in a file: a daemon left behind then
  # holds no pipe of the caller's open, which kept a test runner waiting after the check was done.
  out="$(mktemp)"
  set +e
  setsid dbus-run-session -- bash "$0" "$program" $lesson >"$out" 2>&1 &
  leader=$!
  wait "$leader"
  status=$?
  kill -TERM -- "-$leader" 2>/dev/null
  sleep 0.5
  kill -KILL -- "-$leader" 2>/dev/null
  cat "$out"
  rm -f "$out"
  exit "$status"
fi

work="$(mktemp -d)"
pids=()
told=""
stop() {
  local status=$?
  # A check that ended early says what Orca had said by then, the windows there were and what the
  # program and Orca wrote, so that a failure on another machine can be read from its output.
  if [ "$status" -ne 0 ] && [ -z "$told" ]; then
    echo "Orca had said:"
    spoken | sed 's/^/  /'
    echo "Windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    echo "Active window: $(xdotool getactivewindow getwindowname 2>/dev/null)"
    echo "Still running: $(for pid in "${pids[@]}"; do ps -o comm= -p "$pid"; done | tr '\n' ' ')"
    for file in xvfb.log openbox.log zerbo.log orca.log; do
      [ -s "$work/$file" ] && { echo "$file:"; tail -n 20 "$work/$file" | sed 's/^/  /'; }
    done
  fi
  # Only what this script started, the program and Orca first.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  # A few seconds to end as asked (Orca may be in the middle of speaking), then ended for good.
  for ((tick = 0; tick < 50; tick++)); do
    alive=""
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ -z "$alive" ] && break
    sleep 0.1
  done
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "${ZERBO_SPEECH_KEEP:-}" ]; then echo "check-speech: kept $work"; else rm -rf "$work"; fi
}
trap stop EXIT

# A home of its own: Orca's settings and every cache stay in the work folder.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Orca in English whatever the desktop speaks, so that its own words (" push button", " frame") are
# the ones the checks wait for; the program's texts are Danish in any locale.
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LANGUAGE
unset QT_ACCESSIBILITY_DISABLED

log="$work/orca.debug"
spoken() { grep -a "SPEECH OUTPUT:" "$log" 2>/dev/null | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/'[ ]*{.*$//"; }
# Waits until Orca has said something that matches pattern (grep -E), at most seconds.
await() {
  local pattern="$1" seconds="$2"
  for ((tick = 0; tick < seconds * 10; tick++)); do
    spoken | grep -Eq -- "$pattern" && return 0
    sleep 0.1
  done
  echo "check-speech: Orca did not say /$pattern/ within $seconds s" >&2
  return 1
}
keys() { xdotool key --delay 120 "$@"; }
type_slowly() { xdotool type --delay 150 "$1"; }

# An X server on a display number it chooses itself (or ZERBO_SPEECH_DISPLAY), and openbox on it.
# -noreset: an X server resets when its last client leaves, and refuses connections meanwhile; the
# AT-SPI bus launcher, quicker to start than openbox, came and went first, and openbox then could
# not open the display, so that no window was ever activated and Orca spoke none.
if [ -n "${ZERBO_SPEECH_DISPLAY:-}" ]; then
  echo "$ZERBO_SPEECH_DISPLAY" >"$work/display"
  Xvfb ":$ZERBO_SPEECH_DISPLAY" -noreset -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
else
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
fi
pids+=($!)
number=""
for ((tick = 0; tick < 100; tick++)); do
  number="$(head -n 1 "$work/display" 2>/dev/null || true)"
  [ -n "$number" ] && [ "$(wc -l <"$work/display")" -ge 1 ] && break
  sleep 0.1
done
if [ -z "$number" ]; then
  echo "check-speech: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$number"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

# Speech Dispatcher with eSpeak NG as on a pupil's machine, its sound going to libao's null device,
# so a machine without a sound card speaks all the same.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
echo 'AudioOutputMethod "libao"' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'default_driver=null' >"$HOME/.libao"
speech-dispatcher --run-single --communication-method unix_socket --socket-path default --timeout 0 \
  >"$work/speechd.log" 2>&1 &
pids+=($!)
for ((tick = 0; tick < 100; tick++)); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
  sleep 0.1
done

# Orca writes its log through a buffer of a few thousand characters; line by line, what it says can
# be waited for as it says it.
mkdir -p "$work/python"
cat >"$work/python/sitecustomize.py" <<'PYTHON'
import builtins
import os

_open = builtins.open
_log = os.environ["ZERBO_ORCA_LOG"]


def _open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == _log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_line_buffered
PYTHON
ZERBO_ORCA_LOG="$log" PYTHONPATH="$work/python" orca --debug-file="$log" >"$work/orca.log" 2>&1 &
pids+=($!)
await "Screen reader on" 30

"$program" >"$work/zerbo.log" 2>&1 &
pids+=($!)
# Orca speaks a window when it becomes the active one. Under load the window can be mapped before
# openbox manages windows, and then nobody activates it: the script activates it itself, as a user
# who clicks it, until Orca has spoken it.
window="$(timeout 60 xdotool search --sync --onlyvisible --name 'Zerbo;' | head -n 1)"
spoke=""
for attempt in 1 2 3; do
  xdotool windowactivate "$window" 2>/dev/null || true
  if await "^Zerbo; Version [0-9]+ frame" 10 2>/dev/null; then
    spoke=1
    break
  fi
done
[ -n "$spoke" ] || await "^Zerbo; Version [0-9]+ frame" 1
sleep 3.5  # the splash: the event commands are disabled for three seconds

result=1
if [ -n "$lesson" ]; then
  # shellcheck source=/dev/null
  if source "$lesson"; then result=0; fi
elif keys alt+n && await "hændelse dialog" 10 &&
  type_slowly 3 && keys Tab Tab && await "^Øjentalsum" 10 && type_slowly 10 && keys Return &&
  await "27/216" 15 &&
  keys Tab Tab Tab Tab Tab && await "^Tjek kast push button" 10 && keys space &&
  await "^Kastetjekker dialog" 10 && sleep 0.5 && type_slowly 136 && await "136: Ja" 10; then
  result=0
fi

told=1
echo "Orca said:"
spoken | grep -av "^Screen reader" | sed 's/^/  /'
if [ -n "$lesson" ]; then
  echo "check-speech: lesson $lesson $([ "$result" -eq 0 ] && echo done || echo FAILED)"
elif [ "$result" -eq 0 ]; then
  echo "check-speech: passed, Orca spoke the probability 27/216 and \"136: Ja\""
else
  echo "check-speech: FAILED"
fi
exit "$result"
