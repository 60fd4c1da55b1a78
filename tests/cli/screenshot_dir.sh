#!/usr/bin/env bash
# A script's screenshot with a relative file goes under --screenshot-dir, or the working folder
# without it; an absolute one goes where it says.
set -u
binary=$1 work=$2
rm -rf "$work" && mkdir -p "$work/data" "$work/cwd" "$work/shots/sub"
printf 'frames 2\nscreenshot first.png\nscreenshot sub/second.png\nscreenshot %s\n' "$work/absolute.png" \
  > "$work/script.txt"
is_png() { [ "$(head -c 4 "$1" 2> /dev/null | tail -c 3)" = PNG ] || { echo "no picture at $1" >&2; exit 1; }; }
run() {
  (cd "$work/cwd" && "$binary" --headless --seed 1 --data-dir "$work/data" --script "$work/script.txt" "$@") ||
    { echo "the run with $* failed" >&2; exit 1; }
}

run --screenshot-dir "$work/shots"
is_png "$work/shots/first.png"
is_png "$work/shots/sub/second.png"
is_png "$work/absolute.png"
[ -z "$(ls -A "$work/cwd")" ] || { echo "a picture went to the working folder" >&2; exit 1; }

rm "$work/absolute.png" && mkdir "$work/cwd/sub"
run
is_png "$work/cwd/first.png"
is_png "$work/cwd/sub/second.png"
is_png "$work/absolute.png"
exit 0
