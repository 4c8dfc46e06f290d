#!/bin/sh
# Runs one fuzz target for a bounded time on a copy of its seed corpus, so the
# source tree is never written. Fails when the target finds a crash, a leak or
# undefined behaviour.
# Usage: run-fuzz.sh TARGET SEED_FOLDER SECONDS [libFuzzer options...]
# (SECONDS 0 with -runs=N runs N inputs however long it takes.)
set -eu
target=$(realpath "$1")
seeds=$(realpath "$2")
seconds="$3"
shift 3
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyglass-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/corpus"
cd "$work"
# Allocation stacks are kept two frames deep: deeper ones run through Qt's
# frames, which the fast unwinder reads as ever new stacks, and storing those
# took half of a long run's time. (Fewer than two frames and LeakSanitizer
# reports no leak at all.) Rerun a finding on the target alone for its whole
# stacks.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:malloc_context_size=2"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 "$@" "$work/corpus" "$seeds" || status=$?
if [ "$status" -ne 0 ]; then
    # Keep what broke the target; the work folder goes away.
    findings="${TMPDIR:-/tmp}/tallyglass-fuzz-findings"
    mkdir -p "$findings"
    cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$findings" 2>/dev/null || true
    echo "run-fuzz.sh: findings kept in $findings" >&2
fi
exit "$status"
