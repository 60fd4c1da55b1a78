#!/usr/bin/env bash
# The bots' short report on the shipped levels: 20 runs of every level by the novice. Fails when
# the novice wins the first god battle in fewer than 80 % of them, the floor of a fair start.
#   bash scripts/difficulty-check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
report=$(mktemp)
trap 'rm -f "$report"' EXIT
"$build/olympus-forge" levels play --runs 20 --bot novice --jobs "$(nproc)" --csv "$report"
awk -F, '$1 == 0 && $2 == "novice" {
  found = 1
  if ($5 < 0.8) { printf "the novice wins level 1 in %.0f %% of %d runs, under 80 %%\n", 100 * $5, $3; bad = 1 }
} END { if (!found) print "no row for level 1 in the report"; exit !found || bad }' "$report" >&2
