#include "game/rules/ScoreManager.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/_Board.h"
#include "game/save/GameData.h"
#include "game/save/Saturating.h"

namespace game {

void ScoreManager::Start() {
  board = FindObjectOfType<_Board>();
  gameData = GameData::gameData;
}

// The balance is read back every frame, so a balance spent elsewhere shows at once.
void ScoreManager::Update() {
  if (gameData) score = gameData->saveData.highScore;
  if (scoreText) scoreText->text = std::to_string(score);
}

// The earning goes onto the saved balance as it stands now, not as the last frame read it: an
// earning before the first frame, or after a spend earlier in the same frame, would otherwise be
// lost or undo the spend.
void ScoreManager::IncreaseScore(int amountToIncrease) {
  if (gameData) score = gameData->saveData.highScore;
  score = SaturatingAdd(score, amountToIncrease);
  if (!gameData) return;
  if (score > gameData->saveData.highScore) gameData->saveData.highScore = score;
  gameData->Save();
}

void ScoreManager::Fields(engine::FieldVisitor& v) const {
  v("board", board)("scoreText", scoreText)("score", score)("scoreBar", scoreBar)("gameData", gameData);
}

}  // namespace game
