#!/usr/bin/env bash
# The browser build's checks: builds it (scripts/web.sh), plays every scenario under node against
# the desktop build (DESKTOP_BINARY, default build/olympus-forge) for the same final dumps, then
# a new player's first session in headless chromium, served without cross-origin isolation and
# with it (one thread, then workers), with the page's figures: the gzip size of
# what it loads, the time to the title's first frame and the frame time in a battle.
#   tests/web/run.sh [DESKTOP_BINARY]
set -euo pipefail
cd "$(dirname "$0")/../.."
desktop=${1:-build/olympus-forge}
bash scripts/web.sh
echo "== the browser build's scenarios against the desktop's"
bash tests/web/same-dumps.sh "$desktop" build-web/olympus-forge
echo "== the page in headless chromium"
gzipped() { local total=0 f; for f in "$@"; do total=$((total + $(gzip -9c "$f" | wc -c))); done; echo "$total"; }
shared=$(find build-web/site -maxdepth 1 -type f ! -name 'game.js' ! -name 'game.wasm')
echo "what the page loads, gzipped: $(gzipped $shared build-web/site/game.{js,wasm}) bytes on one thread," \
     "$(gzipped $shared build-web/site/threads/*) bytes with threads"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export OF_WEB_TOOLS=$PWD/build-web/test-tools/node_modules
node tests/web/journey.js build-web/site "$out/one-thread"
node tests/web/journey.js build-web/site "$out/threads" --isolated
