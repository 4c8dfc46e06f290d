#!/usr/bin/env bash
# Installs what the build needs, builds Tallyglass and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
./build/bin/tallyglass-cli limits
