#!/usr/bin/env bash
# Plays every scenario of tests/scenarios with two builds of the game and compares what each run
# leaves: the final state dump and every file of the data folder, byte for byte. A change that
# must not alter the game's behaviour shows here as "0 differ".
#   bash scripts/compare-dumps.sh OLD_BINARY NEW_BINARY [KEEP_DIR]
# The runs are those of ctest (a fresh data folder, --seed 1, --shuffle-sequences, the scenario's
# own #! args and #! save); the data folder's path is written as DATA and the assets' folder as
# ASSETS, so the two sides' folders may differ. Each run's screenshots, in a folder of its own
# beside its data folder, are compared too. KEEP_DIR, when given, keeps both sides' results for a
# closer look.
set -euo pipefail
cd "$(dirname "$0")/.."
old=$(realpath "$1") new=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # BINARY SIDE SCENARIO
  local binary=$1 side=$2 script=$3
  local name=${script#tests/scenarios/}
  name=${name%.txt}
  name=${name//\//.}
  local root=$work/$side/$name
  local data=$root/data shots=$root/shots
  mkdir -p "$data" "$shots"
  local args=() save=""
  while IFS= read -r line; do
    case "$line" in
      "#! args: "*) read -r -a more <<<"${line#\#! args: }"; args+=("${more[@]}") ;;
      "#! save: "*) save="$(dirname "$script")/${line#\#! save: }" ;;
    esac
  done < <(grep '^#! ' "$script" || true)
  [ -n "$save" ] && "$binary" save from-json "$save" "$data/vardel.dat" >/dev/null
  # The game runs in the run's own screenshot folder, where a build with or without
  # --screenshot-dir writes a relative screenshot; the scenarios' paths there lead to the source
  # tree's tests, as from the source tree.
  ln -s "$PWD/tests" "$shots/tests"
  (cd "$shots" && "$binary" --headless --shuffle-sequences --seed 1 --data-dir "$data" --dump-file "$root/dump.json" \
    --script "$script" "${args[@]}" >"$root/stdout" 2>"$root/stderr") || true
  rm "$shots/tests"
  # Each build reads the assets of its own source tree.
  sed -i -e "s#$data#DATA#g" -e 's#[^" ]*/assets/#ASSETS/#g' "$root"/dump.json "$root/stdout" "$root/stderr" 2>/dev/null || true
}
export -f play
export work

mapfile -t scenarios < <(find tests/scenarios -name '*.txt' ! -name CMakeLists.txt | sort)
for side in old new; do
  binary=$old; [ "$side" = new ] && binary=$new
  printf '%s\n' "${scenarios[@]}" | xargs -P "$(nproc)" -I{} bash -c 'play "$0" "$1" "$2"' "$binary" "$side" {}
done

differ=0
for script in "${scenarios[@]}"; do
  name=${script#tests/scenarios/}
  name=${name%.txt}
  name=${name//\//.}
  if ! diff -r -q "$work/old/$name" "$work/new/$name" >/dev/null; then
    echo "differs: $name"
    diff -r -q "$work/old/$name" "$work/new/$name" | sed 's/^/  /' || true
    differ=$((differ + 1))
  fi
done
dumps=$(find "$work/old" -name dump.json | wc -l)
if [ $# -ge 3 ]; then
  rm -rf "$3"
  cp -r "$work" "$3"
fi
echo "${#scenarios[@]} scenarios played with each build, $dumps final dumps compared with their data folders: $differ differ"
[ "$differ" -eq 0 ]
