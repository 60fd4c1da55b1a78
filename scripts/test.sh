#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
# The readers' fuzz targets first, so that the test suites' summary closes the run.
bash scripts/fuzz.sh 30
for flavour in plain asan; do
  bash scripts/build.sh "$flavour"
  dir=build; [ "$flavour" = asan ] && dir=build-asan
  echo "== tests ($flavour)"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 900
done
