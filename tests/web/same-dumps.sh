#!/usr/bin/env bash
# Every scenario of tests/scenarios played by the desktop build and by the browser build under
# node must leave the same final state dump, the same data folder (the saves, byte for byte) and
# the same output. The screenshots are left out: the two C libraries' maths round a few of the
# art's edge pixels apart.
#   tests/web/same-dumps.sh DESKTOP_BINARY NODE_BINARY
set -euo pipefail
cd "$(dirname "$0")/../.."
kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT
summary=$(bash scripts/compare-dumps.sh "$1" "$2" "$kept/runs" | tail -1 || true)
echo "$summary"
played=$(echo "$summary" | sed -n 's/^\([0-9]*\) scenarios played.*/\1/p')
dumps=$(find "$kept/runs/new" -name dump.json | wc -l)
if [ "${played:-0}" -lt 100 ] || [ "$dumps" -ne "$played" ]; then
  echo "FAILED: $played scenarios played, $dumps final dumps written by the browser build" >&2
  exit 1
fi
if ! diff -r -q --exclude=shots "$kept/runs/old" "$kept/runs/new"; then
  echo "FAILED: the browser build's runs differ from the desktop's (above)" >&2
  exit 1
fi
echo "$played scenarios: the same final dumps, data folders and output under node as on the desktop"
