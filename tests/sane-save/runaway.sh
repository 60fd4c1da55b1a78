#!/usr/bin/env bash
# A save with a threshold of minus infinity and the player level at the top of int's range, which
# once levelled the player up every frame: it loads as the nearest the game can write, ten seconds
# of a battle level nobody up, and the quit save keeps the sane values.
# Usage: runaway.sh GAME OUT_DIR
set -u
game=$1 out=$2
fail() {
  echo "$*" >&2
  exit 1
}
rm -rf "$out"
mkdir -p "$out/data"
"$game" save new "$out/first.dat" > /dev/null || fail "cannot write a first save"
# 1234.5 marks the threshold's four bytes in the file; they become minus infinity.
"$game" save dump "$out/first.dat" | python3 -c '
import json, sys
record = json.load(sys.stdin)
record.update(decrease=1234.5, nextLevel=2147483647, hpHero=123, fillHpHero=123)
json.dump(record, sys.stdout)' > "$out/runaway.json"
"$game" save from-json "$out/runaway.json" "$out/marked.dat" || fail "cannot write the save"
python3 - "$out/marked.dat" "$out/data/vardel.dat" << 'PY' || fail "the threshold is not in the file once"
import struct, sys
data = open(sys.argv[1], "rb").read()
mark = struct.pack("<f", 1234.5)
if data.count(mark) != 1:
    sys.exit(1)
open(sys.argv[2], "wb").write(data.replace(mark, struct.pack("<f", float("-inf"))))
PY

printf 'seconds 10\ndump %s\n' "$out/dump.json" > "$out/play.txt"
"$game" --headless --seed 1 --scene hello --data-dir "$out/data" --script "$out/play.txt" || fail "the battle failed"
python3 - "$out/dump.json" << 'PY' || fail "the battle's record: $(grep -a -E '"(nextLevel|decrease|hpHero)"' "$out/dump.json")"
import json, sys
dump = json.load(open(sys.argv[1]))
record = dump["SaveData"]
assert record["nextLevel"] == 1073743 and record["decrease"] == 1000 and record["hpHero"] == 123, record
assert "save: decrease was -inf, now 1000" in dump["log"], dump["log"]
PY
"$game" save dump "$out/data/vardel.dat" > "$out/saved.json" || fail "no quit save"
grep -q '"decrease": 1000' "$out/saved.json" && grep -q '"nextLevel": 1073743' "$out/saved.json" ||
  fail "the quit save: $(grep -E '"(nextLevel|decrease)"' "$out/saved.json")"
exit 0
