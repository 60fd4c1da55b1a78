/*
 * Refreshes the panel from the saved record each time it is enabled, so `level` has to be set
 * before the object is activated. PlayOne stores the choice in the settings and leaves through the
 * loading screen.
 */
#include "game/meta/ConfurmPanel.h"

#include "engine/Fields.h"
#include "game/meta/LoadScene.h"
#include "game/meta/ShowStars.h"
#include "game/save/GameData.h"

namespace game {

void ConfurmPanel::OnEnable() {
  if (GameData* store = GameData::gameData) {
    const auto& record = store->saveData;
    // Levels count from 1 and the stars from 0: level 3 reads stars[2], if the record is that
    // long.
    if (level >= 1 && static_cast<size_t>(level) <= record.stars.size()) starsActive = record.stars[level - 1];
    highScore = record.highScore;
  }
  ShowStars(stars, starsActive);
  if (highScoreText) highScoreText->text = std::to_string(highScore);
  if (starText) starText->text = std::to_string(starsActive) + "/3";
}

void ConfurmPanel::PlayOne() {
  // Stored counting from 0: map level 3 is saved as 2.
  engine().settings.SetInt("Current Level", level - 1);
  LoadScene::Go(engine(), levelTOLoad);
}

void ConfurmPanel::Cancle() { gameObject().SetActive(false); }

void ConfurmPanel::Fields(engine::FieldVisitor& v) const {
  v("level", level)("levelTOLoad", levelTOLoad)("stars", stars)("highScoreText", highScoreText);
  v("starText", starText)("starsActive", starsActive)("highScore", highScore);
}

}  // namespace game
