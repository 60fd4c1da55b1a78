#!/usr/bin/env bash
# Real play in the window on SDL's software renderer under one virtual display (Xvfb): the
# real-window journey's first battle from the title to the map after the win, and the arena with
# its demons, each round beside the peer game freegemas, interleaved. Reports CPU per presented
# frame, the gaps between presented frames in motion and peak resident memory.
# Usage: bench/measure_play.sh [--rounds N] [--arena-minutes M] [--large WxH] [--peers DIR] [BUILD_DIR]
#   --peers DIR (or OF_PEERS): the peer's source and frame counter, by default ../shared/peers
#   from the repository; without it the peer is left out.
#   --arena-minutes M: the first round's arena stays up M minutes, for its memory after long play.
#   --large WxH: one more battle a round in a window of that size.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=5 minutes=0 large="" peers=${OF_PEERS:-../shared/peers}
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --arena-minutes) minutes=$2; shift 2 ;;
    --large) large=$2; shift 2 ;;
    --peers) peers=$2; shift 2 ;;
    *) break ;;
  esac
done
build=$(realpath "${1:-build}")
work="$build/bench-play"
mkdir -p "$work"
gcc -shared -fPIC -O2 -o "$work/present_cpu.so" bench/play/present_cpu.c -ldl
preload="$work/present_cpu.so"
peer=()
if [ -f "$peers/freegemas-134d431.tar.gz" ] && [ -f "$peers/present_shim.c" ]; then
  # Built once into the build folder, from the peer's own source as its README says.
  if [ ! -x "$work/freegemas/build/freegemas" ]; then
    tar xzf "$peers/freegemas-134d431.tar.gz" -C "$work"
    { cmake -S "$work/freegemas" -B "$work/freegemas/build" -DCMAKE_BUILD_TYPE=Release &&
      cmake --build "$work/freegemas/build" -j6; } > "$work/freegemas-build.log" 2>&1 ||
      echo "measure_play: the peer did not build (it needs libjsoncpp-dev; see $work/freegemas-build.log)" >&2
  fi
  if [ -x "$work/freegemas/build/freegemas" ]; then
    gcc -shared -fPIC -O2 -o "$work/present_shim.so" "$peers/present_shim.c" -ldl
    # The frame counter first: it passes each present on to the CPU recorder.
    preload="$work/present_shim.so:$preload"
    peer=("$work/freegemas/build")
  fi
else
  echo "measure_play: no peer at $peers (--peers DIR or OF_PEERS); measuring Olympus Forge alone" >&2
fi
export PRELOAD=$preload
# Tall enough for the game's whole 720 x 1280 window, and for --large; it stays up between starts.
exec xvfb-run -a -s "-noreset -screen 0 1280x2000x24" \
  python3 bench/play/measure_play.py "$build/olympus-forge" "$work" "$rounds" "$minutes" "$large" "${peer[@]}"
