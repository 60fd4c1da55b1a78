#!/usr/bin/env bash
# Builds the game for a browser into build-web/ (index.html, the .js, .wasm and data files):
# installs the Debian packages it needs, builds SDL2 and the other libraries from Debian's own
# sources once into a cache folder outside the clone, keyed by their versions, and puts
# puppeteer-core for the browser test into build-web/test-tools.
# scripts/web.sh [deps] stops after the libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

packages=(emscripten clang-16 lld-16 llvm-16 binaryen chromium dpkg-dev cmake ninja-build
          nlohmann-json3-dev libcli11-dev fonts-dejavu-core python3)
missing=()
# A machine may have node and npm from elsewhere; Debian's npm conflicts with those.
command -v npm >/dev/null || missing+=(nodejs npm)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian's emscripten 3.1.6 with Debian's newer clang; its optimiser's modules are Debian's.
export EM_LLVM_ADD_VERSION=16 EM_CLANG_ADD_VERSION=16 NODE_PATH=/usr/share/nodejs

sources=(libsdl2 freetype libsdl2-ttf zlib box2d pugixml)
binaries=(libsdl2-dev libfreetype-dev libsdl2-ttf-dev zlib1g-dev libbox2d-dev libpugixml-dev nlohmann-json3-dev
          libcli11-dev)
versions="emscripten=$(dpkg-query -W -f='${Version}' emscripten) clang=$(dpkg-query -W -f='${Version}' clang-16)"
for b in "${binaries[@]}"; do
  versions+=" $b=$(apt-cache policy "$b" | awk '/Candidate:/ {print $2}')"
done
# How they are built counts as much as their versions: a changed recipe builds them afresh.
recipe=$(sed -n '/^build_libs() {/,/^}/p' "$root/scripts/web.sh" | sha256sum | cut -c1-16)
key=$(echo "$versions recipe=$recipe" | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/olympus-forge/web-libs/$key

# A deb-src twin of each deb entry of the machine's own apt sources, so that apt-get source works.
add_source_entries() {
  local twin=/etc/apt/sources.list.d/olympus-forge-src
  apt-get source --print-uris libsdl2 >/dev/null 2>&1 && return 0
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } |
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb/ && !/deb-src/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' |
    $sudo tee "$twin.sources" >/dev/null
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } | sed -n 's/^deb /deb-src /p' |
    $sudo tee "$twin.list" >/dev/null
  $sudo apt-get update
}

