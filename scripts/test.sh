#!/usr/bin/env bash
# Sets up, builds and runs every test: the game built with clang, the Debian package checked as a
# player unpacks it, then the tests of the plain build and of the sanitizer build. A warning is
# an error in every build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
export OF_WERROR=ON
# The readers' fuzz targets first, so that the test suites' summary closes the run.
bash scripts/fuzz.sh 30
echo "== the game built with clang"
bash scripts/build.sh clang
echo "== the Debian package"
package=$(mktemp -d)
trap 'rm -rf "$package"' EXIT
bash scripts/package.sh "$package"
bash tests/package/installed.sh "$package"/olympus-forge_*.deb
for flavour in plain asan; do
  bash scripts/build.sh "$flavour"
  dir=build; [ "$flavour" = asan ] && dir=build-asan
  echo "== tests ($flavour)"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 900
done
# The bots' short report on the shipped levels (the plain build, a few seconds): the novice must
# still win the first god battle in 80 % of 20 runs.
echo "== the levels' difficulty"
bash scripts/difficulty-check.sh build
