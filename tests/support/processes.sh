# What the tests that start a desktop of their own share: every process they start goes into
# `started`, and ends with the test, the newest first, its children with it (a compositor's
# helpers, a speech server's voice); the work folder `work` goes too. Sourced after `work` is
# made.
started=()
finish() {
  local status=$?
  # The newest first: the program before the buses and the compositor it talks to. What they
  # started (the speech server's voice, the compositor's helpers) goes with them.
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    for child in $(ps -o pid= --ppid "${started[i]}" 2>/dev/null); do
      started+=("$child")
    done
    kill "${started[i]}" 2>/dev/null || true
  done
  for pid in "${started[@]}"; do
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT TERM

# Waits until the file holds a line, for at most ten seconds.
first_line() {
  for _ in $(seq 100); do
    if [ -s "$1" ] && head -n 1 "$1" | grep -q .; then
      head -n 1 "$1"
      return 0
    fi
    sleep 0.1
  done
  echo "nothing came in $1" >&2
  return 1
}

# After "&Ende" the program ends by itself within ten seconds, with status 0; otherwise this
# says what it did instead, with what the program wrote, and fails.
#   expect_the_end_after_ende PID ERROR_LOG
expect_the_end_after_ende() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    echo "the program did not end after \"&Ende\"" >&2
    return 1
  fi
  local status=0
  wait "$1" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status" >&2
    cat "$2" >&2
    return 1
  fi
}

# A D-Bus session of the test's own and the AT-SPI bus on it, with its registry, as a desktop
# session starts them for a screen reader; exported for what the test starts next.
start_accessibility_buses() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" &
  started+=($!)
  DBUS_SESSION_BUS_ADDRESS=$(first_line "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
  unset AT_SPI_BUS_ADDRESS

  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  started+=($!)
  # The registry answers on the AT-SPI bus; started by hand it needs no activation there.
  for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1; then
      break
    fi
    sleep 0.1
  done
  /usr/libexec/at-spi2-registryd &
  started+=($!)
}
