#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/board/BoardPorts.h"

namespace game {

class _Board;
class GameData;

// Shows the player's point balance, the save record's `highScore`, and adds earnings to it.
class ScoreManager : public engine::Behaviour, public ScoreDisplay {
 public:
  engine::Ref<_Board> board;
  engine::Ref<engine::Text> scoreText;
  int score = 0;
  engine::Ref<engine::Image> scoreBar;  // not driven by the game
  engine::Ref<GameData> gameData;

  void Start() override;
  void Update() override;

  // Every earning is written to the save file at once.
  void IncreaseScore(int amountToIncrease);

  const char* DumpName() const override { return "ScoreManager"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
