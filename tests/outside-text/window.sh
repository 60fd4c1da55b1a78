#!/usr/bin/env bash
# A windowed game with --dump-file, started on a player's save with a byte that is not UTF-8 and
# on a level file whose path is not UTF-8 either (its fault names the path in the log): SIGUSR1
# writes a well-formed dump and the game plays on; SIGTERM ends it with its quit save and a last
# dump.
# Usage: window.sh GAME OUT_DIR  (under an X display, e.g. xvfb-run)
set -u
game=$1 out=$2
here=$(dirname "$0")
. "$here/common.sh"
rm -rf "$out"
mkdir -p "$out/data"
save_with_bad_byte "$game" "$out/data/vardel.dat"
cp "$out/data/vardel.dat" "$out/bad.dat"

# SDL's system libraries keep a few allocations to the end; the game's own leaks are checked headless.
asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
ASAN_OPTIONS=$asan SDL_AUDIODRIVER=dummy \
  "$game" --data-dir "$out/data" --scene hello --world "$out/no-such-world-$(printf '\xff').json" \
  --dump-file "$out/window.json" 2> "$out/log.txt" &
pid=$!
trap 'kill $pid 2> /dev/null' EXIT
report() {
  cat "$out/log.txt" >&2
  fail "$@"
}
win=$(timeout 30 xdotool search --sync --onlyvisible --pid $pid | head -1)
[ -n "$win" ] || report "the game showed no window"

# The dump signal's handler is set once the first scene is built; before, SIGUSR1 would end the game.
catches_dump_signal() {
  local mask
  mask=$(awk '/^SigCgt:/ {print $2}' /proc/$pid/status 2> /dev/null)
  [ -n "$mask" ] && (( (0x$mask >> 9) & 1 ))
}
for _ in $(seq 600); do
  catches_dump_signal && break
  kill -0 $pid 2> /dev/null || report "the game ended before it took the dump signal"
  sleep 0.05
done
kill -USR1 $pid
for _ in $(seq 600); do
  [ -f "$out/window.json" ] && break
  kill -0 $pid 2> /dev/null || report "the game ended on SIGUSR1"
  sleep 0.05
done
is_json "$out/window.json" || report "the SIGUSR1 dump is not JSON"
grep -q 'no-such-world-\\ufffd\|no-such-world-'$'\xef\xbf\xbd' "$out/window.json" || report "the path's fault is not in the dump"
grep -q '"save file unreadable: a string is not UTF-8 text' "$out/window.json" || report "the save was not refused"
sleep 0.5
kill -0 $pid 2> /dev/null || report "the game did not play on after SIGUSR1"

mv "$out/window.json" "$out/first.json"
kill -TERM $pid
wait $pid
status=$?
trap - EXIT
[ "$status" -eq 0 ] || report "the window ended with status $status"
is_json "$out/window.json" || report "no last dump, or not JSON"
cmp -s "$out/bad.dat" "$out/data/vardel.dat.damaged-1" || report "the damaged save was not kept aside"
"$game" save dump "$out/data/vardel.dat" > /dev/null || report "no quit save"
exit 0
