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
# The browser build (tests/web/run.sh): every scenario under node against the plain build, and a
# new player's first session in headless chromium.
bash scripts/build.sh plain
bash tests/web/run.sh build/olympus-forge
for flavour in plain asan; do
  bash scripts/build.sh "$flavour"
  dir=build; [ "$flavour" = asan ] && dir=build-asan
  echo "== tests ($flavour)"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 900
done
