#!/usr/bin/env bash
# Configures and builds one flavour: scripts/build.sh [plain|asan|clang] (default plain). clang is
# the game and its tools alone, unoptimised (a compile check, so a quick one), and with the test
# libraries out of reach: a packager's build that asked for them would fail to configure.
# OF_WERROR=ON makes every warning an error, as in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-plain}
case "$flavour" in
  plain) dir=build; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)  dir=build-asan; extra=(-DCMAKE_BUILD_TYPE=Debug -DOF_SANITIZE=ON) ;;
  clang) dir=build-clang
         extra=(-DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF
                -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON --no-warn-unused-cli) ;;
  *) echo "unknown flavour $flavour" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${extra[@]}" -DCMAKE_COMPILE_WARNING_AS_ERROR="${OF_WERROR:-OFF}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
