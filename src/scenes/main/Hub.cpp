/*
 * Lays down the base of the hub: services, sound, leaderboard, canvas, background, counters, load
 * message and title. AddCounters creates LevelMain and hands it the number labels and the score
 * bar, while AddLoadMessage puts SaveNotice on the strip that holds its label. BuildHub has to run
 * before BuildNavigation, which adds its buttons to the object named Canvas.
 */
#include "game/meta/LevelMain.h"
#include "game/save/SaveNotice.h"
#include "scenes/SoundBoard.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/SceneServices.h"
#include "scenes/common/ServiceObjects.h"
#include "scenes/main/MainParts.h"

namespace scenes::main {

namespace {

// The counters across the top of the hub.
void AddCounters(engine::Scene& scene, engine::GameObject& canvas) {
  auto& levelMain = scene.CreateObject("LevelMain").AddComponent<game::LevelMain>();
  // High enough for two rows, 35 above and 35 below its centre: lives, ambrosia and points on top,
  // the player's level and its bar beneath.
  auto& bar = ui::Panel(scene, canvas, "Counters", "panel/dark", {0, 555}, {700, 150});
  // The label is 120 wide around x + 95, so its text starts at x + 35, 7 pixels past the icon's
  // edge.
  auto counter = [&](const char* name, const char* icon, float x) -> engine::Text& {
    ui::Picture(scene, bar, std::string(name) + "Icon", icon, {x, 35}, {56, 56});
    return ui::Label(scene, bar, name, {x + 95, 35}, {120, 56}, 38, ui::kLight, engine::TextAlign::Left);
  };
  levelMain.livesText = &counter("Lives", "icon/life", -300);
  levelMain.ambrosiText = &counter("Ambrosia", "icon/ambrosia", -100);
  levelMain.scoreText = &counter("Points", "icon/coin", 100);

  ui::LocalLabel(scene, bar, "hub.level", {-255, -35}, {150, 50}, 30, ui::kGold, engine::TextAlign::Right);
  levelMain.levelNext = &ui::Label(scene, bar, "PlayerLevel", {-145, -35}, {60, 50}, 36, ui::kGold);
  ui::Picture(scene, bar, "BarFrame", "bar/frame", {70, -35}, {340, 36});
  // Lies inside the frame with 7 pixels to spare at each end and 6 above and below.
  auto& fill = ui::Picture(scene, bar, "Bar", "bar/xp", {70, -35}, {326, 24});
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillAmount = 0;
  levelMain.scoreBar = &fill;
  levelMain.levelText = &ui::Label(scene, bar, "LevelScore", {290, -35}, {100, 50}, 30, ui::kLight);

  auto& stats = ui::Panel(scene, canvas, "Stats", "panel", {0, 420}, {560, 80});
  ui::LocalLabel(scene, stats, "hub.armour", {-170, 0}, {170, 60}, 30, ui::kInk, engine::TextAlign::Right);
  levelMain.saveStatText = &ui::Label(scene, stats, "SaveStat", {-50, 0}, {70, 60}, 34);
  ui::LocalLabel(scene, stats, "hub.attack", {110, 0}, {170, 60}, 30, ui::kInk, engine::TextAlign::Right);
  levelMain.attStatText = &ui::Label(scene, stats, "AttStat", {230, 0}, {70, 60}, 34);
}

// What the player should know about the last load of the save file.
void AddLoadMessage(engine::Scene& scene, engine::GameObject& canvas) {
  // Along the foot of the screen, clear of the buttons and of the tutorial's panel.
  auto& strip = ui::Picture(scene, canvas, "LoadMessageStrip", "panel/dark", {0, -608}, {720, 64});
  // The strip is only for reading, so it must not catch clicks meant for what lies beneath.
  strip.raycastTarget = false;
  ui::Label(scene, strip.gameObject(), "LoadMessage", {0, 0}, {700, 60}, 18, ui::kLight);
  strip.gameObject().AddComponent<game::SaveNotice>();
}

}  // namespace

void BuildHub(engine::Scene& scene, const GameConfig& config) {
  AddSceneServices(scene, config);
  AddSoundManager(scene);
  AddLeaderboard(scene);
  auto& canvas = ui::Canvas(scene, "Canvas");
  // Created first on the canvas, so that everything added later is drawn over it.
  ui::Picture(scene, canvas, "Background", "background/main", {0, 0}, {720, 1280});
  AddCounters(scene, canvas);
  AddLoadMessage(scene, canvas);
  ui::Picture(scene, canvas, "Title", "title", {0, 170}, {460, 230});
}

}  // namespace scenes::main
