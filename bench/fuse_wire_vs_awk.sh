#!/usr/bin/env bash
# fuse-wire's throughput beside awk's on the same ten million short lines, side by side:
#
#   bench/fuse_wire_vs_awk.sh [PATH/TO/fuse-wire] [RUNS]
#
# Two inputs: the same three currents in turn (10, 123.45, 2.5e3), and random currents, whole
# amperes from 1 to 1000 and values with two decimals up to 1000, mixed (fixed seed). Each
# run times both programs on the same file, alternately, output to /dev/null; the best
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

declare -A make_input=(
    [cycling]='BEGIN { split("10 123.45 2.5e3", t, " "); for (i = 0; i < 10000000; i++) print t[i % 3 + 1] }'
    [random]='BEGIN { srand(20261213); for (i = 0; i < 10000000; i++)
        if (rand() < 0.5) print int(rand() * 1000) + 1; else printf "%.2f\n", rand() * 1000 + 0.01 }'
)

# Prints the processor seconds of one run of the command.
cpu_seconds() {
    /usr/bin/time -f '%U %S' -o "$times" "$@" <"$input" >/dev/null
    awk '{ printf "%.2f\n", $1 + $2 }' "$times"
}

for name in cycling random; do
    awk "${make_input[$name]}" >"$input"
    best_tool=""
    best_awk=""
    for ((i = 1; i <= runs; i++)); do
        t=$(cpu_seconds "$program")
        a=$(cpu_seconds awk '{printf "%.2f\n", ($1/80)^(2/3)}')
        printf '%s input, run %d: fuse-wire %s s, awk %s s\n' "$name" "$i" "$t" "$a"
        best_tool=$(awk -v x="$t" -v y="${best_tool:-$t}" 'BEGIN { print (x < y) ? x : y }')
        best_awk=$(awk -v x="$a" -v y="${best_awk:-$a}" 'BEGIN { print (x < y) ? x : y }')
    done
    awk -v n="$name" -v t="$best_tool" -v a="$best_awk" 'BEGIN {
        printf "%s input, best of the runs: fuse-wire %.2f s (%.1f M lines/s), awk %.2f s (%.1f M lines/s)\n", n, t, 10 / t, a, 10 / a
        printf "%s input: fuse-wire answers %.2f times as many lines per second as awk\n", n, a / t
    }'
done
