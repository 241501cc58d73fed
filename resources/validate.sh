#!/usr/bin/env bash
# Checks the desktop entry and the AppStream metainfo.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
desktop="$here/linux/org.example.FuseWireCalculator.desktop"
metainfo="$here/linux/org.example.FuseWireCalculator.metainfo.xml"

echo "desktop-file-validate $(basename "$desktop")"
out="$(desktop-file-validate "$desktop" 2>&1)" || { printf '%s\n' "$out"; exit 1; }
if [ -n "$out" ]; then
    printf '%s\n' "$out"
    # Hints are advice; errors and warnings fail the check.
    if printf '%s\n' "$out" | grep -qE ': (error|warning): '; then
        exit 1
    fi
fi

echo "appstreamcli validate --no-net $(basename "$metainfo")"
# --strict: warnings and infos fail too, pedantic notes do not.
appstreamcli validate --no-net --strict "$metainfo"

# The scalable icon in the hicolor tree must be the same drawing.
if ! cmp -s "$here/icons/fuse-wire-calculator.svg" \
            "$here/icons/hicolor/scalable/apps/fuse-wire-calculator.svg"; then
    echo "icons/hicolor/scalable/apps/fuse-wire-calculator.svg differs from icons/fuse-wire-calculator.svg" >&2
    exit 1
fi

echo "All checks passed."
