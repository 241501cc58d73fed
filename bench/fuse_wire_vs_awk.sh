#!/usr/bin/env bash
# fuse-wire's throughput beside awk's on the same ten million short lines, side by side:
#
#   bench/fuse_wire_vs_awk.sh [PATH/TO/fuse-wire] [RUNS]
#
# Each run times both programs on the same file, alternately, output to /dev/null; the best
# processor time (user + system) of each is compared. awk computes with doubles and no error
# checks, the same formula for copper: ($1 / 80)^(2/3) to two decimals.
set -euo pipefail
program=${1:-build/release/cli/fuse-wire}
runs=${2:-3}
[ -x "$program" ] || { echo "fuse_wire_vs_awk.sh: no program at $program" >&2; exit 2; }
command -v awk >/dev/null || { echo "fuse_wire_vs_awk.sh: no awk" >&2; exit 2; }

input=$(mktemp)
times=$(mktemp)
trap 'rm -f "$input" "$times"' EXIT
awk 'BEGIN { split("10 123.45 2.5e3", t, " "); for (i = 0; i < 10000000; i++) print t[i % 3 + 1] }' >"$input"

# Prints the processor seconds of one run of the command.
cpu_seconds() {
    /usr/bin/time -f '%U %S' -o "$times" "$@" <"$input" >/dev/null
    awk '{ printf "%.2f\n", $1 + $2 }' "$times"
}

best_tool=""
best_awk=""
for ((i = 1; i <= runs; i++)); do
    t=$(cpu_seconds "$program")
    a=$(cpu_seconds awk '{printf "%.2f\n", ($1/80)^(2/3)}')
    printf 'run %d: fuse-wire %s s, awk %s s\n' "$i" "$t" "$a"
    best_tool=$(awk -v x="$t" -v y="${best_tool:-$t}" 'BEGIN { print (x < y) ? x : y }')
    best_awk=$(awk -v x="$a" -v y="${best_awk:-$a}" 'BEGIN { print (x < y) ? x : y }')
done
awk -v t="$best_tool" -v a="$best_awk" 'BEGIN {
    printf "best of the runs: fuse-wire %.2f s (%.1f M lines/s), awk %.2f s (%.1f M lines/s)\n", t, 10 / t, a, 10 / a
    printf "fuse-wire answers %.2f times as many lines per second as awk\n", a / t
}'
