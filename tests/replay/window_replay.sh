#!/usr/bin/env bash
# A returning player's session in the real window, recorded with --record: a press on the title's
# button, a drag over the hub, the space key held, a press held while another window takes the
# focus for a second, a press on a hub button and F11, as X events from outside the game, then
# SIGTERM. `olympus-forge replay` of the recording, on another language and with
# no data folder of its own, must end in the very dump that the window wrote when it quit.
# Usage: window_replay.sh GAME OUT_DIR  (under an X display, e.g. xvfb-run)
set -u
game=$1 out=$2
rm -rf "$out"
mkdir -p "$out/data"
fail() {
  echo "$*" >&2
  [ -f "$out/log.txt" ] && cat "$out/log.txt" >&2
  exit 1
}

"$game" save new "$out/data/vardel.dat" > /dev/null || fail "cannot write a first save"
printf '{"Current Level": 1}\n' > "$out/data/settings.json"

# SDL's system libraries keep a few allocations to the end; the game's own leaks are checked headless.
asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# Neither --seed nor --lang: the recording must carry the seed the run chose and the device's language.
ASAN_OPTIONS=$asan SDL_AUDIODRIVER=dummy LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 \
  "$game" --data-dir "$out/data" --record "$out/session.txt" --dump-file "$out/window.json" --echo-log \
  2> "$out/log.txt" &
pid=$!
trap 'kill $pid 2> /dev/null' EXIT
win=$(timeout 30 xdotool search --sync --onlyvisible --pid $pid | head -1)
[ -n "$win" ] || fail "the game showed no window"

wait_for() {
  local what=$1
  shift
  for _ in $(seq 600); do
    kill -0 $pid 2> /dev/null || fail "the game ended while waiting for $what"
    "$@" && return 0
    sleep 0.05
  done
  fail "timed out waiting for $what"
}
# The dump signal's handler is set once the first scene is built; before, SIGUSR1 would end the game.
catches_dump_signal() {
  local mask
  mask=$(awk '/^SigCgt:/ {print $2}' /proc/$pid/status)
  (( (0x$mask >> 9) & 1 ))
}
shows_scene() {
  rm -f "$out/window.json"
  kill -USR1 $pid
  for _ in $(seq 200); do
    [ -f "$out/window.json" ] && break
    sleep 0.01
  done
  grep -q "^ \"scene\": \"$1\"" "$out/window.json" 2> /dev/null
}
keeps_fullscreen() {
  shows_scene Main && grep -q '"Fullscreen": 1' "$out/window.json"
}
# Logical screen pixels to the window's: scaled to fit and centred, as the game letterboxes.
read -r w h < <(xdotool getwindowgeometry --shell "$win" | awk -F= '/WIDTH/ {w=$2} /HEIGHT/ {h=$2} END {print w, h}')
at() { awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" 'BEGIN {
  s = w / 720 < h / 1280 ? w / 720 : h / 1280
  printf "%d %d", (w - 720 * s) / 2 + x * s, (h - 1280 * s) / 2 + y * s }'; }
pointer() { xdotool mousemove --window "$win" $(at "$1" "$2"); }

wait_for "the dump signal's handler" catches_dump_signal
# The handler is set before the first scene is built; a click before the title is up is lost.
wait_for "the title" shows_scene Splash
pointer 360 1020 && xdotool click 1  # the title's MainScene.PlayOne, at canvas (0, -380)
wait_for "the hub" shows_scene Main
pointer 200 900 && xdotool mousedown 1 sleep 0.05
pointer 300 950 && xdotool sleep 0.05
pointer 420 1000 && xdotool sleep 0.05 mouseup 1 sleep 0.1
xdotool keydown space sleep 0.1 keyup space sleep 0.1  # space also holds "Jump"
# The loss of focus lets go of the press; behind the other window no frame runs.
pointer 500 300 && xdotool mousedown 1 sleep 0.1
xev -geometry 100x100+0+0 > /dev/null &
other=$!
thief=$(timeout 30 xdotool search --sync --onlyvisible --name '^Event Tester$' | head -1)
[ -n "$thief" ] || fail "the other window did not show"
xdotool windowfocus --sync "$thief" sleep 1
kill $other
xdotool windowfocus --sync "$win" sleep 0.1 mouseup 1 sleep 0.1
pointer 360 670 && xdotool click 1 sleep 0.5  # the hub's MainScene.BattleGet, at canvas (0, -30)
xdotool key F11  # the window's mode, which the game keeps as a stored setting
wait_for "the stored window mode" keeps_fullscreen
kill -TERM $pid
wait $pid
status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the window ended with status $status"

for line in '^#! args: --scene Splash --seed [0-9]*$' '^#! locale: ru$' '^#! file: vardel.dat ' '^#! file: settings.json ' \
            '^press 360 1020 screen$' '^release ' '^hold Jump down$' '^key space$' '^hold Jump up$' '^frames [0-9]*$' \
            '^setting Fullscreen 1$' '^setting "Window Width" [0-9]*$'; do
  grep -q "$line" "$out/session.txt" || fail "the recording has no line like '$line'"
done

LC_ALL=C "$game" replay "$out/session.txt" --dump "$out/replay.json" 2> "$out/replay-log.txt" ||
  fail "the replay failed: $(cat "$out/replay-log.txt")"
if ! cmp -s "$out/window.json" "$out/replay.json"; then
  diff "$out/window.json" "$out/replay.json" | head -40 >&2
  fail "the replay ended in another state than the window"
fi
grep -q '"systemLanguage": "Russian"' "$out/replay.json" || fail "the replay did not use the recorded language"
exit 0
