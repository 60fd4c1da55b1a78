#!/usr/bin/env bash
# The game's window carries its icon for the window manager: _NET_WM_ICON holds the 64 px picture
# of the desktop's icons, a round medallion on a clear ground. Run inside a virtual X display:
#   xvfb-run -a window_icon.sh BINARY WORK
set -u
binary=$1 work=$2
rm -rf "$work" && mkdir -p "$work/data"
SDL_AUDIODRIVER=dummy "$binary" --scene Demo --data-dir "$work/data" 2> "$work/log.txt" &
game=$!
trap 'kill "$game" 2> /dev/null; wait "$game" 2> /dev/null' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
[ -n "$window" ] || { echo "the game's window never showed" >&2; exit 1; }
# As numbers, rather than the picture in characters xprop draws of an icon.
xprop -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON > "$work/icon.txt"
# Width, height, then one ARGB word a pixel, row by row.
python3 - "$work/icon.txt" << 'PY'
import re, sys
text = open(sys.argv[1]).read()
words = [int(w) for w in re.findall(r"\d+", text.split("=", 1)[1])] if "=" in text else []
if len(words) < 2:
    sys.exit("the window has no icon: " + text.strip())
width, height, pixels = words[0], words[1], words[2:]
if (width, height) != (64, 64) or len(pixels) != width * height:
    sys.exit(f"the window's icon is {width} x {height} with {len(pixels)} pixels, not the 64 px one")
alpha = lambda x, y: pixels[y * width + x] >> 24
if alpha(0, 0) or alpha(63, 0) or alpha(0, 63) or alpha(32, 32) != 255 or alpha(32, 8) != 255:
    sys.exit("the window's icon is not the round medallion on a clear ground")
PY
