#!/bin/sh
# Installs the Debian 12 packages Tallyglass needs. Safe to run again:
# apt-get skips what is already installed.
#
#   install-deps.sh            what building and running the programs need
#   install-deps.sh --package  that, and what making the Debian package needs
#   install-deps.sh --test     all of the above, and what the tests and benchmarks need
set -eu

# Building and running the programs.
packages="
  ca-certificates
  g++
  cmake
  ninja-build
  pkg-config
  libssl-dev
  qt6-base-dev
  libxcb1-dev
  qt6-base-dev-tools
  qt6-declarative-dev
  qt6-declarative-dev-tools
  qt6-svg-dev
  qt6-tools-dev
  libqt6svg6
  qml6-module-qtqml
  qml6-module-qtqml-workerscript
  qml6-module-qtquick
  qml6-module-qtquick-controls
  qml6-module-qtquick-layouts
  qml6-module-qtquick-templates
  qml6-module-qtquick-window
  qml6-module-qtquick-shapes
  qt6-qpa-plugins
  qtkeychain-qt6-dev
  qcoro-qt6-dev
  libqcoro6core0
  libqcoro6network0
  libqcoro6dbus0
  libsecret-1-0
  dbus
  dbus-bin
  dbus-daemon
  xvfb
  xauth
  xdg-utils
  fonts-dejavu-core
"

# Making the Debian package: dpkg-shlibdeps and what it calls.
package_packages="
  dpkg-dev
  file
"

# The tests: a real keyring daemon and its command-line client, time zones,
# QML tests, formatting, the desktop files' validators, the shells whose
# completions are installed, openssl for the TLS test's certificates, and a
# headless Wayland compositor (sway) with Qt's Wayland platform and X's
# event viewer (xev) for the tray's tests and benchmark.
test_packages="
  desktop-file-utils
  appstream
  zsh
  fish
  gnome-keyring
  libsecret-tools
  openssl
  tzdata
  qml6-module-qttest
  qt6-httpserver-dev
  qt6-websockets-dev
  clang-format
  clang
  libclang-rt-14-dev
  sway
  qt6-wayland
  x11-utils
"

case "${1:-}" in
--package) packages="$packages $package_packages" ;;
--test) packages="$packages $package_packages $test_packages" ;;
"") ;;
*)
    echo "usage: install-deps.sh [--package | --test]" >&2
    exit 64
    ;;
esac

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps.sh: run as root (or through sudo)" >&2
    exit 1
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    # shellcheck disable=SC2086
    apt-get install -y --no-install-recommends $missing
fi
