#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test. Safe to run again.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev zlib1g-dev libsdl2-image-dev
  libfontconfig-dev libx11-dev fonts-dejavu-core
  libbox2d-dev libpugixml-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  mono-mcs mono-runtime
  xvfb xdotool time
  python3 python3-matplotlib x11-apps x11-utils
  file lintian desktop-file-utils appstream man-db
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# Waits for another apt run (an unattended upgrade, a second setup) instead of failing at once.
wait=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${wait[@]}" update
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait[@]}" install -y --no-install-recommends "${missing[@]}"
