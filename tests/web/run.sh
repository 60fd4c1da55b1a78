#!/usr/bin/env bash
# The browser build's checks: builds it (scripts/web.sh), plays every scenario under node against
# the desktop build (DESKTOP_BINARY, default build/olympus-forge) for the same final dumps, then
# a new player's first session in headless chromium, with the page's figures: the gzip size of
# what it loads, the time to the title's first frame and the frame time in a battle.
#   tests/web/run.sh [DESKTOP_BINARY]
set -euo pipefail
cd "$(dirname "$0")/../.."
desktop=${1:-build/olympus-forge}
bash scripts/web.sh
echo "== the browser build's scenarios against the desktop's"
bash tests/web/same-dumps.sh "$desktop" build-web/olympus-forge
echo "== the page in headless chromium"
total=0
for f in build-web/site/*; do total=$((total + $(gzip -9c "$f" | wc -c))); done
echo "the page's files: $(du -cb build-web/site/* | tail -1 | cut -f1) bytes, $total bytes gzipped"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
OF_WEB_TOOLS=$PWD/build-web/test-tools/node_modules node tests/web/journey.js build-web/site "$out/journey"
