#!/usr/bin/env bash
# Sets up and builds the Debian package of the game: scripts/package.sh [OUT_DIR] (default: the
# working folder) makes olympus-forge_<version>_<arch>.deb there. The build is a packager's:
# optimised, without the tests and benchmarks, in build-package/; the program goes to /usr/games,
# where Debian keeps games, and finds its data in /usr/share/olympus-forge from there. OF_WERROR=ON
# makes every warning an error, as in CI.
set -euo pipefail
out=$(realpath -m "${1:-.}")
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=build-package
# -O2, as Debian builds its packages: g++ 12 at -O3 warns falsely inside std::string (-Wrestrict).
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${OF_WERROR:-OFF}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
mkdir -p "$out"
(cd "$dir" && cpack -G DEB -B "$PWD/packages" >/dev/null)
mv "$dir"/packages/olympus-forge_*.deb "$out"/
ls "$out"/olympus-forge_*.deb
