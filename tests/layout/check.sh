#!/usr/bin/env bash
# Every screen and result panel in the six languages: fails on a text that leaves its box or the
# frame it sits on, and on a text of another language that reads as the English one.
# bash tests/layout/check.sh GAME TEXTS_CHECK OUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 check=$2 out=$3
rm -rf "$out"
for lang in en ru uk de fr es; do
  bash "$here/screens.sh" "$game" "$lang" "$out/$lang"
done
"$check" "$out"
