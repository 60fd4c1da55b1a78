# Shared by the tests of this folder: a save whose enemyTag holds a 0xFF byte, and a JSON check.

fail() {
  echo "$*" >&2
  exit 1
}

# save_with_bad_byte GAME FILE: a played save whose enemyTag is "Ar", 0xFF, "es".
save_with_bad_byte() {
  local game=$1 file=$2
  "$game" save new "$file.good" > /dev/null || fail "cannot write a first save"
  "$game" save dump "$file.good" | sed 's/"enemyTag": null/"enemyTag": "ArXes"/' > "$file.json"
  "$game" save from-json "$file.json" "$file.plain" || fail "cannot write the save"
  LC_ALL=C sed 's/ArXes/Ar\xffes/' "$file.plain" > "$file"
  rm -f "$file.good" "$file.json" "$file.plain"
  ! cmp -s "$file" /dev/null || fail "no save written"
}

# is_json FILE: the file is one well-formed JSON document.
is_json() {
  python3 -c 'import json, sys; json.load(open(sys.argv[1], encoding="utf-8", errors="strict"))' "$1"
}
