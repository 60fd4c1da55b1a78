#!/usr/bin/env bash
# The texts check itself, on screens made up for it: it passes a fitting translated screen and
# names each fault of a faulty one. bash tests/layout/check_faults.sh TEXTS_CHECK
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A screen: LANG NAME TEXT BOX FRAME, one text.
screen() {
  mkdir -p "$work/$2/$1"
  printf '{"texts": [{"name": "%s", "text": "%s", "fontSize": 30, "align": "center", "box": %s, "frame": %s}]}\n' \
    "$3" "$4" "$5" "$6" >"$work/$2/$1/01-screen.json"
}
screen en good Title "Victory!" "[110, 300, 500, 80]" "[50, 260, 620, 640]"
screen de good Title "Sieg!" "[110, 300, 500, 80]" "[50, 260, 620, 640]"
screen fr good Title "Ares" "[110, 300, 500, 80]" "[50, 260, 620, 640]"
"$check" "$work/good" >"$work/good.txt" || { cat "$work/good.txt"; exit 1; }
grep -q "3 texts on 1 screens in 3 languages, 0 faults" "$work/good.txt"

screen en bad Title "Victory!" "[110, 300, 500, 80]" "[50, 260, 620, 640]"
screen de bad Title "Victory!" "[110, 300, 500, 80]" "[50, 260, 620, 640]"
screen fr bad Title "Une victoire éclatante et méritée" "[110, 300, 200, 40]" "null"
screen es bad Title "Victoria" "[60, 262, 500, 80]" "[50, 260, 620, 640]"
screen uk bad Title "Undefined" "[110, 300, 500, 80]" "null"
if "$check" "$work/bad" >"$work/bad.txt"; then
  echo "the check passed a faulty screen" >&2
  exit 1
fi
for fault in 'de/01-screen: Title "Victory!" reads as in English' \
             'fr/01-screen: Title "Une victoire éclatante et méritée": drawn' \
             'es/01-screen: Title "Victoria": drawn at' \
             'uk/01-screen: Title has no text in uk'; do
  grep -qF "$fault" "$work/bad.txt" || { echo "not reported: $fault" >&2; cat "$work/bad.txt" >&2; exit 1; }
done
