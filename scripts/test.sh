#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything in build-test/
# with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYGLASS_SANITIZE=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure --timeout 300 -j 2
