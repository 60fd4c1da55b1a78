/*
 * Builds the level map and the panel that confirms a level, both switched off. AddLevelButton
 * gives each node a click that calls LevelButton::ConfurmPanel with its level, and a pointer to
 * the one shared confirm panel, so BuildMap has to create that panel first. The map's close button
 * has no action yet; BuildNavigation finds it and BattlePanel by name.
 */
#include "game/meta/ConfurmPanel.h"
#include "game/meta/LevelButton.h"
#include "game/names/SceneNames.h"
#include "scenes/common/MenuUi.h"
#include "scenes/main/MainParts.h"

namespace scenes::main {

namespace {

// Eleven nodes fill the height of the map: level 11 sits at y = 450, and a twelfth would land at
// 542, where the heading is.
constexpr int kMapLevels = 11;

// Three empty stars with the earned ones over them, hidden until earned.
std::vector<engine::Ref<engine::Image>> AddStars(engine::Scene& scene, engine::GameObject& parent,
                                                 engine::Vector2 centre, float size, float gap) {
  std::vector<engine::Ref<engine::Image>> stars;
  for (int i = 0; i < 3; ++i) {
    // Spreads the stars evenly about the centre: a gap of 90 puts them at -90, 0 and 90 from it.
    engine::Vector2 at{centre.x + static_cast<float>(i - 1) * gap, centre.y};
    ui::Picture(scene, parent, "StarEmpty", "star/empty", at, {size, size});
    auto& star = ui::Picture(scene, parent, "Star", "star", at, {size, size});
    star.enabled = false;
    // Only the earned star goes into the list, left to right; the empty one stays visible beneath
    // it.
    stars.emplace_back(&star);
  }
  return stars;
}

game::ConfurmPanel& AddConfurmPanel(engine::Scene& scene) {
  auto& canvas = ui::Canvas(scene, "ConfurmCanvas", 2);
  // The shade covers the whole screen and the window is its child, so switching the shade off
  // hides both.
  auto& shade = ui::Panel(scene, canvas, "ConfurmPanel", "panel/dark", {0, 0}, {720, 1280});
  shade.GetComponent<engine::Image>()->color.a = 0.6f;
  auto& panel = shade.AddComponent<game::ConfurmPanel>();
  panel.levelTOLoad = game::scene::kHello;
  auto& window = ui::Panel(scene, shade, "Window", "panel", {0, 0}, {600, 600});
  ui::LocalLabel(scene, window, "map.title", {0, 220}, {480, 70}, 34);
  ui::LocalLabel(scene, window, "confirm.stars", {-100, 120}, {220, 50}, 32, ui::kInk, engine::TextAlign::Left);
  panel.starText = &ui::Label(scene, window, "StarText", {140, 120}, {120, 50}, 34);
  panel.stars = AddStars(scene, window, {0, 45}, 70, 90);
  ui::LocalLabel(scene, window, "confirm.points", {-100, -45}, {220, 50}, 32, ui::kInk, engine::TextAlign::Left);
  ui::Picture(scene, window, "CoinIcon", "icon/coin", {60, -45}, {44, 44});
  panel.highScoreText = &ui::Label(scene, window, "HighScoreText", {150, -45}, {140, 50}, 34);
  ui::TextButton(scene, window, "ConfurmPanel.PlayOne", "confirm.play", {-120, -180}, {220, 92},
                 ui::Call(panel, &game::ConfurmPanel::PlayOne));
  ui::Back(ui::TextButton(scene, window, "ConfurmPanel.Cancle", "confirm.cancel", {120, -180}, {220, 92},
                          ui::Call(panel, &game::ConfurmPanel::Cancle)));
  shade.SetActive(false);
  return panel;
}

void AddLevelButton(engine::Scene& scene, engine::GameObject& map, int level, engine::GameObject& confurm) {
  static constexpr float kColumns[] = {-200, 0, 200, 0};
  // The path zigzags: level 1 at x = -200, 2 at 0, 3 at 200, 4 back at 0, each 92 pixels above the
  // last. Levels must start at 1, since 0 would index before the array.
  const engine::Vector2 at{kColumns[(level - 1) % 4], -470.f + static_cast<float>(level - 1) * 92.f};
  // A node starts in its locked look: lock picture, number off, earned stars off. LevelButton gets
  // the names of both the locked and the active picture.
  auto& node = ui::Panel(scene, map, "LevelButton.ConfurmPanel(" + std::to_string(level) + ")", "lock", at, {112, 112});
  auto& button = node.AddComponent<game::LevelButton>();
  button.level = level;
  button.activeSprite = "map/node";
  button.locedSprite = "lock";
  button.confurmPanel = &confurm;
  node.AddComponent<engine::Button>().AddListener(ui::Call(button, &game::LevelButton::ConfurmPanel, level));
  auto& number = ui::Label(scene, node, "LevelText", {0, 4}, {90, 60}, 40);
  number.enabled = false;
  button.levelText = &number;
  button.stars = AddStars(scene, node, {0, -60}, 30, 34);
}

}  // namespace

void BuildMap(engine::Scene& scene) {
  auto& confurm = AddConfurmPanel(scene);
  auto& canvas = ui::Canvas(scene, "MapCanvas", 1);
  auto& map = ui::Panel(scene, canvas, "BattlePanel", "background/map", {0, 0}, {720, 1280});
  auto& heading = ui::Panel(scene, map, "Heading", "panel/dark", {0, 575}, {560, 84});
  ui::LocalLabel(scene, heading, "map.title", {0, 0}, {520, 70}, 36, ui::kLight);
  ui::Back(ui::Button(scene, map, "MainScene.BattleOut", "icon/close", {310, 575}, {80, 80}, {}));
  for (int level = 1; level <= kMapLevels; ++level) AddLevelButton(scene, map, level, confurm.gameObject());
  map.SetActive(false);
}

}  // namespace scenes::main
