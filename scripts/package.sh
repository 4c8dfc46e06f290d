#!/usr/bin/env bash
# Installs what building the package needs, builds the programs for release in
# build-pkg/ (installed under /usr) and makes the Debian package
# build-pkg/package/tallyglass_<version>_<arch>.deb. Prints its path.
# TALLYGLASS_PACKAGE_BUILD_TYPE chooses another CMake build type (the test
# run, which only installs and runs the package, builds it unoptimized).
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --package
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE="${TALLYGLASS_PACKAGE_BUILD_TYPE:-Release}" \
    -DTALLYGLASS_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-pkg
rm -rf build-pkg/package
cpack --config build-pkg/CPackConfig.cmake -B build-pkg/package >/dev/null
ls "$PWD"/build-pkg/package/tallyglass_*.deb
