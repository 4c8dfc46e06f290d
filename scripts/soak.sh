#!/usr/bin/env bash
# Runs the whole suite of a build folder again and again, as CI runs it but
# without retrying a failed test, beside CPU-bound busy loops, and stops at
# the first run with a failure: it names the failed tests and prints their
# output. A suite that passes here holds under load without retries.
# usage: bash scripts/soak.sh [-n RUNS] [-k BUSY_LOOPS] [BUILD_DIR] [-- ctest options...]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10
busy=2
build=build-test
while [ $# -gt 0 ]; do
    case $1 in
    -n) runs=${2:?-n takes a number of runs}; shift 2 ;;
    -k) busy=${2:?-k takes a number of busy loops}; shift 2 ;;
    --) shift; break ;;
    -*) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
    *) build=$1; shift ;;
    esac
done
case $runs$busy in *[!0-9]*) echo "soak.sh: -n and -k take whole numbers" >&2; exit 2 ;; esac
[ -f "$build/CTestTestfile.cmake" ] || { echo "soak.sh: no tests in $build (build it first)" >&2; exit 2; }

logs=$(mktemp -d "${TMPDIR:-/tmp}/tallyglass-soak.XXXXXX")
loops=()
suite=
stop() {
    for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
    # The run's process group: ctest and the tests it started.
    if [ -n "$suite" ]; then kill -- "-$suite" 2>/dev/null || true; fi
}
trap stop EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$busy"); do
    sh -c 'while :; do :; done' &
    loops+=("$!")
done

echo "soak: $runs runs of $build beside $busy busy loops; logs in $logs"
for run in $(seq "$runs"); do
    log=$logs/run-$run.log
    started=$(date +%s)
    # In the background and in a process group of its own, so that an
    # interrupt stops the run and its tests at once.
    setsid bash scripts/ctest.sh "$build" "$@" >"$log" 2>&1 &
    suite=$!
    if wait "$suite"; then
        suite=
        echo "soak: run $run/$runs passed in $(($(date +%s) - started)) s ($(uptime | sed 's/.*load average: //'))"
        continue
    fi
    suite=
    echo "soak: run $run/$runs FAILED after $(($(date +%s) - started)) s; the failed tests:"
    sed -n '/^The following tests FAILED:/,/^Errors while running/{/^\t/p}' "$log"
    echo "soak: their output:"
    # --output-on-failure prints a failed test's output right after its
    # status line, up to the next status or start line or the summary.
    awk '/^ *[0-9]+\/[0-9]+ Test +#/ { show = /\*\*\*/ }
         /^ +Start +[0-9]+: / || /tests passed, .* tests failed/ { show = 0 }
         show' "$log"
    echo "soak: the run's whole output: $log"
    exit 1
done
echo "soak: all $runs runs passed"
rm -rf "$logs"
