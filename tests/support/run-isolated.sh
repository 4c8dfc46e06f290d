#!/bin/sh
# Runs one test in a scratch HOME with its own XDG folders.
# Usage: run-isolated.sh [--dbus CONFIG] [--tz ZONE] -- PROGRAM [ARGS...]
# Without --dbus the session bus is disabled, so nothing autolaunches a stray bus.
set -eu

dbus_config=""
zone="Pacific/Kiritimati"
while [ $# -gt 0 ]; do
    case "$1" in
    --dbus) dbus_config="$2"; shift 2 ;;
    --tz) zone="$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
    esac
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tallyglass-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/state" "$scratch/runtime"
chmod 700 "$scratch/runtime"

export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache"
export XDG_STATE_HOME="$scratch/state"
export XDG_RUNTIME_DIR="$scratch/runtime"
export TZ="$zone"
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=offscreen
export TALLYGLASS_TEST_SCRATCH="$scratch"
unset DISPLAY WAYLAND_DISPLAY DBUS_SYSTEM_BUS_ADDRESS TALLYGLASS_RESOURCE_DIR LANGUAGE
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"

status=0
if [ -n "$dbus_config" ]; then
    dbus-run-session --config-file="$dbus_config" -- "$@" || status=$?
else
    DBUS_SESSION_BUS_ADDRESS="disabled:" "$@" || status=$?
fi
exit $status
