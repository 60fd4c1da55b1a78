#!/usr/bin/env bash
# The save command line end to end: a first-run file, its dump, the same record written back
# from that dump, and usage errors with status 2.
set -eu
binary=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
"$binary" save new "$work/first.dat"
"$binary" save dump "$work/first.dat" > "$work/first.json"
grep -q '"highScore": 500' "$work/first.json"
"$binary" save from-json "$work/first.json" "$work/again.dat"
cmp "$work/first.dat" "$work/again.dat"
set +e
"$binary" save dump "$work/missing.dat" 2>/dev/null; [ $? -eq 1 ] || { echo "a missing file must exit 1" >&2; exit 1; }
"$binary" save frobnicate 2>/dev/null; [ $? -eq 2 ] || { echo "a bad verb must exit 2" >&2; exit 1; }
exit 0
