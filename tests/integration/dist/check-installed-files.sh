#!/bin/sh
# Installs the build into a scratch prefix and checks what fits the programs
# into the desktop: the desktop entry and AppStream metadata pass their
# validators, the icon theme has every size, the manual page and the shell
# completions are where man and the shells look, and each completion parses.
# Usage: check-installed-files.sh BUILD_DIR
set -eu
prefix="$TALLYGLASS_TEST_SCRATCH/prefix"
cmake --install "$1" --prefix "$prefix" >/dev/null
share="$prefix/share"
id=dev.tallyglass.Tallyglass

desktop-file-validate "$share/applications/$id.desktop" "$share/applications/dev.tallyglass.Widgets.desktop"
# AppStream 1.0 (Debian 13) warns that there is no homepage, which there is
# not; older versions do not know that check and refuse to override it.
appstreamcli validate --no-net --override=url-homepage-missing=info \
    "$share/metainfo/$id.metainfo.xml" 2>/dev/null ||
    appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
# The login entries, as "launch at login" fills them in.
for template in "$share"/tallyglass/autostart/dev.tallyglass.desktop "$share"/tallyglass/autostart/dev.tallyglass.Widgets.desktop; do
    filled="$TALLYGLASS_TEST_SCRATCH/$(basename "$template")"
    sed 's|@EXEC@|"/usr/bin/tallyglass"|; s|@TRYEXEC@|/usr/bin/tallyglass|' "$template" >"$filled"
    desktop-file-validate "$filled"
done

test -s "$share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 22 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x$size/apps/$id.png"
    # PNG signature, then the IHDR width: the icon is drawn at its size.
    test "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a"
    test "$(od -An -j16 -N4 -tu1 "$png" | awk '{ print $3 * 256 + $4 }')" = "$size"
done

for page in tallyglass tallyglass-widgets tallyglass-cli; do
    man1="$share/man/man1/$page.1.gz"
    zcat "$man1" | grep -q "^\.TH $(echo "$page" | tr a-z A-Z) 1 "
    ! zcat "$man1" | grep -q '@PROJECT_VERSION@'
done
test -s "$share/doc/tallyglass/copyright"
zcat "$share/doc/tallyglass/changelog.gz" | head -1 | grep -q '^tallyglass ([0-9]'

bash -n "$share/bash-completion/completions/tallyglass-cli"
zsh -n "$share/zsh/vendor-completions/_tallyglass-cli"
fish -n "$share/fish/vendor_completions.d/tallyglass-cli.fish"

# Every command the program knows is completed, and no other.
commands=$("$prefix/bin/tallyglass-cli" --help | awk '/^Commands:/ { on = 1; next } on && /^  [a-z]/ { print $1 } /^$/ { on = 0 }' | sort | tr '\n' ' ')
bash_commands=$(sed -n 's/^ *local commands="\(.*\)"$/\1/p' "$share/bash-completion/completions/tallyglass-cli" | tr ' ' '\n' | sort | tr '\n' ' ')
test "$commands" = "$bash_commands"
echo "desktop files, icons, manual page and completions check out in $prefix"
