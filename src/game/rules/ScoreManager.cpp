#include "game/rules/ScoreManager.h"

#include "engine/Dump.h"
#include "engine/Engine.h"
#include "game/board/BoardDump.h"
#include "game/board/_Board.h"
#include "game/save/GameData.h"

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
  score += amountToIncrease;
  if (!gameData) return;
  if (score > gameData->saveData.highScore) gameData->saveData.highScore = score;
  gameData->Save();
}

void ScoreManager::Dump(nlohmann::json& out) const {
  out["board"] = DumpRef(board);
  out["scoreText"] = engine::DumpText(scoreText.get());
  out["score"] = score;
  out["scoreBar"] = engine::DumpImage(scoreBar.get());
  out["gameData"] = DumpRef(gameData);
}

}  // namespace game
