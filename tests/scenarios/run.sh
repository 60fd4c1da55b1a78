#!/usr/bin/env bash
# Plays one scenario with a fresh data folder and checks its exit status.
set -u
binary=$1 script=$2 data=$3 want=$4
shift 4
rm -rf "$data"
mkdir -p "$data"
if [ -n "${SCENARIO_SAVE:-}" ]; then
  "$binary" save from-json "$SCENARIO_SAVE" "$data/vardel.dat" || exit 1
fi
"$binary" --headless --shuffle-sequences --seed 1 --data-dir "$data" --script "$script" "$@"
got=$?
if [ "$got" -ne "$want" ]; then
  echo "exit status $got, expected $want" >&2
  exit 1
fi
exit 0
