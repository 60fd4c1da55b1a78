/*
 * Copies the saved record to the screen anew every frame, so a change made elsewhere shows without
 * any notice being sent. Awake notes the scene's name, which decides whether slot strength is
 * worked out, and Start fetches the store; without a store Update does nothing.
 */
#include "game/meta/LevelMain.h"

#include "engine/Fields.h"
#include "game/meta/CounterText.h"
#include "game/names/SceneNames.h"
#include "game/save/GameData.h"
#include "game/save/Saturating.h"

namespace game {

void LevelMain::Awake() { lname = engine().activeSceneName(); }

void LevelMain::Start() {
  store_ = GameData::gameData;
  // A battle paused from its menu and left from there leaves the clock stopped.
  if (engine().clock.timeScale == 0) engine().clock.timeScale = 1;
}

void LevelMain::Update() {
  if (!store_) return;
  auto& record = store_->saveData;
  if (lname == scene::kMain) ShowSlotStrength();
  ShowNumber(livesText, CountText(record.lives));
  ShowNumber(ambrosiText, CountText(record.ambrosia));
  if (scoreBar) scoreBar->fillAmount = LevelProgress(record.fakeScore, record.decrease);
  ShowNumber(levelNext, std::to_string(record.nextLevel));
  ShowNumber(levelText, std::to_string(record.levelScore));
  ShowNumber(scoreText, std::to_string(record.highScore));
  // The flag is a one-time request: it is cleared after the call, or ChangeData would run again
  // every frame.
  if (record.changeData) store_->ChangeData();
  record.changeData = false;
}

// Sums the counts of active, non-countable items by tag: two such "att" items with counts 3 and 5
// show 8. Empty slots are skipped, and the sums saturate instead of overflowing.
void LevelMain::ShowSlotStrength() {
  int save = 0;
  int att = 0;
  for (const auto& item : store_->saveData.items) {
    if (!item || !item->isActive || item->Countable) continue;
    if (item->Tag == "save") save = SaturatingAdd(save, item->Count);
    if (item->Tag == "att") att = SaturatingAdd(att, item->Count);
  }
  ShowNumber(saveStatText, std::to_string(save));
  ShowNumber(attStatText, std::to_string(att));
}

void LevelMain::Fields(engine::FieldVisitor& v) const {
  v("livesText", livesText)("ambrosiText", ambrosiText)("levelNext", levelNext)("levelText", levelText);
  v("scoreText", scoreText)("scoreBar", scoreBar)("saveStatText", saveStatText);
  v("attStatText", attStatText)("lname", lname);
}

}  // namespace game
