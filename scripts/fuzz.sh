#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers of outside files (the save file, the level data, a
# recording) with clang into build-fuzz/ and runs each: scripts/fuzz.sh [SECONDS] [TARGET...]
# (default 30 seconds each, every target). A target's corpus grows in build-fuzz/corpus-TARGET,
# starting from its seeds; a crashing input, or one that makes a single allocation over 64 MiB,
# is left in build-fuzz/crashes-TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save world recording)
dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DOF_FUZZ=ON >/dev/null
for target in "${targets[@]}"; do
  case $target in
    save) seeds=(tests/fuzz/corpus) ;;
    world) seeds=(assets/levels tests/worlds tests/worlds/* tests/fuzz/world) ;;
    recording) seeds=(tests/fuzz/recording) ;;
    *) echo "unknown fuzz target $target (save, world or recording)" >&2; exit 2 ;;
  esac
  cmake --build "$dir" --target "fuzz_${target}_reader"
  corpus=$dir/corpus-$target crashes=$dir/crashes-$target
  mkdir -p "$corpus" "$crashes"
  for s in "${seeds[@]}"; do
    [ -d "$s" ] && find "$s" -maxdepth 1 -type f -exec cp -n {} "$corpus/" \;
  done
  echo "== fuzzing the $target reader for ${seconds}s"
  "$dir/tests/fuzz/fuzz_${target}_reader" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=64 \
    -print_final_stats=1 -dict="tests/fuzz/$target.dict" -artifact_prefix="$crashes/" "$corpus"
done
