#!/usr/bin/env bash
# The difficulty chart: a PNG from the bots' CSV, and clear refusals of what it cannot draw.
set -eu
binary=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "difficulty chart: $*" >&2; exit 1; }
"$binary" levels play --runs 2 --levels 11-12 --csv "$work/report.csv" > /dev/null
bash scripts/difficulty-chart.sh "$work/report.csv" "$work/chart.png" > "$work/out.txt"
[ "$(head -c 8 "$work/chart.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no PNG written"
grep -q '2 levels' "$work/out.txt" || fail "it did not say what it drew: $(cat "$work/out.txt")"
status=0
bash scripts/difficulty-chart.sh "$work/none.csv" "$work/none.png" 2> /dev/null || status=$?
[ "$status" -eq 1 ] || fail "a missing report ended with $status, not 1"
status=0
bash scripts/difficulty-chart.sh 2> /dev/null || status=$?
[ "$status" -eq 2 ] || fail "no arguments ended with $status, not 2"
