#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything in build-test/
# with AddressSanitizer and UndefinedBehaviorSanitizer, makes the Debian package
# in build-pkg/ (scripts/package.sh), and runs every test, the package's
# install-run-remove check among them.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --test
# The package is checked for what it installs, not for speed: build it
# without optimization.
TALLYGLASS_PACKAGE_BUILD_TYPE=None bash scripts/package.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYGLASS_SANITIZE=ON \
    -DTALLYGLASS_PACKAGE_DIR="$PWD/build-pkg/package"
cmake --build build-test
bash scripts/ctest.sh build-test
