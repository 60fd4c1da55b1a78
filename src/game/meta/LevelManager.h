#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/board/BoardPorts.h"

namespace game {

class GameData;

// The player's standing during a battle; collects the points of destroyed pieces and levels the
// player up when the bar fills, raising the next threshold and the hero's hit points.
class LevelManager : public engine::Behaviour, public ExperienceScore {
 public:
  engine::Ref<engine::Text> livesText;
  engine::Ref<engine::Text> ambrosiText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> nextLevelText;
  engine::Ref<engine::Image> scoreBar;
  engine::ObjectHandle levelUpPref;
  int ost = 0;   // points held during a level-up
  int ost2 = 0;  // the threshold passed

  void Start() override;
  void Update() override;

  // The board's call for every destroyed piece.
  void IncreaseScore(int amountToIncrease) override;

  const char* DumpName() const override { return "LevelManager"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void LevelUp();
  GameData* store_ = nullptr;
};

}  // namespace game
