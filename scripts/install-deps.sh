#!/bin/sh
# Installs the packages Tallyglass needs on Debian 12 (bookworm) or Debian 13
# (trixie), read from /etc/os-release. Safe to run again: apt-get skips what is
# already installed.
#
#   install-deps.sh            what building and running the programs need
#   install-deps.sh --package  that, and what making the Debian package needs
#   install-deps.sh --test     all of the above, and what the tests and benchmarks need
#
# A package named alike on both releases goes, one a line, into the section's
# list below; one whose name differs goes into that section's list for each
# release further down.
set -eu

# Building and running the programs, on X11 and on Wayland-only desktops
# (qt6-wayland: Qt's Wayland platform plug-in).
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
  qt6-l10n-tools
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
  qt6-wayland
  qtkeychain-qt6-dev
  qt6-httpserver-dev
  libqt6httpserver6
  qcoro-qt6-dev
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
# QML tests, clang-format (a test checks the layout), the desktop files'
# validators, the shells whose completions are installed, openssl for the TLS
# test's certificates, clang with its sanitizer and fuzzer runtime for the
# fuzz targets, and the desktops the tray app is tried on: X11's window tools,
# and a Wayland session of sway, waybar's tray, dunst and the tools to type
# into it and take its picture (libwayland-dev builds the tests' own pointer
# that clicks in it; without the desktop's interface settings waybar, as GTK
# does then, draws a 32 px pointer that reaches below the bar), and GNOME
# Shell with its AppIndicator extension (gjs runs the shell's notification
# service); the accessibility bus and its Python client, which read the views
# as a screen reader does; Prometheus, which the exporter's tests run and whose
# promtool checks its series and rules, and systemd-analyze for its unit; a
# CJK font for the Japanese and Chinese screenshots.
test_packages="
  desktop-file-utils
  appstream
  zsh
  fish
  gnome-keyring
  libsecret-tools
  openssl
  nghttp2-proxy
  python3-h2
  tzdata
  qml6-module-qttest
  clang-format
  clang
  x11-utils
  sway
  waybar
  dunst
  wtype
  grim
  libwayland-dev
  gsettings-desktop-schemas
  at-spi2-core
  python3-pyatspi
  prometheus
  systemd
  fonts-noto-cjk
  gnome-shell
  mutter
  gnome-shell-extension-appindicator
  gjs
"

case "${1:-}" in
"" | --package | --test) ;;
*)
    echo "usage: install-deps.sh [--package | --test]" >&2
    exit 64
    ;;
esac

release=
if [ -r /etc/os-release ]; then
    # shellcheck disable=SC1091
    release=$(. /etc/os-release && echo "${ID:-}-${VERSION_CODENAME:-}")
fi
case "$release" in
debian-bookworm)
    # QCoro's libraries, and the compiler runtime of clang 14.
    packages="$packages
      libqcoro6core0
      libqcoro6network0
      libqcoro6dbus0
    "
    test_packages="$test_packages
      libclang-rt-14-dev
    "
    ;;
debian-trixie)
    # QCoro's libraries (renamed for 64-bit time), Qt's SVG image plug-in (a
    # package of its own here), LayerShellQt for placing the panel on Wayland
    # (Debian 12 has it for Qt 5 only), and the compiler runtime of clang 19.
    packages="$packages
      libqcoro6core0t64
      libqcoro6network0t64
      libqcoro6dbus0t64
      qt6-svg-plugins
      liblayershellqtinterface-dev
    "
    # KDE Plasma 6 for the test that runs the tray app in it: KWin, the
    # shell with its default desktop, kded (which serves the tray's watcher),
    # the activity manager the shell waits for, and the protocol of KWin's
    # fake input, through which the test's pointer clicks (about 700 MB).
    test_packages="$test_packages
      libclang-rt-19-dev
      kwin-wayland
      plasma-workspace
      plasma-desktop
      kded6
      kactivitymanagerd
      plasma-wayland-protocols
    "
    ;;
*)
    # shellcheck disable=SC1091
    name=$( (. /etc/os-release && echo "${PRETTY_NAME:-}") 2>/dev/null || true)
    echo "install-deps.sh: no package names for ${name:-this system (no /etc/os-release)}, only for Debian 12 (bookworm) and Debian 13 (trixie); README.md says what to install elsewhere" >&2
    exit 1
    ;;
esac

case "${1:-}" in
--package) packages="$packages $package_packages" ;;
--test) packages="$packages $package_packages $test_packages" ;;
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
