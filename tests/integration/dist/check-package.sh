#!/bin/sh
# Installs the Debian package with dpkg into a scratch root, runs the installed
# command line from there, and removes the package again: its Depends names
# the linked libraries and what is loaded at run time, the programs find their
# resources and helper without any environment variable, and removing the
# package takes every file it installed and leaves the user's settings.
# Usage: check-package.sh PACKAGE_FOLDER
set -eu
deb=$(ls "$1"/tallyglass_*.deb)
root="$TALLYGLASS_TEST_SCRATCH/root"

fail() {
    echo "check-package.sh: $*" >&2
    exit 1
}

depends=$(dpkg-deb -f "$deb" Depends)
# Debian 13 adds t64 to the names of libraries whose ABI changed with 64-bit time.
for needed in libqt6core6 libqt6quick6 libqt6keychain1 libqcoro6core0 libssl3 qml6-module-qtquick-controls qt6-qpa-plugins qt6-wayland libsecret-1-0 libqt6httpserver6; do
    echo "$depends" | grep -Eq "(^|[ ,|])${needed}(t64)?([ ,|(]|\$)" || fail "Depends lacks $needed: $depends"
done
# Only a Depends installs it; a Wayland-only desktop cannot start the app without it.
suggests=$(dpkg-deb -f "$deb" Suggests)
echo "$suggests" | grep -q qt6-wayland && fail "qt6-wayland is only suggested: $suggests"

for path in ./usr/bin/tallyglass ./usr/bin/tallyglass-widgets ./usr/bin/tallyglass-cli \
    ./usr/share/tallyglass/Info.json \
    ./usr/share/tallyglass/Limits.json ./usr/share/tallyglass/autostart/dev.tallyglass.desktop \
    ./usr/share/applications/dev.tallyglass.Tallyglass.desktop \
    ./usr/share/man/man1/tallyglass-cli.1.gz ./usr/share/doc/tallyglass/copyright \
    ./usr/lib/systemd/system/tallyglass-exporter.service \
    ./usr/share/tallyglass/prometheus/tallyglass-rules.yml \
    ./usr/share/tallyglass/grafana/tallyglass-dashboard.json; do
    dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -qx "$path" || fail "the package lacks $path"
done
dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -q '^./usr/lib/[^/]*/tallyglass/widgets/TallyglassWidget\.so$' \
    || fail "the package lacks the widget plug-in"
if dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^\./usr/' | grep -qv '^\./$'; then
    fail "the package installs outside /usr"
fi

mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
# Depends is checked above; the scratch root has none of it installed.
log="$TALLYGLASS_TEST_SCRATCH/dpkg.log"
dpkg --root="$root" --force-depends --force-not-root --force-bad-path -i "$deb" >"$log" 2>&1 \
    || fail "dpkg could not install the package: $(cat "$log")"

# The programs find the private library beside the plug-in by themselves, and
# the widget host, which makes no request, loads neither the keychain nor
# QCoro's network part (its plug-in does, when it is loaded).
for program in "$root"/usr/bin/*; do
    if ldd "$program" | grep -q 'not found'; then
        fail "$(basename "$program") lacks a library: $(ldd "$program" | grep 'not found')"
    fi
done
if ldd "$root/usr/bin/tallyglass-widgets" | grep -Eq 'keychain|QCoro6Network'; then
    fail "tallyglass-widgets links what only requests need: $(ldd "$root/usr/bin/tallyglass-widgets" | grep -E 'keychain|QCoro6Network')"
fi

cli="$root/usr/bin/tallyglass-cli"
"$cli" --version | grep -q '^tallyglass-cli [0-9]' || fail "--version said: $("$cli" --version)"
"$cli" limits | grep -q 'Workers Paid' || fail "limits said: $("$cli" limits 2>&1)"
# Choosing where tokens are kept writes the user's settings.
"$cli" tokens file >/dev/null
settings=$(find "$XDG_CONFIG_HOME/tallyglass" -name '*.json' -type f)
test -n "$settings" || fail "choosing the token file wrote no settings"
before=$(cat $settings)

dpkg --root="$root" --force-not-root --force-bad-path --purge tallyglass >"$log" 2>&1 \
    || fail "dpkg could not remove the package: $(cat "$log")"
left=$(find "$root" -path "$root/var" -prune -o -not -type d -print)
test -z "$left" || fail "removing the package left: $left"
test "$(cat $settings)" = "$before" || fail "removing the package changed the user's settings"
echo "$(basename "$deb") installs, runs and removes cleanly"
