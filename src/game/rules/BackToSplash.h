#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace game {

class _Board;
class GameData;
class GoalManager;
class LevelResult;
class SoundManager;

// The confirm actions of the level's result panels: pay out, unlock, report and leave the level.
class BackToSplash : public engine::Behaviour {
 public:
  std::string scenToLoad;  // the scene after the result
  engine::Ref<GameData> gameData;
  engine::Ref<_Board> board;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<GoalManager> goalManager;
  engine::Ref<LevelResult> levelResult;

  void Start() override;

  void WinOK();
  void WinGift();
  void LoseOK();

  const char* DumpName() const override { return "BackToSplash"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void ReportScore();
};

}  // namespace game
