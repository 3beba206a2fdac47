#!/usr/bin/env bash
# The real program on the accessibility bus, as a screen reader meets it: a private X server,
# a private D-Bus session and its AT-SPI bus, the program with accessibility on, and
# bus_tree.py reading its tree and listening to it. Every process started here ends with it.
# With orca, the real screen reader runs there too, with a home of its own, speaking through
# speech-dispatcher and espeak-ng into a sound output that plays nothing, and
# orca_session.py drives the program by keys and reads in the speech server's log what Orca
# said.
#   bus_test.sh PROGRAM [check|dump|orca]
# ZR_TEST_DISPLAY=NN runs the X server on display :NN alone, for a machine where each user
# has a display of their own; ZR_KEEP_SPEECH_LOG=FILE keeps the speech server's log there.
set -euo pipefail

program=$1
mode=${2:-check}
here=$(cd "$(dirname "$0")" && pwd)

for needed in Xvfb dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
  if ! command -v "$needed" >/dev/null; then
    echo "SKIP: $needed is not installed (scripts/install-dependencies)" >&2
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: python3-pyatspi is not installed (scripts/install-dependencies)" >&2
  exit 77
fi
if [ "$mode" = orca ]; then
  for needed in orca speech-dispatcher espeak-ng xdotool /usr/lib/speech-dispatcher-modules/sd_espeak-ng; do
    if ! command -v "$needed" >/dev/null; then
      echo "SKIP: $needed is not installed (scripts/install-dependencies)" >&2
      exit 77
    fi
  done
fi

work=$(mktemp -d)
. "$here/../support/processes.sh"

# Whether the X server of display number $1 lets a client in, asked the way libxcb asks: its
# abstract socket first, then the one in the file system.
x_answers() {
  /usr/bin/python3 - "$1" <<'PY'
import socket, struct, sys
path = "/tmp/.X11-unix/X" + sys.argv[1]
for address in ("\0" + path, path):
    try:
        with socket.socket(socket.AF_UNIX) as connection:
            connection.settimeout(5)
            connection.connect(address)
            connection.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
            sys.exit(0 if connection.recv(8)[:1] == b"\x01" else 1)
    except OSError:
        continue
sys.exit(1)
PY
}

# A display number that another server is just giving up, or one that a server of elsewhere
# holds, takes no client: then another server on a number of its own. No server here resets
# when its last client leaves: it would turn away the next one for a moment, the program after
# the probe.
for attempt in 1 2 3 4 5; do
  if [ -n "${ZR_TEST_DISPLAY:-}" ]; then
    [ "$attempt" -gt 1 ] && { echo "display :$ZR_TEST_DISPLAY takes no client" >&2; exit 1; }
    echo "$ZR_TEST_DISPLAY" >"$work/display"
    Xvfb ":$ZR_TEST_DISPLAY" -noreset -screen 0 1280x1024x24 -nolisten tcp 2>"$work/xvfb.log" &
  elif [ "$attempt" -eq 1 ]; then
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
      2>"$work/xvfb.log" &
  else
    echo "$((RANDOM % 400 + 100))" >"$work/display"
    Xvfb ":$(cat "$work/display")" -noreset -screen 0 1280x1024x24 -nolisten tcp 2>"$work/xvfb.log" &
  fi
  started+=($!)
  number=$(first_line "$work/display")
  for _ in $(seq 20); do
    # A server that found its number taken answers for the one that holds it, not for itself.
    grep -q "already running" "$work/xvfb.log" && break
    x_answers "$number" && break 2
    sleep 0.1
  done
  kill "${started[-1]}" 2>/dev/null || true
  wait "${started[-1]}" 2>/dev/null || true
  unset 'started[-1]'
  : >"$work/display"
done
export DISPLAY=":$number"

start_accessibility_buses

if [ "$mode" = orca ]; then
  # A home of the reader's own: its settings as they come (speech on), the speech server's
  # socket and configuration, and a sound output that plays nothing.
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
  export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$work/speech"
  chmod 700 "$XDG_RUNTIME_DIR"
  echo "default_driver=null" >"$HOME/.libao"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 5
LogDir "$work/speech"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "de"
Timeout 0
CONF
  speech-dispatcher --run-single --timeout 0 >"$work/speech/server.log" 2>&1 &
  started+=($!)
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
  done
  # Orca gives way to any other Orca of the user, which it looks for with pgrep; this one
  # looks only among the processes this script started.
  mkdir -p "$work/bin"
  printf '#!/bin/sh\nexec /usr/bin/pgrep -P %s "$@"\n' "$$" >"$work/bin/pgrep"
  chmod +x "$work/bin/pgrep"
  PATH="$work/bin:$PATH" orca --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
  started+=($!)
  # Up once it has said so.
  for _ in $(seq 200); do
    grep -aq "New buf is now" "$work/speech/speech-dispatcher.log" 2>/dev/null && break
    sleep 0.1
  done
  # The reader turns the program's accessibility on, as on a learner's desktop.
  export QT_QPA_PLATFORM=xcb
else
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
fi
"$program" 2>"$work/program.log" &
program_pid=$!
started+=("$program_pid")

status=0
if [ "$mode" = orca ]; then
  timeout 300 /usr/bin/python3 "$here/orca_session.py" "$program_pid" \
    "$work/speech/speech-dispatcher.log" || status=$?
  cp "$work/speech/speech-dispatcher.log" "${ZR_KEEP_SPEECH_LOG:-/dev/null}" 2>/dev/null || true
else
  timeout 90 /usr/bin/python3 "$here/bus_tree.py" "$mode" "$program_pid" || status=$?
fi
if [ "$status" -ne 0 ]; then
  echo "--- the program's error output:" >&2
  cat "$work/program.log" >&2
  if [ "$mode" = orca ]; then
    echo "--- Orca's own output:" >&2
    tail -n 40 "$work/orca.out" >&2
    cp "$work/orca.log" "${ZR_KEEP_ORCA_LOG:-/dev/null}" 2>/dev/null || true
  fi
  exit "$status"
fi

# The tree pressed "&Ende": the program ends by itself, with status 0.
expect_the_end_after_ende "$program_pid" "$work/program.log" || exit 1
