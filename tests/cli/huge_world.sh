#!/usr/bin/env bash
# Level data far over its bound is refused at once and in little memory: a device that never
# ends and a sparse 300 MiB file, through `levels check` and through a level scene.
set -eu
binary=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
truncate -s 300M "$work/huge.json"
for world in /dev/zero "$work/huge.json"; do
  set +e
  /usr/bin/time -f %M -o "$work/peak" "$binary" levels check "$world" 2> "$work/err"
  status=$?
  set -e
  [ $status -eq 1 ] || { echo "levels check $world: exit $status, not 1" >&2; exit 1; }
  grep -qx "$world: larger than 1 MiB, too large for level data" "$work/err" || { cat "$work/err" >&2; exit 1; }
  # Peak resident size in KiB: well under the 300 MiB that reading the whole file would take,
  # in the sanitizer build too (the whole file took 3.3 GB before it had a bound).
  peak=$(tail -n 1 "$work/peak")
  [ "$peak" -lt 262144 ] || { echo "levels check $world peaked at $peak KiB" >&2; exit 1; }
  /usr/bin/time -f %M -o "$work/peak" "$binary" --headless --scene hello --world "$world" --data-dir "$work/data" \
    --script - > "$work/dump" <<<'dump'
  grep -q 'too large for level data' "$work/dump"
  peak=$(tail -n 1 "$work/peak")
  [ "$peak" -lt 262144 ] || { echo "the level scene with $world peaked at $peak KiB" >&2; exit 1; }
done
