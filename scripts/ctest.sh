#!/usr/bin/env bash
# Runs every test of a build folder the way CI does.
# usage: bash scripts/ctest.sh BUILD_DIR [more ctest options...]
set -euo pipefail
build=${1:?usage: ctest.sh BUILD_DIR [ctest options...]}
shift
exec ctest --test-dir "$build" --output-on-failure --timeout 300 -j 2 "$@"
