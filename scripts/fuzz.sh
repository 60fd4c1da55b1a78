#!/usr/bin/env bash
# Builds the save file reader's libFuzzer target with clang into build-fuzz/ and runs it:
# scripts/fuzz.sh [SECONDS] (default 30). The corpus grows in build-fuzz/corpus, starting from
# tests/fuzz/corpus; a crashing input, or one that makes a single allocation over 64 MiB, is
# left in build-fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DOF_FUZZ=ON >/dev/null
cmake --build "$dir" --target fuzz_save_reader
mkdir -p "$dir/corpus" "$dir/crashes"
cp -n tests/fuzz/corpus/* "$dir/corpus/"
echo "== fuzzing the save file reader for ${seconds}s"
"$dir/tests/fuzz/fuzz_save_reader" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=64 -print_final_stats=1 \
  -dict=tests/fuzz/save.dict -artifact_prefix="$dir/crashes/" "$dir/corpus"
