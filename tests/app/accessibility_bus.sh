#!/usr/bin/env bash
# Runs a command where a screen reader would meet it: on an X server, with the AT-SPI
# accessibility bus up and Qt's bridge to it switched on, so accessibility events reach the
# program's own handlers. Run it inside dbus-run-session and xvfb-run, as tst_access_bus does.
set -u
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null' EXIT
# The bridge looks for the bus when the program starts: wait until the bus has its name.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
