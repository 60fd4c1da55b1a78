#!/usr/bin/env bash
# --version, the icon drawn by `art icon`, and a copy of the program moved away from its data: it
# says where it looked, on standard error and in the level's panel, until OLYMPUS_FORGE_DATA
# shows it the way.
set -u
binary=$1 work=$2 version=$3 assets=$4
rm -rf "$work" && mkdir -p "$work/bin" "$work/data"
fail() { echo "$*" >&2; exit 1; }

[ "$("$binary" --version)" = "olympus-forge $version" ] || fail "--version does not print olympus-forge $version"

"$binary" art icon 48 "$work/icon.png" || fail "art icon 48 failed"
# The PNG signature, then the header chunk's width and height as 4-byte big-endian numbers.
[ "$(od -An -tx1 -j1 -N3 "$work/icon.png" | tr -d ' ')" = 504e47 ] || fail "art icon wrote no PNG"
[ "$(od -An -tu4 --endian=big -j16 -N8 "$work/icon.png" | tr -s ' ')" = " 48 48" ] || fail "the icon is not 48 × 48"
for bad in "icon 8 $work/small.png" "icon 48x $work/odd.png" "icon 48" "picture 48 $work/x.png"; do
  # shellcheck disable=SC2086
  "$binary" art $bad 2> /dev/null
  [ $? -eq 2 ] || fail "art $bad is not refused as a usage error"
done

# A link where it can be: the sanitizer build's program weighs 150 MB.
ln -f "$binary" "$work/bin/olympus-forge" 2> /dev/null || cp "$binary" "$work/bin/olympus-forge"
lone=$work/bin/olympus-forge
(cd / && env -u OLYMPUS_FORGE_DATA "$lone" levels check) > /dev/null 2> "$work/levels.err"
[ $? -eq 1 ] || fail "levels check without data does not fail"
for place in "$work/share/olympus-forge" "$work/bin/assets" "$work/assets"; do
  grep -qF "  $place" "$work/levels.err" || fail "the places looked in do not name $place"
done

printf 'frames 2\ndump %s\n' "$work/dump.json" > "$work/script.txt"
(cd / && env -u OLYMPUS_FORGE_DATA "$lone" --headless --seed 1 --scene hello --data-dir "$work/data" \
  --script "$work/script.txt") 2> "$work/game.err" || fail "the game without data did not run"
grep -q "was not found" "$work/game.err" || fail "the game without data says nothing on standard error"
grep -q "was not found" "$work/dump.json" || fail "the level's panel does not say the data was not found"

(cd / && OLYMPUS_FORGE_DATA=$assets "$lone" levels check) > "$work/levels.out" ||
  fail "levels check does not take the data from OLYMPUS_FORGE_DATA"
grep -qF "$assets/levels/world.json: " "$work/levels.out" || fail "levels check read another world file"
exit 0
