#!/usr/bin/env bash
# Builds the Debian package of the game: scripts/package.sh [OUT_DIR] (default: the working folder's
# top, beside README.md) makes olympus-forge_<version>_<arch>.deb there. The build is a packager's:
# optimised, without the tests and benchmarks, in build-package/; the program goes to /usr/games,
# where Debian keeps games, and finds its data in /usr/share/olympus-forge from there.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-.}")
dir=build-package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_BINDIR=games >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
mkdir -p "$out"
(cd "$dir" && cpack -G DEB -B "$PWD/packages" >/dev/null)
mv "$dir"/packages/olympus-forge_*.deb "$out"/
ls "$out"/olympus-forge_*.deb