build_libs() {  # build_libs PREFIX [-pthread]
  local prefix=$1 threads=${2:-} work
  work=$(mktemp -d)
  trap 'rm -rf "$work"' RETURN
  chmod 755 "$work"  # apt's own user fetches into it
  add_source_entries
  local source version
  for source in "${sources[@]}"; do
    # A mirror may list a security update's source and not serve it: then the newest it serves.
    for version in "" $(apt-cache showsrc "$source" | awk '/^Version:/ {print $2}' | sort -urV); do
      (cd "$work" && apt-get source --download-only "$source${version:+=$version}" >/dev/null 2>&1) && continue 2
      rm -f "$work/${source}_"*  # what came of a version only part of which is served
    done
    echo "cannot fetch the source of $source" >&2
    return 1
  done
  # apt has checked the files against the archive's signed lists; dpkg-source checks the
  # tarballs against each .dsc (the maintainers' keys are not on every machine, hence its note).
  for dsc in "$work"/*.dsc; do
    (cd "$work" && dpkg-source -x "$dsc" >"$dsc.log" 2>&1) || { cat "$dsc.log" >&2; return 1; }
  done
  local common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
                -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
                -DCMAKE_C_FLAGS="$threads" -DCMAKE_CXX_FLAGS="$threads")
  lib() {  # lib SOURCE_FOLDER_GLOB cmake options...
    local dir
    dir=$(ls -d "$work"/$1 | head -1)
    shift
    echo "   $(basename "$dir")"
    if ! { emcmake cmake -S "$dir" -B "$dir/build-web" "${common[@]}" "$@" &&
           cmake --build "$dir/build-web" --parallel "$(nproc)" && cmake --install "$dir/build-web"; } >"$dir.log" 2>&1; then
      tail -40 "$dir.log" >&2
      return 1
    fi
  }
  lib "libsdl2-2*" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=$([ -n "$threads" ] && echo ON || echo OFF)
  # zlib for the PNG writer and FreeType, by its own configure script: its CMake build names its
  # static and shared libraries alike, which emscripten, that has no shared ones, cannot tell apart.
  local zlib
  zlib=$(ls -d "$work"/zlib-* | head -1)
  echo "   $(basename "$zlib")"
  if ! (cd "$zlib" && CFLAGS="-O2 $threads" emconfigure ./configure --static --prefix="$prefix" &&
        emmake make -j"$(nproc)" libz.a && emmake make install) >"$zlib.log" 2>&1; then
    tail -40 "$zlib.log" >&2
    return 1
  fi
  # FreeType on that zlib: its own copy would define zlib's functions a second time.
  lib "freetype-2*" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
      -DFT_DISABLE_BROTLI=ON
  lib "libsdl2-ttf-*" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  lib "box2d-*" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  lib "pugixml-*" -DPUGIXML_BUILD_TESTS=OFF
  # The header-only libraries as Debian ships them, beside the others, so that the browser
  # build's search for packages finds them without the machine's own headers.
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"
}

# Twice: for a page on one thread, and with threads for a page with cross-origin isolation.
for flavour in one-thread threads; do
  if [ ! -e "$cache/$flavour/built" ]; then
    echo "== the libraries for the browser, $flavour (once, into $cache/$flavour)"
    rm -rf "${cache:?}/$flavour"
    mkdir -p "$cache/$flavour"
    build_libs "$cache/$flavour/prefix" $([ "$flavour" = threads ] && echo -pthread)
    echo "$versions" >"$cache/$flavour/built"
  fi
done
[ "${1:-}" = deps ] && exit 0
prefix=$cache/one-thread/prefix

echo "== the game for the browser"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
game() {  # game BUILD_FOLDER LIBRARIES_PREFIX TARGET... [-- CMAKE_OPTION...]
  local dir=$1 libs=$2 targets=() options=()
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do targets+=("$1"); shift; done
  [ $# -gt 0 ] && shift && options=("$@")
  # A build made against other libraries (other versions, a moved cache) starts afresh.
  if [ "$(cat "$dir/libraries" 2>/dev/null)" != "$libs" ]; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
    mkdir -p "$dir"
    echo "$libs" >"$dir/libraries"
  fi
  emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_PREFIX_PATH="$libs" -DCMAKE_FIND_ROOT_PATH="$libs" "${launcher[@]}" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${OF_WERROR:-OFF}" "${options[@]}" >"$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log" >&2; exit 1; }
  rm -f "$dir.configure.log"
  cmake --build "$dir" --target "${targets[@]}" --parallel "$(nproc)"
}
game build-web "$prefix" olympus-forge game
game build-web/threads "$cache/threads/prefix" game -- -DOF_WEB_THREADS=ON

# build-web/olympus-forge runs the node build as the desktop program is run, with the machine's
# environment and the source tree's data.
cat >build-web/olympus-forge <<SCRIPT
#!/bin/sh
export OLYMPUS_FORGE_DATA="\${OLYMPUS_FORGE_DATA:-$root/assets}"
exec node --no-experimental-fetch "\$(dirname "\$0")/olympus-forge.js" "\$@"
SCRIPT
chmod +x build-web/olympus-forge

# The page: its files, the icons drawn by the game's art code, and the service worker's list.
site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cp src/platform/web/page/{index.html,page.js,manifest.webmanifest} build-web/game.{js,wasm,data} "$site/"
# The build with threads shares the data file, which its loader finds beside the page.
mkdir "$site/threads"
cp build-web/threads/game.{js,wasm,worker.js} "$site/threads/"
for size in 192 512; do build-web/olympus-forge art icon "$size" "$site/icon-$size.png"; done
# The service worker keeps the one-thread build at once; the other as a page with isolation loads it.
files=$(cd "$site" && find . -type f ! -name sw.js ! -path './threads/*' | sed 's#^\./##' | sort)
hash=$(cd "$site" && cat $files | sha256sum | cut -c1-12)
files=$(echo "$files" | sed 's/.*/"&"/' | paste -sd, -)
sed -e "s/@FILES_HASH@/$hash/" -e "s/@FILES@/\".\/\",$files/" src/platform/web/page/sw.js >"$site/sw.js"

# puppeteer-core for the browser test, kept in the build.
if [ ! -e build-web/test-tools/node_modules/puppeteer-core ]; then
  npm install --silent --no-audit --no-fund --prefix build-web/test-tools "$(cat tests/web/puppeteer-version)" >/dev/null
fi
echo "the page is in $site: bash scripts/serve-web.sh serves it"
