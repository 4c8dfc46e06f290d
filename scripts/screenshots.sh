#!/usr/bin/env bash
# Renders the tray panel in each state, the settings and welcome windows,
# the tray icons, the desktop widget in its sizes and states and the widget
# host's Add Widget gallery to PNG files,
# offscreen, against the local fake Cloudflare server and a notification
# server on a private session bus, the panel, windows and widgets again in
# the dark palette a portal of its own asks for, the panel in German and
# Japanese some weeks into a paid cycle (panel-paid-cycle-de.png,
# panel-paid-cycle-ja.png; Japanese needs a CJK font, fonts-noto-cjk); and,
# where sway and grim are installed, the panel opened from waybar's tray on a
# headless sway (panel-sway.png); where GNOME Shell and its AppIndicator
# extension are, the right end of its top bar with the icon and its label, on
# a headless shell (gnome-top-bar.png).
# Usage: scripts/screenshots.sh [OUTPUT_FOLDER]   (default docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/screenshots}")
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja
fi
cmake --build build --target tallyglass-screenshots tallyglass-widget-screenshots \
    tallyglass-gallery-screenshot
mkdir -p "$out"
# A large screen and a small one (1280×800 at scale 2) for the panel.
tests/support/run-isolated.sh --dbus tests/support/dbus-session.conf -- build/bin/tallyglass-screenshots \
    -platform offscreen:configfile="$PWD/tests/support/screens.json" "$out"
for language in de ja; do
    scratch=$(mktemp -d)
    tests/support/run-isolated.sh --dbus tests/support/dbus-session.conf -- build/bin/tallyglass-screenshots \
        -platform offscreen:configfile="$PWD/tests/support/screens.json" --language "$language" "$scratch" >/dev/null
    cp "$scratch/panel-paid-cycle.png" "$out/panel-paid-cycle-$language.png"
    rm -rf "$scratch"
    echo "$out/panel-paid-cycle-$language.png"
done
tests/support/run-isolated.sh --dbus tests/support/dbus-session.conf -- build/bin/tallyglass-widget-screenshots "$out"
tests/support/run-isolated.sh -- build/bin/tallyglass-gallery-screenshot "$out"

if command -v sway >/dev/null && command -v grim >/dev/null; then
    cmake --build build --target tst_swaysession
    TALLYGLASS_SCREENSHOT_DIR="$out" tests/support/run-isolated.sh \
        --dbus tests/support/dbus-session.conf -- build/bin/tst_swaysession >/dev/null
    echo "$out/panel-sway.png"
fi

if command -v gnome-shell >/dev/null && ls /usr/share/gnome-shell/extensions/*appindicator* >/dev/null 2>&1; then
    cmake --build build --target tst_gnomesession
    TALLYGLASS_SCREENSHOT_DIR="$out" tests/support/run-isolated.sh -- build/bin/tst_gnomesession >/dev/null
    echo "$out/gnome-top-bar.png"
fi
