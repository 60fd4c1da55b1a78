#!/usr/bin/env bash
# Plays one scenario with a fresh data folder and a screenshot folder of its own beside it, and
# checks its exit status.
set -u
binary=$1 script=$2 data=$3 want=$4
shift 4
shots=$data-shots
rm -rf "$data" "$shots"
mkdir -p "$data" "$shots"
if [ -n "${SCENARIO_SAVE:-}" ]; then
  "$binary" save from-json "$SCENARIO_SAVE" "$data/vardel.dat" || exit 1
fi
"$binary" --headless --shuffle-sequences --seed 1 --data-dir "$data" --screenshot-dir "$shots" --script "$script" "$@"
got=$?
if [ "$got" -ne "$want" ]; then
  echo "exit status $got, expected $want" >&2
  exit 1
fi
exit 0
