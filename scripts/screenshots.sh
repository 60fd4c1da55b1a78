#!/usr/bin/env bash
# Pictures every screen of the game, as a new player meets them, into screenshots/ (or the
# folder given): bash scripts/screenshots.sh [OUT_DIR] [LANG]
# The pictures are drawn headless by the same painter as the window, from a fresh data folder.
# With OF_SCREEN_DUMPS=1 each picture has the state dump of its screen beside it (NN-name.json);
# OF_GAME names another build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshots}")
lang=${2:-en}
binary=${OF_GAME:-./build/olympus-forge}
[ -x "$binary" ] || { bash scripts/setup.sh && bash scripts/build.sh plain; }
dumps=
[ "${OF_SCREEN_DUMPS:-}" = 1 ] && dumps='s|^screenshot \(.*\)\.png$|&\ndump \1.json|'
rm -rf "$out"
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
game=("$binary" --headless --seed 1 --data-dir "$data" --lang "$lang")

sed "$dumps" <<SCRIPT | "${game[@]}" --script -
frames 2
screenshot $out/01-title.png
click MainScene.PlayOne
frames 2
screenshot $out/02-loading.png
frames 10
screenshot $out/03-hub-tutorial.png
click Tutorial.OneStep
click Tutorial.OffTutorial
frames 2
screenshot $out/04-hub.png
click SettingsPanel.Open
screenshot $out/04-settings.png
click SettingsPanel.Close
click MainScene.BattleGet
screenshot $out/05-map.png
click LevelButton.ConfurmPanel(1)
screenshot $out/06-level-panel.png
click ConfurmPanel.PlayOne
frames 12
screenshot $out/07-battle-start.png
click FadePanelController.OK
frames 20
screenshot $out/08-battle-tutorial.png
click Tutorial.HelloAttTutorial
click Tutorial.HelloAttTutorialQuit
frames 60
screenshot $out/09-battle.png
scene Main
frames 2
click MainScene.KuznyaGet
screenshot $out/10-forge.png
click MainScene.KuznyaGetOut
click MainScene.PlayOne->InventoryNew
frames 12
screenshot $out/11-inventory.png
setting "Current Level" 12
scene extraction
frames 2
click FadePanelController.OK
frames 60
screenshot $out/12-forge-level.png
setting "Current Level" 23
scene arena
frames 2
click FadePanelController.OK optional
seconds 8
screenshot $out/13-arena.png
scene Gallery
frames 2
screenshot $out/14-gallery.png
SCRIPT
ls "$out"
