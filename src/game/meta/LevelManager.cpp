/*
 * Points arrive through IncreaseScore and go straight into the saved record; Update draws that
 * record every frame and calls LevelUp when the points reach the threshold. Nothing is kept here
 * between frames except the store pointer, as `ost` and `ost2` are back at 0 when a level-up ends.
 */
#include "game/meta/LevelManager.h"

#include "engine/Fields.h"
#include "game/meta/CounterText.h"
#include "game/save/GameData.h"
#include "game/save/Progression.h"
#include "game/save/Saturating.h"

namespace game {

void LevelManager::Start() { store_ = GameData::gameData; }

void LevelManager::IncreaseScore(int amountToIncrease) {
  // The board may destroy pieces before this display has started.
  GameData* store = store_ ? store_ : GameData::gameData;
  if (!store) return;
  auto& record = store->saveData;
  // Two tallies of the same points: fakeScore fills the bar and is spent by level-ups, while
  // LevelUp leaves levelScore alone.
  record.fakeScore = SaturatingAdd(record.fakeScore, amountToIncrease);
  record.levelScore = SaturatingAdd(record.levelScore, amountToIncrease);
}

void LevelManager::Update() {
  if (!store_) return;
  const auto& record = store_->saveData;
  ShowNumber(livesText, CountText(record.lives));
  ShowNumber(ambrosiText, CountText(record.ambrosia));
  ShowNumber(scoreText, std::to_string(record.levelScore));
  ShowNumber(nextLevelText, std::to_string(record.nextLevel));
  if (scoreBar) scoreBar->fillAmount = LevelProgress(record.fakeScore, record.decrease);
  // One level-up a frame: a surplus that fills the bar again levels up on the next one.
  if (static_cast<float>(record.fakeScore) >= record.decrease) LevelUp();
}

// Carries the surplus over: with 130 points and a threshold of 100, fakeScore ends at 130 - 100 =
// 30.
void LevelManager::LevelUp() {
  auto& record = store_->saveData;
  ost = record.fakeScore;
  // Taken before `decrease` is raised below, since the surplus is measured against the threshold
  // just passed, not the next one.
  ost2 = SaturatingInt(record.decrease);
  if (scoreBar) scoreBar->fillAmount = 0;
  record.fakeScore = 0;
  record.decrease += progression::kThresholdStep;
  // At kMaxLevel the number stays, but the threshold and the hit points still rise.
  if (record.nextLevel < progression::kMaxLevel) record.nextLevel += 1;
  record.hpHero += progression::kHitPointRaise;
  record.fillHpHero += progression::kHitPointRaise;
  if (auto* shown = levelUpPref.get()) shown->SetActive(true);
  record.fakeScore = SaturatingAdd(record.fakeScore, SaturatingSub(ost, ost2));
  ost = 0;
  ost2 = 0;
}

void LevelManager::Fields(engine::FieldVisitor& v) const {
  v("livesText", livesText)("ambrosiText", ambrosiText)("scoreText", scoreText);
  v("nextLevelText", nextLevelText)("scoreBar", scoreBar)("levelUpPref", levelUpPref);
  v("ost", ost)("ost2", ost2);
}

}  // namespace game
