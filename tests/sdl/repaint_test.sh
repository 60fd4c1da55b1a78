#!/usr/bin/env bash
# A painter that repaints only what changed since its last paint must leave the very picture a
# fresh painter draws. Headless, the screenshots of one run share a painter: a level is played
# (the start panel pressed, a swipe, its cascade, the demons walking in) with a screenshot every
# few frames, and each must equal, byte for byte, the one a run that takes no screenshot before
# it draws at the same frame.
# Usage: repaint_test.sh GAME SCENE OUT_DIR
set -u
game=$1 scene=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
steps=("frames 5" "click FadePanelController.OK optional" "frames 100" "shot" "swipe 3 3 right" "frames 3" "shot"
       "frames 12" "shot" "frames 25" "shot" "swipe 4 2 up" "frames 40" "shot")
# Plays the steps; "shot" takes screenshot N of the run, or only the last when $2 is set.
play() {
  local name=$1 only=${2:-} shots=0 script=$out/$1.txt
  : > "$script"
  for step in "${steps[@]}"; do
    if [ "$step" = shot ]; then
      shots=$((shots + 1))
      if [ -z "$only" ] || [ "$shots" -eq "$only" ]; then echo "screenshot $out/$name-$shots.png" >> "$script"; fi
      if [ -n "$only" ] && [ "$shots" -eq "$only" ]; then break; fi
    else
      echo "$step" >> "$script"
    fi
  done
  "$game" --headless --scene "$scene" --seed 1 --data-dir "$out/data-$name" --script "$script" > /dev/null 2> "$out/$name.log" ||
    { cat "$out/$name.log" >&2; echo "the run $name failed" >&2; exit 1; }
}
play all
shots=$(grep -c '^shot$' <<< "$(printf '%s\n' "${steps[@]}")")
for n in $(seq 2 "$shots"); do
  play "fresh$n" "$n"
  cmp -s "$out/all-$n.png" "$out/fresh$n-$n.png" ||
    { echo "screenshot $n of $scene: the repainted picture differs from a whole paint" >&2; exit 1; }
done
echo "$scene: $((shots - 1)) repainted screenshots equal whole paints"
