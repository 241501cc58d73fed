#!/bin/bash
# Checks that fuse-wire.exe takes its arguments and writes to a console in UTF-8 whatever the
# Windows locale. Under Wine the code pages follow LANG, as a Windows machine's follow its
# regional settings: with ru_RU.UTF-8 the ANSI code page is 1251 and a console opens in 866,
# with en_US.UTF-8 they are 1252 and 437.
#
#   tests/cross/windows_utf8_check.sh win32|win64 FUSE-WIRE.EXE [--static]
#
# With --static (where this machine cannot run the program) only the manifest is looked for in
# the file. Wine runs in $WINEPREFIX, as with tests/cross/wine-run. Exits 1 on any failure.
set -euo pipefail

[ $# -ge 2 ] || {
    echo "usage: $0 win32|win64 FUSE-WIRE.EXE [--static]" >&2
    exit 2
}
arch=$1
exe=$(realpath -e -- "$2")
here=$(dirname -- "$(realpath -e -- "${BASH_SOURCE[0]}")")
failed=0
fail() {
    echo "windows_utf8_check.sh ($arch): $*" >&2
    failed=1
}

# The manifest that makes UTF-8 the program's ANSI code page, as the linker embedded it.
grep -qaF '>UTF-8</activeCodePage>' "$exe" || fail "no manifest with activeCodePage UTF-8 in $exe"
if [ "${3:-}" = --static ]; then
    exit "$failed"
fi

# The arguments arrive in the ANSI code page: "Олово" comes through only as UTF-8.
for lang in ru_RU.UTF-8 en_US.UTF-8; do
    # The status is kept, not dropped: the right text from a program that then fails is a
    # failure too.
    status=0
    got=$(env -u LC_ALL LANG="$lang" "$here/wine-run" "$arch" "$exe" -m Олово 10 2>&1) || status=$?
    [ "$got" = 0.85 ] && [ "$status" -eq 0 ] ||
        fail "LANG=$lang: fuse-wire.exe -m Олово 10 gave '$got' with status $status, not 0.85 with 0"
done

# A console in code page 866, as on a Russian Windows: the help's Cyrillic must reach the
# terminal as written, and the console must be in 866 again once the program has ended. The
# console is Wine's, on a terminal that `script` provides; a small Windows program of its own
# sets and reads the console's code page.
work=$(mktemp -d "${TMPDIR:-/tmp}/fuse-wire-console.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
triple=x86_64-w64-mingw32
[ "$arch" = win32 ] && triple=i686-w64-mingw32
"$triple-gcc-posix" -O2 -Wall -Wextra -Werror -o "$work/console_code_page.exe" \
    "$here/console_code_page.c" || fail "cannot build the console probe"
cp -- "$exe" "$work/fuse-wire.exe"
printf '%s\r\n' 'console_code_page.exe 866' 'fuse-wire.exe --help' \
    'console_code_page.exe >after.txt' >"$work/check.cmd"
(cd "$work" && env -u LC_ALL LANG=ru_RU.UTF-8 \
    script -qec "$(printf '%q' "$here/wine-run") $arch cmd /c check.cmd" /dev/null \
    </dev/null >transcript.txt 2>&1) || fail "the console run failed: $(tail -5 "$work/transcript.txt")"
# The terminal's control sequences out, so that a row of text reads as written.
sed 's/\x1b\[[?0-9;]*[A-Za-z]//g' "$work/transcript.txt" >"$work/console.txt"
grep -qF '  tin (Олово)               k = 12.8' "$work/console.txt" ||
    fail "the console did not show the help's Cyrillic as written: $(grep -a '^  tin' "$work/console.txt" || echo 'no row for tin')"
after=$(tr -d '\r' 2>/dev/null <"$work/after.txt" || true)
[ "$after" = 866 ] || fail "the console's code page afterwards: '$after', not 866"
exit "$failed"
