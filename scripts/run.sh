#!/usr/bin/env bash
# Installs what building and running need, builds the programs (not the tests)
# in build/ and starts the tray app; without a display it says so and shows the
# current usage on the command line instead. Not being connected yet is a
# normal first run: the command says how to connect.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target programs
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/bin/tallyglass
fi
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): showing the usage with tallyglass-cli instead."
status=0
./build/bin/tallyglass-cli status || status=$?
if [ "$status" -eq 2 ]; then
    exit 0
fi
exit "$status"
