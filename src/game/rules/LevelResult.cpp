/*
 * Fills in the win and lose panels, each once, when it is first seen open. Start notes the score
 * at the beginning, and Update watches the panels and calls ShowWin or ShowLose, which write the
 * points and then the stars and reward or the reason. StarsWon keeps its result once it is above
 * zero, so the panel and BackToSplash work with the same number. FillStarsCo lights the stars one
 * after another.
 */
#include "game/rules/LevelResult.h"

#include "engine/Fields.h"
#include "game/board/LevelKind.h"
#include "game/board/_Board.h"
#include "game/localisation/Phrase.h"
#include "game/rules/EndGameManager.h"
#include "game/rules/GoalManager.h"
#include "game/rules/Stars.h"
#include "game/save/GameData.h"

namespace game {

void LevelResult::Start() {
  hero_ = Found<HeroHealth>::Find(engine());
  board_ = FindObjectOfType<_Board>();
  endGame_ = FindObjectOfType<EndGameManager>();
  goals_ = FindObjectOfType<GoalManager>();
  if (GameData::gameData) startScore = GameData::gameData->saveData.levelScore;
}

// The panels open from several rules (goals, the counter, either side's bar); watching them
// keeps every one of those paths as it is.
void LevelResult::Update() {
  const engine::GameObject* win = winPanel.get();
  const engine::GameObject* lose = losePanel.get();
  if (!winShown_ && win && win->activeInHierarchy()) ShowWin();
  if (!loseShown_ && lose && lose->activeInHierarchy()) ShowLose();
}

// Zero doubles as "not worked out yet". Once set, the number no longer follows the hero's hit
// points; outside a god battle this method leaves it as it is.
int LevelResult::StarsWon() {
  if (starsWon == 0 && board_ && board_->levelKind == LevelKind::godBattle && hero_)
    starsWon = StarsForHitPoints(hero_->KeptHitPoints(), hero_->MaxHitPoints());
  return starsWon;
}

// A score of 1200 at the start and 1500 now gives 300 points.
void LevelResult::ReadPoints() {
  if (GameData::gameData) pointsGained = GameData::gameData->saveData.levelScore - startScore;
  if (pointsText) pointsText->text = Phrase("result.points", pointsGained);
}

void LevelResult::ShowWin() {
  winShown_ = true;
  ReadPoints();
  // This call has to come before FillStarsCo, which reads the starsWon field directly.
  const bool battle = StarsWon() > 0;
  if (auto* row = starsRow.get()) row->SetActive(battle);
  if (battle) StartSequence(FillStarsCo());
  // The check for an empty list guards the back() call below. That last entry is also the one
  // whose count GoalManager left in countWin, so picture and number match.
  const bool pays = board_ && PaysReward(board_->levelKind) && goals_ && goals_->levelWin && !goals_->levelWin->empty();
  if (auto* row = rewardRow.get()) row->SetActive(pays);
  if (!pays) return;
  if (rewardImage) rewardImage->sprite = goals_->levelWin->back().winSprite;
  if (rewardText) rewardText->text = "×" + std::to_string(goals_->countWin);
}

void LevelResult::ShowLose() {
  loseShown_ = true;
  ReadPoints();
  // The fallen hero is tested first, so a hero lost in a timed level is not reported as time
  // running out.
  if (hero_ && hero_->KeptHitPoints() <= 0)
    reason = "result.heroFell";
  else if (endGame_ && endGame_->requirements.gameType == GameType::Time)
    reason = "result.outOfTime";
  else
    reason = "result.outOfMoves";
  if (reasonText) reasonText->text = Phrase(reason);
}

engine::Sequence LevelResult::FillStarsCo() {
  co_await engine::Seconds{kFirstStar};
  // Three stars won with two images in the list light only two.
  while (starsShown < starsWon && starsShown < static_cast<int>(stars.size())) {
    if (auto& star = stars[static_cast<size_t>(starsShown)]) star->enabled = true;
    // Raised before the clip is named, so the first star plays "star1".
    ++starsShown;
    if (starSound) {
      // Each star a step higher than the last.
      starSound->clip = "star" + std::to_string(starsShown);
      starSound->Play();
    }
    ++chimes;
    co_await engine::Seconds{kStarStep};
  }
}

void LevelResult::Fields(engine::FieldVisitor& v) const {
  v("winPanel", winPanel)("losePanel", losePanel)("starsRow", starsRow)("stars", stars)("pointsText", pointsText);
  v("rewardRow", rewardRow)("rewardImage", rewardImage)("rewardText", rewardText)("reasonText", reasonText);
  v("startScore", startScore)("starsWon", starsWon)("starsShown", starsShown)("chimes", chimes);
  v("pointsGained", pointsGained)("reason", reason);
}

}  // namespace game
