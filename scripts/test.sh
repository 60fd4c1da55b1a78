#!/usr/bin/env bash
# Sets up, builds and runs every test: the game built with clang, the Debian package checked as a
# player unpacks it, then the tests of the plain build with the checks that play it (the texts on
# every screen, the levels' difficulty, the browser build against it), and the tests of the
# sanitizer build. A warning is an error in every build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
export OF_WERROR=ON
# OF_DISCARD_BUILDS=1 (CI's small disks) removes each build tree once its checks are done.
done_with() {
  if [ "${OF_DISCARD_BUILDS:-0}" = 1 ]; then rm -rf "$@"; fi
}
# The readers' fuzz targets first, so that the test suites' summary closes the run.
bash scripts/fuzz.sh 30
done_with build-fuzz
echo "== the game built with clang"
bash scripts/build.sh clang
done_with build-clang
echo "== the Debian package"
package=$(mktemp -d)
trap 'rm -rf "$package"' EXIT
bash scripts/package.sh "$package"
bash tests/package/installed.sh "$package"/olympus-forge_*.deb
done_with build-package
for flavour in plain asan; do
  bash scripts/build.sh "$flavour"
  dir=build; [ "$flavour" = asan ] && dir=build-asan
  echo "== tests ($flavour)"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 900
  if [ "$flavour" = plain ]; then
    # Every screen and result panel in the six languages: no text outside its box or frame, none
    # left in English.
    echo "== texts on every screen"
    bash tests/layout/check.sh build/olympus-forge build/tests/layout/texts_check "$package/screens"
    # The bots' short report on the shipped levels (a few seconds): the novice must still win the
    # first god battle in 80 % of 20 runs.
    echo "== the levels' difficulty"
    bash scripts/difficulty-check.sh build
    # The browser build: every scenario under node against the plain build, and a new player's
    # first session in headless chromium.
    bash tests/web/run.sh build/olympus-forge
    done_with build-web
  fi
  done_with "$dir"
done
