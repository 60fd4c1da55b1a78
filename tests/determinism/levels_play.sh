#!/usr/bin/env bash
# The bots' report: the same command gives the same CSV twice.
set -eu
binary=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
for run in 1 2; do
  "$binary" levels play --runs 3 --levels 0-1 --jobs 2 --csv "$work/play$run.csv" > /dev/null
done
[ "$(wc -l < "$work/play1.csv")" -eq 5 ] || { echo "the report has no row per level and bot" >&2; exit 1; }
cmp "$work/play1.csv" "$work/play2.csv"
