#!/bin/sh
# Runs a command as the user "nobody" when started as root, as it is otherwise.
# For programs that refuse to run as root, such as sway.
# Usage: run-unprivileged.sh PROGRAM [ARGS...]
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
