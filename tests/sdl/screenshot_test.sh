#!/usr/bin/env bash
# Runs the game on a scene, takes a screenshot and checks it. The first argument picks the run:
#   headless     no display at all: the software painter
#   window       the real window under a virtual X display (Xvfb), drawn by SDL's renderer
#   nofont       headless, with fontconfig finding no fonts: text in the built-in bitmap font
#   noaudio      the window, with no audio device
# Usage: screenshot_test.sh MODE GAME PNG_CHECK SCENE OUT_DIR
set -u
mode=$1 game=$2 check=$3 scene=$4 out=$5
rm -rf "$out"
mkdir -p "$out/data"
shot=$out/$scene.png
printf 'frames 5\nscreenshot %s\n' "$shot" > "$out/script.txt"
# In a window, SDL's system libraries (D-Bus, and X11, which SDL unloads before the leak check)
# keep a few allocations to the end; a sanitizer build checks the game's own leaks headless.
window_asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
run=("$game" --scene "$scene" --seed 1 --data-dir "$out/data" --script "$out/script.txt" --echo-log)
case "$mode" in
  headless) "${run[@]}" --headless 2> "$out/log.txt" ;;
  nofont) printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$out/fonts.conf"
          FONTCONFIG_FILE=$out/fonts.conf "${run[@]}" --headless 2> "$out/log.txt" ;;
  window) ASAN_OPTIONS=$window_asan SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1400x24" "${run[@]}" 2> "$out/log.txt" ;;
  noaudio) ASAN_OPTIONS=$window_asan SDL_AUDIODRIVER=none-such xvfb-run -a -s "-screen 0 1280x1400x24" "${run[@]}" 2> "$out/log.txt" ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
status=$?
cat "$out/log.txt" >&2
if [ "$status" -ne 0 ]; then
  echo "the run ended with status $status" >&2
  exit 1
fi
"$check" "$shot" 720 1280 64 || { echo "the screenshot is not a full, drawn frame" >&2; exit 1; }
expect_once() {
  local count
  count=$(grep -c "$1" "$out/log.txt")
  if [ "$count" -ne 1 ]; then
    echo "expected one log line with '$1', found $count" >&2
    exit 1
  fi
}
case "$mode" in
  nofont) expect_once "built-in bitmap font" ;;
  noaudio) expect_once "no audio device" ;;
  *) if grep -q "bitmap font\|no audio device" "$out/log.txt"; then echo "unexpected fallback" >&2; exit 1; fi ;;
esac
exit 0
