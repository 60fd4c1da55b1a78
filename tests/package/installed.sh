#!/usr/bin/env bash
# The Debian package as a player gets it: lintian, desktop-file-validate and appstreamcli find no
# fault; unpacked with dpkg -x into an empty folder, it prints its version and manual page, holds
# every icon, checks its levels and plays a god battle from / with nothing of the source tree in
# reach: bash tests/package/installed.sh DEB
set -euo pipefail
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed package: $*" >&2; exit 1; }
app=io.github.olympusforge.OlympusForge

lintian --fail-on error,warning "$deb"
root=$work/root
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"
version=$(dpkg-deb -f "$deb" Version)
game=$root/usr/games/olympus-forge

cd /
[ "$("$game" --version)" = "olympus-forge $version" ] || fail "--version does not print $version"
man -l "$root/usr/share/man/man6/olympus-forge.6.gz" | grep -q "olympus-forge - a match-3 battle" ||
  fail "the manual page does not read"
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$app.png
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] || fail "no $size px icon"
done

env -u OLYMPUS_FORGE_DATA "$game" levels check | grep -qxF "$root/usr/share/olympus-forge/levels/world.json: 24 levels, no faults" ||
  fail "levels check does not read the package's levels"

# The level data and the language files both come from the package, and the battle plays.
mkdir "$work/data"
cat > "$work/battle.txt" << SCRIPT
frames 2
click FadePanelController.OK
frames 60
expect /scene == "hello"
expect /_Board/width == 7
expect /_Board/currentState == "move"
expect /LocalizationManager/languageFiles/0 == "$root/usr/share/olympus-forge/lang/en.xml"
expect /LocalizationManager/languages# == 6
swipe 3 3 up
frames 120
expect /ScoreManager/score > 0
SCRIPT
env -u OLYMPUS_FORGE_DATA "$game" --headless --seed 1 --lang en --scene hello --data-dir "$work/data" \
  --script "$work/battle.txt" 2> "$work/stderr" || { cat "$work/stderr" >&2; fail "the battle did not play"; }
! grep -q "was not found" "$work/stderr" || fail "the game did not find its data"
echo "installed package: $(basename "$deb") passes"
