/*
 * Gives the hub's buttons their actions. BuildNavigation creates four MainScene copies, each with
 * its own target scene, hands two of them their panels, adds the menu buttons to the canvas and
 * attaches clicks to the close and buy buttons of earlier steps. Whatever those steps made is
 * found by object name, so an object renamed there must be renamed here too.
 */
#include "scenes/common/Navigation.h"
#include "game/board/LevelKind.h"
#include "game/meta/MainScene.h"
#include "game/meta/NoMoney.h"
#include "game/names/SceneNames.h"
#include "game/services/GooglePlayLeaderboard.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/SceneLookup.h"
#include "scenes/main/MainParts.h"

namespace scenes::main {

namespace {

// A name that is not found, or an object without a Button, is passed over silently, so a misspelt
// name shows only as a button that does nothing.
void Listen(engine::Scene& scene, const std::string& button, std::function<void()> onClick) {
  if (auto* object = FindInScene(scene, button))
    if (auto* click = object->GetComponent<engine::Button>()) click->AddListener(std::move(onClick));
}

// The copies that can run short of points or lives tell the player on the no-money panel.
void UseNoMoney(engine::Scene& scene, game::MainScene& copy) {
  // Assigned even when the lookup gives null, whereas the two fields below are left alone if their
  // object is missing.
  copy.buttonVideo = FindInScene(scene, "NoMoney.NoMoneyOut");
  if (auto* text = FindInScene(scene, "NoMoneyText")) copy.noMoneyText = text->GetComponent<engine::Text>();
  if (auto* holder = FindInScene(scene, "NoMoney")) copy.noMoney = holder->GetComponent<game::NoMoney>();
}

}  // namespace

void BuildNavigation(engine::Scene& scene) {
  auto& inventory = AddMainScene(scene, "MainScene (inventory)", game::scene::kInventoryNew);
  auto& forge = AddMainScene(scene, "MainScene (forge)", game::scene::kExtraction);
  auto& arena = AddMainScene(scene, "MainScene (arena)", game::scene::kArena);
  auto& battle = AddMainScene(scene, "MainScene (battle)", game::scene::kHello);
  // Both panels are already switched off by now, so the lookup has to cover inactive objects.
  forge.panelKuznya = FindInScene(scene, "PanelKuznya");
  forge.panelKuznya2 = FindInScene(scene, "PanelKuznya2");
  UseNoMoney(scene, forge);
  battle.battlePanel = FindInScene(scene, "BattlePanel");
  UseNoMoney(scene, battle);

  // The Canvas from BuildHub must exist by now, as the menu buttons become its children.
  auto& canvas = *FindInScene(scene, "Canvas");
  ui::TextButton(scene, canvas, "MainScene.BattleGet", "hub.battle", {0, -30}, {420, 110},
                 ui::Call(battle, &game::MainScene::BattleGet), 42);
  ui::TextButton(scene, canvas, "MainScene.PlayOne->InventoryNew", "hub.inventory", {0, -160}, {420, 100},
                 ui::Call(inventory, &game::MainScene::PlayOne));
  ui::TextButton(scene, canvas, "MainScene.KuznyaGet", "hub.forge", {-110, -285}, {200, 100},
                 ui::Call(forge, &game::MainScene::KuznyaGet));
  ui::TextButton(scene, canvas, "MainScene.KuznyaGet2", "forge.bombs", {110, -285}, {200, 100},
                 ui::Call(forge, &game::MainScene::KuznyaGet2));
  ui::TextButton(scene, canvas, "MainScene.Arena(" + std::to_string(game::kArenaLevel) + ")", "hub.arena", {0, -410},
                 {420, 100}, ui::Call(arena, &game::MainScene::Arena, game::kArenaLevel));
  // The leaderboard button appears only when both the object and its component are there.
  if (auto* board = FindInScene(scene, "GooglePlayLeaderboard"))
    if (auto* leaderboard = board->GetComponent<game::GooglePlayLeaderboard>())
      ui::TextButton(scene, canvas, "GooglePlayLeaderboard.ShowLeaderboardsUI", "hub.leaderboard", {0, -540}, {420, 90},
                     ui::Call(*leaderboard, &game::GooglePlayLeaderboard::ShowLeaderboardsUI), 32);

  // Each closing click goes to the same copy that opens the panel, since no other copy holds it.
  Listen(scene, "MainScene.BattleOut", ui::Call(battle, &game::MainScene::BattleOut));
  Listen(scene, "MainScene.KuznyaGetOut", ui::Call(forge, &game::MainScene::KuznyaGetOut));
  Listen(scene, "MainScene.KuznyaGet2Out", ui::Call(forge, &game::MainScene::KuznyaGet2Out));
  // Weapon levels here, bomb levels in the next loop; the level is both part of the name and the
  // argument of the call. A ware added to the forge outside these ranges would get no action.
  for (int level = 11; level <= 16; ++level)
    Listen(scene, "MainScene.Kuznya(" + std::to_string(level) + ")", ui::Call(forge, &game::MainScene::Kuznya, level));
  for (int level = 17; level <= 20; ++level)
    Listen(scene, "MainScene.KuznyaBomb(" + std::to_string(level) + ")",
           ui::Call(forge, &game::MainScene::KuznyaBomb, level));
}

}  // namespace scenes::main
