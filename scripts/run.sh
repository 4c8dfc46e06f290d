#!/usr/bin/env bash
# Installs what building and running need, builds the programs (not the tests)
# in build/ and shows the current usage. Not being connected yet is a normal
# first run: the command says how to connect.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target programs
status=0
./build/bin/tallyglass-cli status || status=$?
if [ "$status" -eq 2 ]; then
    exit 0
fi
exit "$status"
