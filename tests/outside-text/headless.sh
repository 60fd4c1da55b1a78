#!/usr/bin/env bash
# A player's save with a byte that is not UTF-8 is kept aside as damaged, by the game and by
# `olympus-forge replay` of a bug report that carries it, which also leaves no temporary folder;
# a language file's bad byte shows U+FFFD; a setting key that is not UTF-8 is a bad line of a
# script and a refused recording.
# Usage: headless.sh GAME OUT_DIR
set -u
game=$1 out=$2
here=$(dirname "$0")
. "$here/common.sh"
rm -rf "$out"
mkdir -p "$out/data" "$out/tmp"
save_with_bad_byte "$game" "$out/bad.dat"

# The save in a data folder: kept aside, the game starts afresh and its dump is JSON.
cp "$out/bad.dat" "$out/data/vardel.dat"
printf 'frames 5\ndump %s\n' "$out/dump.json" > "$out/play.txt"
"$game" --headless --seed 1 --data-dir "$out/data" --script "$out/play.txt" 2> "$out/play.err"
status=$?
[ "$status" -eq 0 ] || fail "the game with the damaged save ended with $status: $(cat "$out/play.err")"
is_json "$out/dump.json" || fail "the dump is not JSON"
grep -q '"save file unreadable: a string is not UTF-8 text' "$out/dump.json" || fail "no log line for the damaged save"
cmp -s "$out/bad.dat" "$out/data/vardel.dat.damaged-1" || fail "the damaged save was not kept aside"

# save dump says why it cannot show the file.
"$game" save dump "$out/bad.dat" > /dev/null 2> "$out/dump.err"
status=$?
[ "$status" -eq 1 ] || fail "save dump ended with $status"
grep -q "a string is not UTF-8 text" "$out/dump.err" || fail "save dump did not say why: $(cat "$out/dump.err")"

# A language file with a bad byte: the game finds its assets beside its program, so a second name
# for the program stands beside a copy of the languages.
mkdir -p "$out/install/assets/lang" "$out/lang-data"
ln "$game" "$out/install/olympus-forge" 2> /dev/null || cp "$game" "$out/install/olympus-forge"
ln -s "$(cd "$here/../../assets/levels" && pwd)" "$out/install/assets/levels"
cp "$here"/../../assets/lang/*.xml "$out/install/assets/lang/"
LC_ALL=C sed -i 's/Greetings, Hephaistos!/Greetings, Heph\xffaistos!/' "$out/install/assets/lang/en.xml"
printf 'frames 5\ndump %s\n' "$out/lang.json" > "$out/lang.txt"
"$out/install/olympus-forge" --headless --seed 1 --lang en --scene Main --data-dir "$out/lang-data" \
  --script "$out/lang.txt" 2> "$out/lang.err"
status=$?
[ "$status" -eq 0 ] || fail "the game with the bad language file ended with $status: $(cat "$out/lang.err")"
python3 - "$out/lang.json" << 'PY' || fail "the bad language text was not repaired"
import json, sys
dump = json.load(open(sys.argv[1], encoding="utf-8"))
texts = dump["LocalizationManager"]["languages"][0]["textKeyValueList"]
assert {"key": "tut1", "value": texts[0]["value"]} == texts[0] and "Heph\ufffdaistos" in texts[0]["value"], texts[0]
assert any(line.endswith("en.xml: 1 texts were not UTF-8 and show U+FFFD in their bad bytes") for line in dump["log"]), dump["log"]
PY

# A script's setting key: a bad line, status 2, and settings.json untouched.
printf 'setting "Current\xffLevel" 3\n' > "$out/key.txt"
"$game" --headless --seed 1 --data-dir "$out/data" --script "$out/key.txt" 2> "$out/key.err"
status=$?
[ "$status" -eq 2 ] || fail "the script's setting key ended with $status"
grep -q "the setting key is not UTF-8 text" "$out/key.err" || fail "no reason given: $(cat "$out/key.err")"
! grep -q "Current" "$out/data/settings.json" 2> /dev/null || fail "the key reached settings.json"

# A bug report: the recording carries the damaged save; the replay plays and cleans up.
recording() {
  printf '# Olympus Forge session. Play it back with: olympus-forge replay FILE\n'
  printf '#! args: --scene Splash --seed 7\n#! locale: en\n'
  printf '#! file: vardel.dat %s\n' "$(base64 -w0 "$out/bad.dat")"
  printf 'frames 30\n'
}
recording > "$out/report.txt"
TMPDIR=$out/tmp "$game" replay "$out/report.txt" > "$out/replay.json" 2> "$out/replay.err"
status=$?
[ "$status" -eq 0 ] || fail "the replay ended with $status: $(cat "$out/replay.err")"
is_json "$out/replay.json" || fail "the replay's dump is not JSON"
grep -q '"save file unreadable: a string is not UTF-8 text' "$out/replay.json" || fail "the replay kept the save"
[ -z "$(ls -A "$out/tmp")" ] || fail "the replay left $(ls "$out/tmp") behind"

# A recording's setting key: refused before anything runs.
{
  recording
  printf 'setting Full\xffscreen 1\nframes 1\n'
} > "$out/key-report.txt"
TMPDIR=$out/tmp "$game" replay "$out/key-report.txt" > /dev/null 2> "$out/key-replay.err"
status=$?
[ "$status" -eq 2 ] || fail "the recording's setting key ended with $status"
grep -q "a setting key that is not UTF-8 text" "$out/key-replay.err" || fail "no reason: $(cat "$out/key-replay.err")"
[ -z "$(ls -A "$out/tmp")" ] || fail "the refused replay left $(ls "$out/tmp") behind"
exit 0
