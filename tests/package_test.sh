#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (no errors), installs it on this machine,
# uses and checks what it installed (the programs, the manual pages, the shell completions), and
# removes it again. Needs root or sudo.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"
cd "$root"

cmake --preset package >/dev/null
cmake --build --preset package >/dev/null
rm -rf build/package/deb
cpack --preset package >/dev/null
deb=$(ls build/package/deb/fuse-wire_*.deb)
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)"

# Errors fail, and so does lintian failing to run; warnings and notes are shown.
lintian_status=0
lintian_out=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1) || lintian_status=$?
[ -n "$lintian_out" ] && printf 'lintian: %s\n' "$lintian_out"
if [ "$lintian_status" -ne 0 ]; then
    echo "lintian reports errors or failed (status $lintian_status)" >&2
    exit 1
fi

if dpkg-query -W -f='${Status}' fuse-wire 2>/dev/null | grep -q 'install ok installed'; then
    echo "fuse-wire is already installed on this machine; not touching it" >&2
    exit 1
fi
trap 'as_root apt-get remove -y -qq fuse-wire >/dev/null 2>&1 || true' EXIT
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null

[ "$(/usr/bin/fuse-wire 10)" = "0.25" ]
[ "$(/usr/bin/fuse-wire --diameter 0.25)" = "10" ]
for f in /usr/bin/fuse-wire-calculator \
         /usr/share/applications/org.example.FuseWireCalculator.desktop \
         /usr/share/metainfo/org.example.FuseWireCalculator.metainfo.xml \
         /usr/share/icons/hicolor/256x256/apps/fuse-wire-calculator.png \
         /usr/share/icons/hicolor/scalable/apps/fuse-wire-calculator.svg \
         /usr/share/man/man1/fuse-wire.1.gz /usr/share/man/man1/fuse-wire-calculator.1.gz \
         /usr/share/doc/fuse-wire/copyright \
         /usr/share/bash-completion/completions/fuse-wire \
         /usr/share/zsh/vendor-completions/_fuse-wire \
         /usr/share/fish/vendor_completions.d/fuse-wire.fish; do
    [ -e "$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
# The installed window program finds every library it needs.
if ldd /usr/bin/fuse-wire-calculator | grep -q 'not found'; then
    ldd /usr/bin/fuse-wire-calculator >&2
    exit 1
fi
# `man fuse-wire` shows the installed page.
page=$(MANPAGER=cat MANWIDTH=80 man fuse-wire 2>/dev/null)
grep -q "Preece's fusing law" <<<"$page"

as_root apt-get remove -y -qq fuse-wire >/dev/null
trap - EXIT
[ ! -e /usr/bin/fuse-wire ] || { echo "fuse-wire left behind after removal" >&2; exit 1; }
echo "package installs, works and removes cleanly"
