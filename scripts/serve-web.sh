#!/usr/bin/env bash
# Serves the browser build (scripts/web.sh makes it) on 127.0.0.1 for a local try:
#   scripts/serve-web.sh [PORT] [--isolated]
# --isolated adds the headers of cross-origin isolation, as a server must for the game's threads.
set -euo pipefail
cd "$(dirname "$0")/.."
port=8080 isolated=0
for arg in "$@"; do
  case "$arg" in
    --isolated) isolated=1 ;;
    *) port=$arg ;;
  esac
done
[ -e build-web/site/index.html ] || bash scripts/web.sh
echo "Olympus Forge on http://127.0.0.1:$port/ (Ctrl+C stops)"
exec node tests/web/serve.js build-web/site "$port" "$isolated"
