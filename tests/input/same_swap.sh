#!/usr/bin/env bash
# Plays cursor_swap_keys and cursor_swap_pointer from the same save with the same seed; their final
# dumps must be equal once the focus's own parts (the focus and the cursor) are left out.
# Usage: same_swap.sh GAME SCENARIO_DIR WORK_DIR
set -eu
game=$1 scenarios=$2 work=$3
rm -rf "$work"
for way in keys pointer; do
  mkdir -p "$work/$way"
  "$game" save from-json "$scenarios/../battle/saves/ares_kunay_6.json" "$work/$way/vardel.dat"
  "$game" --headless --shuffle-sequences --seed 1 --data-dir "$work/$way" --scene hello \
    --world tests/worlds/battle/five_throws.json --dump-file "$work/$way.json" \
    --screenshot-dir "$work/$way-shots" --script "$scenarios/cursor_swap_$way.txt"
done
python3 - "$work/keys.json" "$work/pointer.json" <<'PY'
import json, sys
keys, pointer = (json.load(open(f)) for f in sys.argv[1:3])
for dump in (keys, pointer):
    dump.pop("focus")
    dump.pop("BoardCursor")
differ = sorted(k for k in set(keys) | set(pointer) if keys.get(k) != pointer.get(k))
if differ:
    sys.exit("the swap by keys and by the pointer end differently in: " + ", ".join(differ))
if keys["EndGameManager"]["currentCounterValue"] != 98:
    sys.exit("the swap did not count a move")
PY
