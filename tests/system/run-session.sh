#!/usr/bin/env bash
# Runs a command in a desktop session of its own, as a screen-reader user's desktop has it:
# an X server (Xvfb) with a window manager (openbox: real focus and active windows), a private
# D-Bus session bus, and the accessibility bus with its registry, Qt's accessibility switched
# on. Everything started here ends with it, whatever way the command ends.
#
#   tests/system/run-session.sh COMMAND [ARG...]
#
# Sessions are private, so several can run side by side: Xvfb picks a free display itself.
# A failed command shows the servers' logs; TANDEMIX_OPENBOX_DEBUG=--debug-focus adds the
# window manager's account of every focus change to them.
set -euo pipefail

if [ -z "${TANDEMIX_SESSION_BUS:-}" ]; then
  export TANDEMIX_SESSION_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi

work="$(mktemp -d /tmp/tandemix-session.XXXXXX)"
pids=()
command_pid=""
cleanup() {
  local status=$?
  # A failed run shows what the servers said.
  if [ "$status" -ne 0 ]; then
    for log in "$work"/*.log; do
      [ -s "$log" ] && { echo "== $(basename "$log")"; cat "$log"; } >&2
    done
  fi
  # Last started first: the command's whole process group, then the servers it talked to.
  [ -z "$command_pid" ] || kill -- -"$command_pid" 2>/dev/null || true
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# Waits up to $2 seconds for the command in $1 to succeed.
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    if ((SECONDS >= deadline)); then
      echo "run-session: timed out waiting for: $1" >&2
      return 1
    fi
    sleep 0.1
  done
}

# Settings, sockets and caches of this session stay in its own folder.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# Xvfb writes the display number it chose once it accepts clients. -noreset: an X server
# starts afresh whenever its last client leaves, and the bus launcher's short visit to the
# root window would otherwise throw out a window manager that connects at that moment.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -auth /dev/null 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for '[ -s "$work/display" ] || ! kill -0 ${pids[0]} 2>/dev/null' 30
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

openbox --sm-disable ${TANDEMIX_OPENBOX_DEBUG:-} >"$work/openbox.log" 2>&1 &
pids+=($!)

# The accessibility bus, at once rather than on a toolkit's first question; the registry is
# started on it when the first client asks.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
# Waiting for its name, not asking the bus for it: a question would start a second launcher.
wait_for 'dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"' 30

export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# Nothing of the desktop this was started from: its accessibility bus, session manager or
# Wayland display would draw the programs out of this session.
unset AT_SPI_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY

# The command runs in a process group of its own, so whatever it starts (the program under
# test, Orca) ends with the session even if the command itself dies first.
set -m
"$@" &
command_pid=$!
set +m
set +e
wait "$command_pid"
status=$?
set -e
exit "$status"
