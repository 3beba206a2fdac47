#!/usr/bin/env bash
# The real program on a real Wayland desktop: weston with its headless backend and its desktop
# shell, in a runtime folder of the test's own, and no X display at all. weston takes no input
# from outside, so the program is driven as a screen reader drives it, over a private D-Bus
# session and AT-SPI bus: the count prompt answered, a sort begun, "&Ende" pressed. The
# program must end with status 0 and say nothing. Then, started again, it loses weston: one
# line of its own and status 1. Every process started here ends with it.
#   wayland_test.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

for needed in weston dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
  if ! command -v "$needed" >/dev/null; then
    echo "SKIP: $needed is not installed (scripts/install-dependencies)" >&2
    exit 77
  fi
done
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed" >&2
  exit 77
fi
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: python3-pyatspi is not installed (scripts/install-dependencies)" >&2
  exit 77
fi

work=$(mktemp -d)
. "$here/../support/processes.sh"

unset DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

weston --backend=headless-backend.so --socket=wayland-zr --idle-time=0 --width=1280 \
  --height=1024 >"$work/weston.log" 2>&1 &
started+=($!)
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/wayland-zr" ] && break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/wayland-zr" ]; then
  echo "weston did not come up:" >&2
  cat "$work/weston.log" >&2
  exit 1
fi
# As a Wayland desktop's session says it: the program and Qt find the compositor themselves.
export WAYLAND_DISPLAY=wayland-zr XDG_SESSION_TYPE=wayland

start_accessibility_buses

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# Qt's Wayland platform keeps blocks of libwayland-client to the exit, and unloads itself before
# a leak check could name it: a leak check here would only report the libraries.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi
"$program" 2>"$work/program.log" &
program_pid=$!
started+=("$program_pid")

status=0
timeout 90 /usr/bin/python3 "$here/wayland_drive.py" sort "$program_pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the program's error output:" >&2
  cat "$work/program.log" >&2
  exit "$status"
fi

# "&Ende" was pressed: the program ends by itself.
expect_the_end_after_ende "$program_pid" "$work/program.log" || exit 1
if [ -s "$work/program.log" ]; then
  echo "the program wrote to stderr:" >&2
  cat "$work/program.log" >&2
  exit 1
fi

# The compositor goes while the program shows its prompt.
"$program" 2>"$work/lost.log" &
program_pid=$!
started+=("$program_pid")
timeout 60 /usr/bin/python3 "$here/wayland_drive.py" up "$program_pid"
kill "${started[0]}"
program_status=0
timeout 10 tail --pid="$program_pid" -f /dev/null || {
  echo "the program lives on without its compositor" >&2
  exit 1
}
wait "$program_pid" || program_status=$?
expected="zahlenreigen: the connection to the display is lost, so the program ends."
if [ "$program_status" -ne 1 ] || [ "$(cat "$work/lost.log")" != "$expected" ]; then
  echo "without its compositor the program ended with status $program_status and wrote:" >&2
  cat "$work/lost.log" >&2
  exit 1
fi
echo "ok: on weston the prompt was answered, a sort ran and \"&Ende\" ended the program;"
echo "ok: when weston went, the program ended with its one line and status 1"
