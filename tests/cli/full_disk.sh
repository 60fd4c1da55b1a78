#!/usr/bin/env bash
# A player's disk fills up during play: every file of the data folder stays as it was, the log
# says why, and the screen says that progress is not being kept. Needs root to mount a small
# tmpfs (CI runs as root); elsewhere it is skipped.
set -eu
binary=$1 work=$2
rm -rf "$work" && mkdir -p "$work/disk" "$work/kept"
disk=$work/disk
if ! mount -t tmpfs -o size=256k,mode=0755 tmpfs "$disk" 2>"$work/mount.txt"; then
  echo "skipped: cannot mount a small tmpfs (needs root): $(cat "$work/mount.txt")"
  exit 77
fi
trap 'umount -l "$disk"' EXIT

# A session that wrote every file, then a disk that fills up.
printf 'frames 2\nsetting music 70\nclick MainScene.ShowLeaderboard optional\npause\nresume\n' > "$work/first.txt"
"$binary" --headless --seed 1 --lang ru --scene Main --data-dir "$disk" --script "$work/first.txt"
for f in vardel.dat settings.json player.json; do cp "$disk/$f" "$work/kept/$f"; done
head -c 1M /dev/zero > "$disk/filler" 2>/dev/null || true

cat > "$work/full.txt" <<'SCRIPT'
frames 2
expect /DataNotice/saveFailedShown == false
setting music 30
pause
resume
frames 1
expect /DataNotice/saveFailedShown == true
expect /DataNotice/writesFailing == true
expect /log has "player told: progress not saved"
expect /objects has {"name": "SaveFailedNotice", "tag": "Untagged", "active": true, "position": [0, 560, 0]}
seconds 6
expect /DataNotice/saveFailedShown == false
pause
resume
frames 1
expect /DataNotice/saveFailedShown == false
SCRIPT
"$binary" --headless --seed 1 --lang ru --scene Main --data-dir "$disk" --script "$work/full.txt" --echo-log \
  2> "$work/log.txt"
grep -q "settings not written: cannot write" "$work/log.txt"
grep -q "save failed: cannot write" "$work/log.txt"
[ "$(grep -c 'player told: progress not saved' "$work/log.txt")" -eq 1 ] || { echo "told more than once" >&2; exit 1; }
for f in vardel.dat settings.json player.json; do cmp "$disk/$f" "$work/kept/$f"; done
if ls "$disk" | grep -q tmp; then echo "a temporary file was left: $(ls "$disk")" >&2; exit 1; fi
exit 0
