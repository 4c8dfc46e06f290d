#!/bin/sh
# Installs the build into a scratch prefix and runs the installed command line
# without TALLYGLASS_RESOURCE_DIR: it must find its resources by itself.
# Usage: install-test.sh BUILD_DIR
set -eu
prefix="$TALLYGLASS_TEST_SCRATCH/prefix"
cmake --install "$1" --prefix "$prefix" >/dev/null
cli="$prefix/bin/tallyglass-cli"
test -x "$cli"
"$cli" limits | grep -q '^Worker requests .* \$0\.30 per 1M$'
# The installed Info.json keeps tokens in the keyring.
test "$("$cli" tokens)" = "Tokens are kept in the keyring (Secret Service)."
status=0
err=$("$cli" status 2>&1) || status=$?
test "$status" -eq 2
test "$err" = "Not connected. Run tallyglass-cli connect."
echo "installed command line works from $prefix"
