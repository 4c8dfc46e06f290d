#!/usr/bin/env bash
# Checks that the README's two commands work on a fresh, minimal Debian
# release, as a new user would run them: makes a root with
# `debootstrap --variant=minbase`, clones this repository's HEAD into it (what
# is not committed is not checked), runs `bash scripts/run.sh` and then
# `bash scripts/test.sh` there as root, with no display and no session bus, and
# prints the last lines and exit status of each. Then the package that
# test.sh made is installed with apt-get into a second fresh root, where
# `tallyglass-cli limits` runs.
#
#   check-release.sh RELEASE     RELEASE: bookworm (Debian 12) or trixie (Debian 13)
#
# A maintainer's tool, run as root on a Debian machine with network access to
# deb.debian.org; it installs debootstrap if missing. It needs a few GB in
# TALLYGLASS_CHECK_DIR (default /var/tmp/tallyglass-check). Full logs go there;
# the roots are removed when every step passed and kept otherwise.
# TALLYGLASS_CHECK_CCACHE=DIR lends the roots' compilers that ccache folder,
# so that a second run after a fix rebuilds only what changed.
set -euo pipefail

usage() {
    echo "usage: check-release.sh bookworm|trixie" >&2
    exit 64
}
[ $# -eq 1 ] || usage
release=$1
case "$release" in
bookworm | trixie) ;;
*) usage ;;
esac
if [ "$(id -u)" -ne 0 ]; then
    echo "check-release.sh: run as root (debootstrap, chroot and mount need it)" >&2
    exit 1
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
mirror=http://deb.debian.org/debian
base=${TALLYGLASS_CHECK_DIR:-/var/tmp/tallyglass-check}
ccache_dir=${TALLYGLASS_CHECK_CCACHE:-}
mkdir -p "$base"
work=$(mktemp -d "$base/$release.XXXXXX")
mounts=()

if ! command -v debootstrap >/dev/null; then
    echo "check-release.sh: installing debootstrap"
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap >/dev/null
fi

unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -R "${mounts[i]}" 2>/dev/null || umount -lR "${mounts[i]}" 2>/dev/null || true
    done
    mounts=()
}
trap unmount_all EXIT
trap 'exit 130' INT TERM

bind() { # bind SOURCE TARGET: mounted until the script ends
    mkdir -p "$2"
    mount --rbind "$1" "$2"
    mount --make-rslave "$2"
    mounts+=("$2")
}

# A fresh minimal root of the release, with what a real machine has besides:
# a host name file, a resolver, the release's updates and security sources,
# and /proc, /sys and /dev.
make_root() {
    local root=$1
    echo "== debootstrap --variant=minbase $release $root"
    debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
        tail -n 5 "$root.debootstrap.log"
        echo "check-release.sh: debootstrap failed (log: $root.debootstrap.log)" >&2
        exit 1
    }
    printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"
    echo "tallyglass-check" >"$root/etc/hostname"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    rm -f "$root/etc/apt/sources.list"
    cat >"$root/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    mount -t proc proc "$root/proc"
    mounts+=("$root/proc")
    mount -t sysfs sysfs "$root/sys"
    mounts+=("$root/sys")
    bind /dev "$root/dev"
}

# Runs a command in the root as root, in a login-like environment without a
# display or a session bus; its output goes to LOG.
in_root() { # in_root ROOT LOG COMMAND
    local root=$1 log=$2 command=$3
    local env=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        LANG=C.UTF-8 TERM=dumb)
    if [ -n "$ccache_dir" ]; then
        # Paths are hashed relative to the clone, so a cache filled by a
        # checkout elsewhere serves the root too.
        env+=(CCACHE_DIR=/var/cache/tallyglass-ccache CCACHE_BASEDIR=/root/tallyglass
            CCACHE_NOHASHDIR=true CMAKE_CXX_COMPILER_LAUNCHER=ccache
            CMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    chroot "$root" /usr/bin/env -i "${env[@]}" /bin/bash -c "$command" >"$log" 2>&1
}

failed=0
step() { # step NAME ROOT COMMAND: prints the last lines, the time and the status
    local name=$1 root=$2 command=$3 status=0 start
    local log="$work/$name.log"
    echo "== $name: $command"
    start=$(date +%s)
    in_root "$root" "$log" "$command" || status=$?
    tail -n 12 "$log" | sed 's/^/   | /'
    echo "== $name: exit status $status after $(($(date +%s) - start)) s (log: $log)"
    [ "$status" -eq 0 ] || failed=1
    return "$status"
}

echo "== checking $(git -C "$repo" rev-parse --short HEAD) on $release in $work"
root="$work/root"
make_root "$root"
git clone -q --no-hardlinks "$repo" "$root/root/tallyglass"
git -C "$root/root/tallyglass" checkout -q "$(git -C "$repo" rev-parse HEAD)"
if [ -n "$ccache_dir" ]; then
    mkdir -p "$ccache_dir"
    bind "$ccache_dir" "$root/var/cache/tallyglass-ccache"
    in_root "$root" "$work/ccache.log" \
        "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ccache"
fi

step run "$root" "cd /root/tallyglass && bash scripts/run.sh" || true
step test "$root" "cd /root/tallyglass && bash scripts/test.sh" || true

deb=$(find "$root/root/tallyglass/build-pkg/package" -name 'tallyglass_*.deb' 2>/dev/null | head -n 1 || true)
if [ -n "$deb" ]; then
    clean="$work/clean"
    make_root "$clean"
    # Where apt's unprivileged downloader can read it.
    cp "$deb" "$clean/tmp/"
    chmod 644 "$clean/tmp/$(basename "$deb")"
    step package "$clean" "cd /tmp && apt-get update >/dev/null && DEBIAN_FRONTEND=noninteractive \
apt-get install -y ./$(basename "$deb") >/dev/null && tallyglass-cli limits" || true
else
    echo "== package: test.sh made no package in build-pkg/package"
    failed=1
fi

unmount_all
if [ "$failed" -eq 0 ]; then
    # Nothing may be mounted below the roots any more before they go.
    if findmnt -rn -o TARGET | grep -q "^$work/"; then
        echo "check-release.sh: something is still mounted below $work; kept" >&2
    else
        rm -rf --one-file-system "$work/root" "$work/clean"
    fi
    echo "== $release: every step passed (logs in $work)"
else
    echo "== $release: a step failed; roots and logs kept in $work"
fi
exit "$failed"
