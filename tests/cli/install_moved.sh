#!/usr/bin/env bash
# cmake --install lays the game out as GNUInstallDirs says, with a stripped program, and the
# prefix still runs after it is moved: the program finds the data it was installed with.
set -u
build=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "$*" >&2; exit 1; }
app=io.github.olympusforge.OlympusForge
cmake --install "$build" --prefix "$work/first" > "$work/install.txt" || fail "cmake --install failed"
mv "$work/first" "$work/moved"
prefix=$work/moved
for file in bin/olympus-forge share/olympus-forge/levels/world.json share/olympus-forge/lang/en.xml \
  share/olympus-forge/lang/ru.xml share/olympus-forge/lang/uk.xml share/applications/$app.desktop \
  share/metainfo/$app.metainfo.xml share/man/man6/olympus-forge.6.gz share/doc/olympus-forge/copyright \
  share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256,512x512}/apps/$app.png; do
  [ -f "$prefix/$file" ] || fail "the install has no $file"
done
file "$prefix/bin/olympus-forge" | grep -q ", stripped" || fail "the installed program is not stripped"
(cd / && env -u OLYMPUS_FORGE_DATA "$prefix/bin/olympus-forge" levels check) > "$work/levels.txt" ||
  fail "the moved install does not check its levels"
grep -qxF "$prefix/share/olympus-forge/levels/world.json: 24 levels, no faults" "$work/levels.txt" ||
  fail "the moved install read other levels: $(cat "$work/levels.txt")"
exit 0
