#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what lands there: both programs, the
# desktop entry, the AppStream metainfo, the icons and the shell completions, with the
# validators' verdicts.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/fuse-wire
    bin/fuse-wire-calculator
    share/applications/org.example.FuseWireCalculator.desktop
    share/metainfo/org.example.FuseWireCalculator.metainfo.xml
    share/icons/hicolor/scalable/apps/fuse-wire-calculator.svg
    share/bash-completion/completions/fuse-wire
    share/zsh/vendor-completions/_fuse-wire
    share/fish/vendor_completions.d/fuse-wire.fish
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/fuse-wire-calculator.png")
done
for f in "${expected[@]}"; do
    [ -f "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ -x "$prefix/bin/fuse-wire" ] && [ -x "$prefix/bin/fuse-wire-calculator" ]

# Hints are advice; errors and warnings fail.
out=$(desktop-file-validate "$prefix/share/applications/org.example.FuseWireCalculator.desktop" 2>&1) ||
    { echo "$out" >&2; exit 1; }
if grep -qE ': (error|warning): ' <<<"$out"; then echo "$out" >&2; exit 1; fi

# --strict: warnings and infos fail too; pedantic notes do not.
appstreamcli validate --no-net --strict "$prefix/share/metainfo/org.example.FuseWireCalculator.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix" >/dev/null

# The installed tool works from its new place, and bash completes it from the installed file.
[ "$("$prefix/bin/fuse-wire" 10)" = "0.25" ]
[ "$(bash -c 'source "$1"; COMP_WORDS=(fuse-wire --ma); COMP_CWORD=1; _fuse_wire
             echo "${COMPREPLY[*]}"' - "$prefix/share/bash-completion/completions/fuse-wire")" \
    = --material ]
echo "installed files and metadata are valid"
