#!/bin/sh
# Checks that the C++ sources are laid out as .clang-format says.
# Usage: check-format.sh SOURCE_DIR
# Layouts differ between clang-format's major versions; the tree is kept with
# the one named below (Debian 12's), and another version skips the check.
set -eu

kept_with=14
source_dir=$1

if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is not installed (install-deps.sh --test installs it)" >&2
    exit 1
fi
major=$(clang-format --version | sed -n 's/.*version \([0-9][0-9]*\)\..*/\1/p')
if [ "$major" != "$kept_with" ]; then
    echo "SKIP: clang-format $major lays out differently; the tree is kept with clang-format $kept_with"
    exit 77
fi

cd "$source_dir"
files=$(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
# shellcheck disable=SC2086
if ! clang-format --dry-run --Werror $files; then
    echo "Run clang-format -i on the files above." >&2
    exit 1
fi
echo "$(echo "$files" | wc -l) files are formatted"
