/*
 * Start copies the level's unlock flag and stars from the record and sets the button's look and
 * clickability from them, once. A click then goes through ConfurmPanel, which hands the chosen
 * level to the panel, opens it and notes the enemy in the record.
 */
#include "game/meta/LevelButton.h"

#include <array>

#include "engine/Fields.h"
#include "game/meta/ConfurmPanel.h"
#include "game/meta/ShowStars.h"
#include "game/meta/ShownText.h"
#include "game/save/GameData.h"

namespace game {

std::optional<std::string> LevelButton::EnemyTag(int level) {
  static constexpr std::array<const char*, 11> kGods = {"Ares",     "Apollon", "Aphrodite", "Athena",
                                                        "Dionysos", "Artemis", "Hermes",    "Demeter",
                                                        "Poseidon", "Leah",    "Kronos"};
  // Level 1 is the first name and level 11 the last; the check keeps the index below inside the
  // array.
  if (level < 1 || level > static_cast<int>(kGods.size())) return std::nullopt;
  return kGods[level - 1];
}

void LevelButton::Start() {
  store_ = GameData::gameData;
  buttonImage_ = gameObject().GetComponent<engine::Image>();
  button_ = gameObject().GetComponent<engine::Button>();
  if (store_) {
    const auto& record = store_->saveData;
    // For level 0 the cast wraps to a huge index, so the tests below ask for level >= 1 as well as
    // the size. A level the record does not cover keeps the values the button already had.
    const auto index = static_cast<size_t>(level - 1);
    if (level >= 1 && index < record.isActive.size()) isActive = record.isActive[index];
    if (level >= 1 && index < record.stars.size()) starsActive = record.stars[index];
  }
  ShowStars(stars, starsActive);
  if (levelText) {
    levelText->text = std::to_string(level);
    levelText->enabled = isActive;
  }
  if (buttonImage_) buttonImage_->sprite = isActive ? activeSprite : locedSprite;
  if (button_) button_->interactable = isActive;
}

void LevelButton::ConfurmPanel(int chosen) {
  if (auto* panelObject = confurmPanel.get()) {
    // The level goes in before SetActive, because the panel's OnEnable reads it to pick the stars.
    // The type needs its `game::` here, since inside this class the bare name means the method.
    if (auto* panel = panelObject->GetComponent<game::ConfurmPanel>()) panel->level = chosen;
    panelObject->SetActive(true);
  }
  SwitchTag(chosen);
}

void LevelButton::SwitchTag(int levelTag) {
  auto tag = EnemyTag(levelTag);
  // A level without a god leaves the previous enemyTag in place.
  if (tag && GameData::gameData) GameData::gameData->saveData.enemyTag = *tag;
}

void LevelButton::Fields(engine::FieldVisitor& v) const {
  v("level", level)("isActive", isActive)("activeSprite", activeSprite)("locedSprite", locedSprite);
  v("stars", stars)("levelText", ShownText{levelText.get()})("confurmPanel", confurmPanel);
  v("starsActive", starsActive)("image", buttonImage_);
  if (button_)
    v("interactable", button_->interactable);
  else
    v.Null("interactable");
}

}  // namespace game
