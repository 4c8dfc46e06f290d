#!/bin/sh
# Installs every Debian 12 package needed to build, run and test Tallyglass.
# Safe to run again: apt-get skips what is already installed.
set -eu

packages="
  ca-certificates
  g++
  cmake
  ninja-build
  pkg-config
  clang-format
  qt6-base-dev
  qt6-base-dev-tools
  qt6-declarative-dev
  qt6-declarative-dev-tools
  qt6-httpserver-dev
  qt6-websockets-dev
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
  qml6-module-qttest
  qt6-qpa-plugins
  qtkeychain-qt6-dev
  qcoro-qt6-dev
  libqcoro6core0
  libqcoro6network0
  libqcoro6dbus0
  dbus
  dbus-bin
  dbus-daemon
  gnome-keyring
  libsecret-1-0
  libsecret-tools
  tzdata
  xvfb
  xauth
  xdg-utils
  fonts-dejavu-core
"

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
