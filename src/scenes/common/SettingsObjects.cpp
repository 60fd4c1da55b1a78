/*
 * Builds the settings panel: two volume rows, a fullscreen switch, a grid of languages and a close
 * button, all in a window on a veil that starts hidden. Each control calls a SettingsPanel method,
 * and the bars, texts and language images that show the current values are stored in that same
 * behaviour. The opening button goes on the scene's "Canvas", so that canvas must exist before
 * this runs; without it the panel is built but has no button to open it.
 */
#include "scenes/common/SettingsObjects.h"

#include "game/settings/SettingsPanel.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/SceneLookup.h"

namespace scenes {

namespace {

using game::SettingsPanel;

constexpr int kSortingOrder = 9;  // over the hub's panels and its tutorial

// A row of − bar + for one volume.
void VolumeRow(engine::Scene& scene, engine::GameObject& window, SettingsPanel& settings, const char* name,
               const char* key, float y, void (SettingsPanel::*down)(), void (SettingsPanel::*up)(),
               engine::Ref<engine::Image>& bar, engine::Ref<engine::Text>& text) {
  // The caption sits 58 above the row's y, so a row needs space above it; the two volume rows are
  // 145 apart.
  ui::LocalLabel(scene, window, key, {-120, y + 58}, {300, 50}, 34, ui::kInk, engine::TextAlign::Left);
  // The name is put together from parts, "Music" giving "SettingsPanel.MusicDown", so `name` has
  // to agree with the methods passed as down and up.
  auto& minus = ui::Button(scene, window, std::string("SettingsPanel.") + name + "Down", "button", {-245, y}, {90, 80},
                           ui::Call(settings, down));
  ui::Label(scene, minus, "Minus", {0, 4}, {80, 70}, 48, ui::kLight).text = "-";
  ui::Picture(scene, window, std::string(name) + "BarFrame", "bar/frame", {-45, y}, {250, 36});
  // The bar is smaller than its frame, 236 by 24 inside 250 by 36, which leaves an edge of 7 at
  // the sides and 6 above and below.
  auto& fill = ui::Picture(scene, window, std::string(name) + "Bar", "bar/xp", {-45, y}, {236, 24});
  fill.fillMethod = engine::FillMethod::Horizontal;
  // bar and text are references to SettingsPanel fields, so these assignments fill in the fields
  // the caller chose. That lets one function serve both music and effects.
  bar = &fill;
  text = &ui::Label(scene, window, std::string(name) + "Value", {142, y}, {100, 56}, 32);
  auto& plus = ui::Button(scene, window, std::string("SettingsPanel.") + name + "Up", "button", {245, y}, {90, 80},
                          ui::Call(settings, up));
  ui::Label(scene, plus, "Plus", {0, 4}, {80, 70}, 48, ui::kLight).text = "+";
}

// A choice's number is at once its index in names, the argument of SetLanguage, its slot in
// languageButtons and its place in the grid. Reordering names alone would make buttons set another
// language than they show. Choice 0 has no name and gets the localised "settings.device" caption
// instead.
void LanguageButtons(engine::Scene& scene, engine::GameObject& window, SettingsPanel& settings, float y) {
  ui::LocalLabel(scene, window, "settings.language", {-120, y + 58}, {300, 50}, 34, ui::kInk, engine::TextAlign::Left);
  // Each language is named in itself, so that a player lost in a foreign menu finds his own.
  const char* names[game::kLanguageChoices] = {nullptr,   "English",  "Русский", "Українська",
                                               "Deutsch", "Français", "Español"};
  constexpr float kColumn = 200, kRow = 80;
  const engine::Vector2 size{190, 72};
  for (int choice = 0; choice < game::kLanguageChoices; ++choice) {
    // Three columns, filled row by row with integer division. With y at -135, choice 5 gives
    // column 5 % 3 - 1 = 1 and row 1, so {200, -215}; choice 6 starts the third row at {-200,
    // -295}.
    engine::Vector2 at{static_cast<float>(choice % 3 - 1) * kColumn, y - static_cast<float>(choice / 3) * kRow};
    std::string name = "SettingsPanel.SetLanguage(" + std::to_string(choice) + ")";
    // Call copies the number into the listener, so each button keeps its own choice after the loop
    // moves on.
    auto onClick = ui::Call(settings, &SettingsPanel::SetLanguage, choice);
    auto& button = names[choice] ? ui::Button(scene, window, name, "button", at, size, onClick)
                                 : ui::TextButton(scene, window, name, "settings.device", at, size, onClick, 28);
    if (names[choice])
      ui::Label(scene, button, "LanguageName", {0, 0}, {size.x - 20, size.y - 10}, 28, ui::kLight).text = names[choice];
    settings.languageButtons[static_cast<size_t>(choice)] = button.GetComponent<engine::Image>();
  }
}

}  // namespace

void AddSettingsPanel(engine::Scene& scene) {
  auto& canvas = ui::Canvas(scene, "SettingsCanvas", kSortingOrder);
  // The behaviour sits on the veil's parent, not on the veil, so hiding the panel does not
  // deactivate the object that has to open it again.
  auto& settings = scene.CreateObject("SettingsPanel", &canvas).AddComponent<SettingsPanel>();

  auto& veil = ui::Panel(scene, settings.gameObject(), "SettingsVeil", "panel/dark", {0, 0}, {720, 1280});
  veil.GetComponent<engine::Image>()->color.a = 0.6f;
  settings.panel = &veil;
  auto& window = ui::Panel(scene, veil, "SettingsWindow", "panel", {0, 0}, {640, 960});
  // Below the frame's top border.
  ui::LocalLabel(scene, window, "settings.title", {0, 405}, {560, 70}, 46);
  VolumeRow(scene, window, settings, "Music", "settings.music", 250, &SettingsPanel::MusicDown, &SettingsPanel::MusicUp,
            settings.musicBar, settings.musicText);
  VolumeRow(scene, window, settings, "Effects", "settings.effects", 105, &SettingsPanel::EffectsDown,
            &SettingsPanel::EffectsUp, settings.effectsBar, settings.effectsText);

  ui::LocalLabel(scene, window, "settings.fullscreen", {-110, -5}, {320, 50}, 34, ui::kInk, engine::TextAlign::Left);
  auto& fullscreen = ui::Button(scene, window, "SettingsPanel.ToggleFullscreen", "button", {165, -5}, {200, 80},
                                ui::Call(settings, &SettingsPanel::ToggleFullscreen));
  settings.fullscreenText = &ui::Label(scene, fullscreen, "FullscreenValue", {0, 0}, {176, 68}, 32, ui::kLight);

  // The third language row is centred at -295 and ends at -331, and the close button begins at
  // -355. A fourth row would run into it.
  LanguageButtons(scene, window, settings, -135);
  ui::Back(ui::TextButton(scene, window, "SettingsPanel.Close", "common.close", {0, -395}, {300, 80},
                          ui::Call(settings, &SettingsPanel::Close)));
  veil.SetActive(false);

  // Beside the hub's armour and attack, clear of its buttons and of the tutorial's panel.
  if (auto* hub = FindInScene(scene, "Canvas"))
    ui::Button(scene, *hub, "SettingsPanel.Open", "icon/menu", {318, 420}, {72, 72},
               ui::Call(settings, &SettingsPanel::Open));
}

}  // namespace scenes
