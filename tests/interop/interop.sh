#!/usr/bin/env bash
# One interop case both ways: interop.sh HELPER REFERENCE_EXE MONO CASE WORKDIR
#   the same record written by BinaryFormatter and by the game must give the same bytes;
#   each side must read the other's file back to the same record.
set -euo pipefail
helper=$1 reference=$2 mono=$3 case=$4 work=$5/$4
mkdir -p "$work"
"$helper" case "$case" > "$work/record.txt"
"$mono" "$reference" encode "$work/record.txt" "$work/binaryformatter.dat"
"$helper" encode "$work/record.txt" "$work/game.dat"
"$helper" decode "$work/binaryformatter.dat" > "$work/game-read.txt"
"$mono" "$reference" decode "$work/game.dat" > "$work/binaryformatter-read.txt"
status=0
if ! cmp "$work/binaryformatter.dat" "$work/game.dat"; then
  echo "FAIL $case: the game's bytes differ from BinaryFormatter's" >&2
  status=1
fi
if ! diff "$work/record.txt" "$work/game-read.txt" >&2; then
  echo "FAIL $case: the game read BinaryFormatter's file as another record" >&2
  status=1
fi
if ! diff "$work/record.txt" "$work/binaryformatter-read.txt" >&2; then
  echo "FAIL $case: BinaryFormatter read the game's file as another record" >&2
  status=1
fi
exit $status
