#!/usr/bin/env bash
# Plays one script twice with the same seed and fresh data folders; the dumps must be identical.
set -eu
binary=$1 script=$2 work=$3
shift 3
rm -rf "$work"
for run in 1 2; do
  mkdir -p "$work/data$run"
  "$binary" --headless --shuffle-sequences --seed 11 --data-dir "$work/data$run" --script "$script" "$@" \
    > "$work/dump$run.json"
done
[ -s "$work/dump1.json" ] || { echo "the script wrote no dump" >&2; exit 1; }
cmp "$work/dump1.json" "$work/dump2.json"
