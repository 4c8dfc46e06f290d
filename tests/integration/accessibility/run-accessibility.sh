#!/bin/sh
# Runs the accessibility test in an X server and an accessibility bus of its
# own. Usage (inside a private session bus): run-accessibility.sh SCENES
set -eu
here=$(cd "$(dirname "$0")" && pwd)
scratch=${TMPDIR:-/tmp}
display_file=$(mktemp "$scratch/xvfb-display.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$display_file" &
xvfb=$!
launcher=
cleanup() {
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -f "$display_file"
}
trap cleanup EXIT INT TERM
while [ ! -s "$display_file" ]; do
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
DISPLAY=:$(cat "$display_file")
export DISPLAY
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
# The launcher owns its name once the accessibility bus is up.
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; do
    kill -0 "$launcher" 2>/dev/null || { echo "at-spi-bus-launcher did not start" >&2; exit 1; }
    sleep 0.05
done
/usr/bin/python3 "$here/tst_accessibility.py" "$@"
