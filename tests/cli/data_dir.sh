#!/usr/bin/env bash
# Where a game started without --data-dir keeps its save: an absolute XDG_DATA_HOME, else
# HOME's .local/share; a relative XDG_DATA_HOME is ignored, and nothing lands in the working
# folder.
set -eu
binary=$(realpath "$1") work=$2
rm -rf "$work" && mkdir -p "$work/cwd" "$work/home" "$work/xdg"
cd "$work/cwd"
# The variables are given to the game alone.
play() { "$binary" --headless --scene Main --script - > /dev/null <<<'frames 2'; }
XDG_DATA_HOME="$work/xdg" HOME="$work/home" play
[ -f "$work/xdg/OlympusForge/OlympusForge/vardel.dat" ] || { echo "an absolute XDG_DATA_HOME is not used" >&2; exit 1; }
XDG_DATA_HOME=xdg HOME="$work/home" play
[ -f "$work/home/.local/share/OlympusForge/OlympusForge/vardel.dat" ] || {
  echo "with a relative XDG_DATA_HOME the save is not under HOME" >&2
  exit 1
}
[ -z "$(ls -A "$work/cwd")" ] || { echo "the working folder got: $(ls -A "$work/cwd")" >&2; exit 1; }
