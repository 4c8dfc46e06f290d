#!/bin/sh
# Runs a command as the user "nobody" when started as root, as it is otherwise.
# For programs that refuse to run as root, such as sway.
# Usage: run-unprivileged.sh PROGRAM [ARGS...]
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
as_nobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
}
# The program and the files named on the command line must be reachable.
for argument in "$@"; do
    case "$argument" in
    /*)
        if [ -e "$argument" ] && ! as_nobody test -r "$argument"; then
            echo "run-unprivileged.sh: the user nobody cannot read $argument;" \
                "check out and build in a folder all users can read" >&2
            exit 1
        fi
        ;;
    esac
done
exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
