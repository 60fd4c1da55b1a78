#!/usr/bin/env bash
# Pictures every screen of scripts/screenshots.sh, the result panels (a god battle won, a forge
# level's reward, a level lost by its moves and one lost as Hephaistos falls) and the stand-ins
# for the phone's leaderboard and advert in LANG, each with the state dump of its screen:
# bash tests/layout/screens.sh GAME LANG OUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game=$(realpath "$1") lang=$2 out=$(realpath -m "$3")
OF_GAME=$game OF_SCREEN_DUMPS=1 bash "$root/scripts/screenshots.sh" "$out" "$lang" >/dev/null

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$root"
# One level played from a fresh data folder, or from SAVE (a save record's JSON form).
play() {
  local world=$1 save=$2 scene=$3
  rm -rf "$data" && mkdir -p "$data"
  [ -z "$save" ] || "$game" save from-json "$save" "$data/vardel.dat"
  "$game" --headless --seed 1 --data-dir "$data" --lang "$lang" --world "$world" --scene "$scene" --script -
}

play tests/worlds/rules/stars.json tests/scenarios/battle/saves/ares.json hello <<SCRIPT
frames 2
click FadePanelController.OK
frames 60
swipe 3 2 right
frames 160
screenshot $out/15-win.png
dump $out/15-win.json
SCRIPT

play tests/worlds/rules/rewards.json tests/scenarios/rules/saves/rewards.json extraction <<SCRIPT
setting "Current Level" 12
scene extraction
frames 20
click FadePanelController.OK
frames 60
swipe 2 1 down
frames 100
screenshot $out/16-win-reward.png
dump $out/16-win-reward.json
SCRIPT

play tests/worlds/rules/moves_one.json "" hello <<SCRIPT
frames 20
click FadePanelController.OK
frames 60
swipe 2 1 down
frames 40
screenshot $out/17-lose-moves.png
dump $out/17-lose-moves.json
SCRIPT

play tests/worlds/battle/two_throws.json tests/scenarios/battle/saves/hp_3.json hello <<SCRIPT
frames 2
click FadePanelController.OK
frames 60
swipe 4 6 left
frames 560
screenshot $out/18-lose-fallen.png
dump $out/18-lose-fallen.json
SCRIPT

play tests/worlds/rules/stars.json tests/scenarios/battle/saves/ares.json Main <<SCRIPT
frames 2
click GooglePlayLeaderboard.ShowLeaderboardsUI
screenshot $out/19-leaderboard.png
dump $out/19-leaderboard.json
SCRIPT
