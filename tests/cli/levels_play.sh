#!/usr/bin/env bash
# `levels play`: the report and its CSV, the same whatever the number of processes, and the
# options it refuses.
set -eu
binary=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "levels play: $*" >&2; exit 1; }

"$binary" levels play --runs 4 --levels 11-12 --csv "$work/one.csv" > "$work/one.txt" 2> "$work/one.err"
"$binary" levels play --runs 4 --levels 11-12 --jobs 3 --csv "$work/three.csv" > "$work/three.txt"
cmp "$work/one.csv" "$work/three.csv" || fail "three processes gave other results than one"
cmp "$work/one.txt" "$work/three.txt" || fail "three processes printed another table"

head -1 "$work/one.csv" | grep -q '^level,bot,runs,wins,win_rate,' || fail "the header starts otherwise: $(head -1 "$work/one.csv")"
[ "$(wc -l < "$work/one.csv")" -eq 5 ] || fail "not one row per level and bot"
# Every row: a level of the range, a bot, 4 runs and a win rate that is wins / runs.
awk -F, 'NR > 1 {
  if ($1 < 11 || $1 > 12 || ($2 != "novice" && $2 != "skilled") || $3 != 4 || $4 < 0 || $4 > 4) exit 1
  if ($5 + 0 != $4 / 4) exit 1
}' "$work/one.csv" || fail "a row does not hold: $(cat "$work/one.csv")"
grep -q '^12 *extraction *skilled *4 ' "$work/one.txt" || fail "no table row for level 12"

# One bot only, and a range with the levels no button opens.
"$binary" levels play --runs 2 --levels 20-23 --bot novice --csv "$work/novice.csv" > /dev/null 2> "$work/novice.err"
cut -d, -f1,2 "$work/novice.csv" | tail -n +2 | tr '\n' ' ' | grep -qx '20,novice 23,novice ' ||
  fail "rows for the novice on 20 and 23 only: $(cat "$work/novice.csv")"
grep -q '^level 21: no button of the game opens it' "$work/novice.err" || fail "level 21 not said to be left out"
awk -F, 'NR > 1 && $12 != 0 { exit 1 }' "$work/novice.csv" || fail "the novice took a bomb"

# The arena's record has bombs in its slots, and the skilled bot taps them on the way to a swipe.
"$binary" levels play --runs 1 --levels 23 --bot skilled --csv "$work/bombs.csv" > /dev/null
head -1 "$work/bombs.csv" | cut -d, -f12 | grep -qx bombs_used || fail "no bombs_used column"
awk -F, 'NR == 2 && $12 >= 1 { found = 1 } END { exit !found }' "$work/bombs.csv" ||
  fail "the skilled bot took no bomb: $(cat "$work/bombs.csv")"

for bad in "--runs 0" "--runs many" "--bot expert" "--levels 5-2" "--levels 3-100" "--jobs 0" "--jobs" "--speed 2"; do
  status=0
  # shellcheck disable=SC2086
  "$binary" levels play $bad > /dev/null 2> "$work/bad.err" || status=$?
  [ "$status" -eq 2 ] || fail "'$bad' ended with $status, not 2"
  grep -q usage "$work/bad.err" || fail "'$bad' gave no usage"
done

printf '{"levels": [{"width": 2}]}\n' > "$work/faulty.json"
status=0
"$binary" --world "$work/faulty.json" levels play --runs 1 --levels 0 > /dev/null 2> "$work/faulty.err" || status=$?
[ "$status" -eq 1 ] || fail "a faulty world ended with $status, not 1"
grep -q 'level 0' "$work/faulty.err" || fail "the faulty world's faults were not shown"
