#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "engine/Scene.h"
#include "game/board/BlancWin.h"
#include "game/board/BlankGoal.h"
#include "game/board/BoardPorts.h"

namespace game {

class _Board;
class EndGameManager;
class GoalPanel;
class ScoreManager;

// The level's collection goals and win rewards: counts destroyed pieces and broken tiles, shows
// the progress and wins the level once every goal is reached.
class GoalManager : public engine::Behaviour, public BoardGoals {
 public:
  // Both lists are the level data's own records, so progress is written into the level data.
  std::shared_ptr<const std::vector<BlancWin>> levelWin;
  std::shared_ptr<std::vector<BlankGoal>> levelGoals;
  std::vector<engine::Ref<GoalPanel>> currentGoals;
  engine::Template goalPrefub;
  engine::ObjectHandle goalIntroParent;
  engine::ObjectHandle goalGameParent;
  engine::Template winPrefub;
  engine::ObjectHandle winGameParent;
  int countWin = 0;
  int need = 0;
  int call = 0;
  engine::Ref<_Board> board;
  engine::Ref<EndGameManager> endGame;
  engine::Ref<ScoreManager> scoreManager;
  engine::Ref<engine::Image> filKovka;
  std::vector<std::string> kovkaSprite;  // picture names, entry 0 for level index 11
  engine::Ref<engine::Image> symblKoavka;

  void Start() override;
  void Update() override;

  void CompareGoal(const std::string& goalToCompare) override;
  void UpdateGoals() override;
  void GetWin();
  void SetUpWin();

  const char* DumpName() const override { return "GoalManager"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void GetGoal();
  void SetUpGoals();
  void ShowForgeSymbol();
  GoalPanel* MakePanel(const engine::Template& prefab, const engine::ObjectHandle& parent, const std::string& sprite,
                       const std::string& text);

  static constexpr int kFirstForgeLevel = 11;
  float kovkaWait_ = 2;  // seconds before the forge bar follows the goal
};

}  // namespace game
