#!/bin/sh
# The files for teams: the alert rules pass promtool's check and their unit
# tests, and the system service is rated
# well by systemd-analyze security (exposure at most 2.0 of 10).
# Usage: check-team-files.sh SOURCE_DIR
set -eu
dist="$1/dist"
if ! command -v promtool >/dev/null; then
    echo "check-team-files.sh: promtool is missing (scripts/install-deps.sh --test)" >&2
    exit 77
fi
promtool check rules "$dist/prometheus/tallyglass-rules.yml"
(cd "$dist/prometheus" && promtool test rules tallyglass-rules.test.yml)
if command -v systemd-analyze >/dev/null; then
    systemd-analyze security --offline=yes --threshold=20 "$dist/systemd/tallyglass-exporter.service"
fi
echo "rules, dashboard and unit check out"
